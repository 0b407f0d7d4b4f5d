// The page as an installed, offline application: its manifest and icons, Chromium's
// installability check, the service worker's cache (a reload and a shared link with the server
// gone, a new build replacing the old cache) and the Content-Security-Policy.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launch, launchProfile, outputs, serve, site } from './site.mjs';

const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; " +
               "base-uri 'none'";
const PORT = 8372;

let browser;
before(async () => {
  fs.mkdirSync(outputs, { recursive: true });
  browser = await launch();
});
after(() => browser?.close());

async function open(context, address) {
  const page = await context.newPage();
  page.violations = [];
  page.on('console', (message) => {
    if (/Content.Security.Policy/i.test(message.text())) {
      page.violations.push(message.text());
    }
  });
  await page.goto(address);
  await page.waitForFunction(() => performance.getEntriesByName('convertisseur-ready').length > 0);
  return page;
}

async function until(page, check, argument) {
  for (let i = 0; i < 250; ++i) {
    if (await page.evaluate(check, argument)) {
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  assert.fail(`never came: ${check}`);
}

// Once the worker has cached the page and controls it.
const controlled = (page) => until(page, () => navigator.serviceWorker.controller !== null);

// Runs a test with the site served and a browser context, both ended however the test ends.
async function served(run, makeContext = () => browser.newContext()) {
  const server = await serve(PORT);
  const context = await makeContext();
  try {
    await run(server, context);
  } finally {
    await context.close();
    await server.stop();
  }
}

const mmResult = (page) => page.getByRole('textbox', { name: 'Millimètres, résultat' });
const inchResult = (page) => page.getByRole('textbox', { name: 'Pouces, résultat' });

// Chromium installs nothing from an incognito window, which a test browser's contexts are.
test('is installable: its manifest, its icons, and no installability error', () => served(
  async (server, context) => {
    const page = await open(context, server.url);
    await controlled(page);
    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    assert.equal(manifest.name, 'Convertisseur mm <> in');
    assert.equal(manifest.short_name, 'Convertisseur');
    assert.equal(manifest.lang, 'fr');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.start_url, './');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    const sizes = await page.evaluate((icons) => Promise.all(icons.map(async (icon) => {
      const image = new Image();
      image.src = icon.src;
      await image.decode();
      return `${image.naturalWidth}x${image.naturalHeight} ${icon.purpose}`;
    })), manifest.icons);
    assert.deepEqual(sizes, ['192x192 any', '512x512 any', '512x512 maskable']);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    assert.deepEqual(page.violations, []);
  }, () => launchProfile(path.join(outputs, 'profile'))));

test('allows only its own files, by header and by meta tag, with no inline script or style',
     () => served(async (server, context) => {
    const page = await context.newPage();
    const response = await page.goto(server.url);
    assert.equal(response.headers()['content-security-policy'], POLICY);
    assert.equal(await page.locator('meta[http-equiv="Content-Security-Policy"]')
                   .getAttribute('content'), POLICY);
    const wasm = await page.evaluate(() => fetch('convertisseur.wasm')
                                       .then((r) => r.headers.get('Content-Type')));
    assert.equal(wasm, 'application/wasm');
    const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
    assert.doesNotMatch(html, /<script(?![^>]*\ssrc=)|<style|\sstyle=|\son\w+=/i);
    // The policy holds: a script of another origin is refused.
    const refused = await page.evaluate(() => new Promise((resolve) => {
      document.addEventListener('securitypolicyviolation', (e) => resolve(e.violatedDirective));
      const script = document.createElement('script');
      script.src = 'http://127.0.0.2:9/x.js';
      document.head.append(script);
    }));
    assert.equal(refused, 'script-src-elem');
  }));

test('converts after a reload with the server stopped, and opens a shared link offline',
     () => served(async (server, context) => {
    const page = await open(context, server.url);
    await controlled(page);
    await server.stop();
    await page.reload();
    await page.waitForFunction(() => performance.getEntriesByName('convertisseur-ready').length > 0);
    await page.getByRole('textbox', { name: 'Pouces', exact: true }).fill('1.3/8');
    assert.equal(await mmResult(page).inputValue(), '34.925');
    await page.goto(`${server.url}?po=2&mm=${encodeURIComponent('50,8')}`);
    await page.waitForFunction(() => performance.getEntriesByName('convertisseur-ready').length > 0);
    assert.equal(await mmResult(page).inputValue(), '50.8');
    assert.equal(await inchResult(page).inputValue(), '2');
    await page.screenshot({ path: path.join(outputs, 'offline.png') });
  }));

test('a new build replaces the old cache', async () => {
  // The next build: another file, so another version.
  const next = path.join(outputs, 'next-site');
  fs.rmSync(next, { recursive: true, force: true });
  fs.cpSync(site, next, { recursive: true });
  fs.appendFileSync(path.join(next, 'style.css'), '\n/* next */\n');
  const worker = fs.readFileSync(path.join(next, 'sw.js'), 'utf8');
  const version = worker.match(/const VERSION = '(\w+)';/)[1];
  fs.writeFileSync(path.join(next, 'sw.js'), worker.replace(version, `${version}next`));

  const context = await browser.newContext();
  let server = await serve(PORT);
  try {
    const page = await open(context, server.url);
    await controlled(page);
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`convertisseur-${version}`]);
    await server.stop();
    server = await serve(PORT, next);
    await page.reload();
    await until(page, async (expected) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === expected;
    }, `convertisseur-${version}next`);
    await page.reload();
    assert.match(await page.evaluate(() => fetch('style.css').then((r) => r.text())), /next/);
  } finally {
    await context.close();
    await server.stop();
  }
});
