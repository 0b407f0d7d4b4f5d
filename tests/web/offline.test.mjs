// The page as an installed, offline application: its manifest and icons, Chromium's
// installability check, the service worker's cache (a reload and a shared link with the server
// gone, a new build replacing the old cache, two copies of the site on one origin), what a first
// visit downloads, the server's headers and answers, and what the page says when it cannot run.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launch, launchProfile, outputs, serve, site } from './site.mjs';

const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; " +
               "base-uri 'none'";
// What only a header can say: no other site frames the page.
const HEADER_POLICY = `${POLICY}; frame-ancestors 'none'`;
const PORT = 8372;

let browser;
before(async () => {
  fs.mkdirSync(outputs, { recursive: true });
  browser = await launch();
});
after(() => browser?.close());

async function open(context, address, ready = true) {
  const page = await context.newPage();
  page.violations = [];
  page.on('console', (message) => {
    if (/Content.Security.Policy/i.test(message.text())) {
      page.violations.push(message.text());
    }
  });
  await page.goto(address);
  if (ready) {
    await page.waitForFunction(() => performance.getEntriesByName('convertisseur-ready').length > 0);
  }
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

// Runs a test with the site (or `folder`) served and a browser context, both ended however the
// test ends.
async function served(run, makeContext = () => browser.newContext(), folder = site) {
  const server = await serve(PORT, folder);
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
    assert.match(manifest.description, /^Convertit les pouces en millimètres/);
    assert.deepEqual(manifest.categories, ['utilities', 'productivity']);
    const sizes = await page.evaluate((icons) => Promise.all(icons.map(async (icon) => {
      const image = new Image();
      image.src = icon.src;
      await image.decode();
      return `${image.naturalWidth}x${image.naturalHeight} ${icon.purpose}`;
    })), manifest.icons);
    assert.deepEqual(sizes, ['192x192 any', '512x512 any', '512x512 maskable']);
    // The maskable icon and the Apple one are opaque, and the maskable icon's picture lies
    // within the circle of 80 % of its width that every mask keeps.
    const drawn = await page.evaluate(async (icons) => Promise.all(icons.map(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const { data, width, height } = context.getImageData(0, 0, canvas.width, canvas.height);
      const background = data.slice(0, 4).join();
      let opaque = true;
      let farthest = 0;
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          const at = 4 * (y * width + x);
          opaque &&= data[at + 3] === 255;
          if (data.slice(at, at + 4).join() !== background) {
            const dx = Math.max(Math.abs(x - width / 2), Math.abs(x + 1 - width / 2));
            const dy = Math.max(Math.abs(y - height / 2), Math.abs(y + 1 - height / 2));
            farthest = Math.max(farthest, Math.hypot(dx, dy) / width);
          }
        }
      }
      return { src, size: `${width}x${height}`, opaque, farthest };
    })), ['icon-maskable-512.png', 'apple-touch-icon.png']);
    assert.deepEqual(drawn.map(({ src, size, opaque }) => `${src} ${size} ${opaque}`),
                     ['icon-maskable-512.png 512x512 true', 'apple-touch-icon.png 180x180 true']);
    assert.ok(drawn[0].farthest <= 0.4, `the maskable picture reaches ${drawn[0].farthest}`);
    // A favicon drawn at any size, and a theme colour for each scheme.
    assert.equal(await page.locator('link[rel="icon"][type="image/svg+xml"]').getAttribute('href'),
                 'icon.svg');
    assert.equal(await page.evaluate(() => fetch('icon.svg').then((r) => r.ok)), true);
    assert.deepEqual(await page.locator('meta[name="theme-color"]').evaluateAll(
      (metas) => metas.map((meta) => meta.media)),
                     ['(prefers-color-scheme: light)', '(prefers-color-scheme: dark)']);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    assert.deepEqual(page.violations, []);
  }, () => launchProfile(path.join(outputs, 'profile'))));

test('allows only its own files, by header and by meta tag, with no inline script or style',
     () => served(async (server, context) => {
    const page = await context.newPage();
    const response = await page.goto(server.url);
    assert.equal(response.headers()['content-security-policy'], HEADER_POLICY);
    assert.equal(response.headers()['referrer-policy'], 'no-referrer');
    assert.equal(response.headers()['x-content-type-options'], 'nosniff');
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
    assert.deepEqual(await page.evaluate(() => caches.keys()),
                     [`convertisseur ${server.url} ${version}`]);
    await server.stop();
    server = await serve(PORT, next);
    await page.reload();
    await until(page, async (expected) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === expected;
    }, `convertisseur ${server.url} ${version}next`);
    await page.reload();
    assert.match(await page.evaluate(() => fetch('style.css').then((r) => r.text())), /next/);
  } finally {
    await context.close();
    await server.stop();
  }
});

// The next build of the site in `folder`: another file, so another version.
function nextBuild(folder) {
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(site, folder, { recursive: true });
  fs.appendFileSync(path.join(folder, 'style.css'), '\n/* next */\n');
  const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
  fs.writeFileSync(path.join(folder, 'sw.js'), worker.replace(/const VERSION = '(\w+)';/,
                                                              "const VERSION = '$1next';"));
}

test('two copies of the site on one origin keep their own caches, offline', async () => {
  const sites = path.join(outputs, 'two-sites');
  fs.rmSync(sites, { recursive: true, force: true });
  fs.mkdirSync(sites, { recursive: true });
  fs.cpSync(site, path.join(sites, 'a'), { recursive: true });
  nextBuild(path.join(sites, 'b'));
  await served(async (server, context) => {
    for (const copy of ['a', 'b']) {
      await controlled(await open(context, `${server.url}${copy}/`));
    }
    await server.stop();
    for (const copy of ['a', 'b']) {
      const page = await open(context, `${server.url}${copy}/?po=2`);
      assert.equal(await mmResult(page).inputValue(), '50.8', copy);
    }
  }, undefined, sites);
});

test('a first visit downloads each file once, the worker asking again with validators',
     () => served(async (server, context) => {
    const page = await open(context, server.url);
    await controlled(page);
    // The worker has cached every file by now: 200s and 304s are all in.
    const bodies = server.responses.filter((line) => line.startsWith('200 '));
    const paths = bodies.map((line) => line.slice(4).replace(/^\/$/, '/index.html'));
    assert.deepEqual(paths.filter((name, i) => paths.indexOf(name) !== i), [], bodies.join(', '));
    assert.ok(server.responses.some((line) => line.startsWith('304 ')), server.responses.join(', '));
  }));

// Requests the server cannot read: it answers 400 with its headers, and stays up.
const BAD_REQUESTS = ['/%E0%A4%A', '/%00', '/a%00b.js'];

function get(url) {
  return new Promise((resolve, reject) => {
    http.get(url, (response) => {
      response.resume();
      response.on('end', () => resolve(response));
    }).on('error', reject);
  });
}

test('the server answers a bad request with 400, a missing file with 404, each with its headers, ' +
     'and stays up', () => served(async (server) => {
    const answers = [...BAD_REQUESTS.map((request) => [request, 400]), ['/missing.js', 404],
                     ['/', 200]];
    for (const [request, status] of answers) {
      const response = await get(server.url + request.slice(1));
      assert.equal(response.statusCode, status, request);
      assert.equal(response.headers['x-content-type-options'], 'nosniff', request);
      assert.equal(response.headers['referrer-policy'], 'no-referrer', request);
    }
  }));

// What the page says where the results would be when it cannot convert: the site served with
// its module broken, or a browser that runs no script.
const FAILURES = [
  { name: 'a missing module', change: (folder) => fs.rmSync(path.join(folder, 'convertisseur.wasm')),
    said: 'Le convertisseur n’a pas pu se charger : rechargez la page, ou essayez un autre navigateur.' },
  { name: 'a broken module',
    change: (folder) => fs.writeFileSync(path.join(folder, 'convertisseur.wasm'), 'not a module'),
    said: 'Le convertisseur n’a pas pu se charger : rechargez la page, ou essayez un autre navigateur.' },
  { name: 'no WebAssembly', before: () => delete globalThis.WebAssembly,
    said: 'Le convertisseur n’a pas pu se charger : rechargez la page, ou essayez un autre navigateur.' },
  { name: 'no script', options: { javaScriptEnabled: false },
    said: 'Le convertisseur a besoin de JavaScript, qui est désactivé dans ce navigateur.' },
];

test('says so in one sentence when it cannot convert', async () => {
  for (const c of FAILURES) {
    const folder = path.join(outputs, 'failing-site');
    fs.rmSync(folder, { recursive: true, force: true });
    fs.cpSync(site, folder, { recursive: true });
    c.change?.(folder);
    await served(async (server, context) => {
      const page = await context.newPage();
      if (c.before !== undefined) {
        await page.addInitScript(c.before);
      }
      await page.goto(server.url);
      await page.getByText(c.said, { exact: true }).waitFor();
      assert.equal(await page.getByText(c.said, { exact: true }).isVisible(), true, c.name);
    }, () => browser.newContext(c.options ?? {}), folder);
  }
});

test('says that it is loading while the module is late, and converts what was typed meanwhile',
     () => served(async (server, context) => {
    let release;
    const late = new Promise((resolve) => {
      release = resolve;
    });
    await context.route('**/convertisseur.wasm', async (route) => {
      await late;
      await route.continue();
    });
    const page = await context.newPage();
    await page.goto(server.url);
    const loading = page.getByText('Chargement du convertisseur…', { exact: true });
    await loading.waitFor();
    await page.getByRole('textbox', { name: 'Pouces', exact: true }).fill('1.3/8');
    release();
    await page.waitForFunction(() => performance.getEntriesByName('convertisseur-ready').length > 0);
    assert.equal(await mmResult(page).inputValue(), '34.925');
    assert.equal(await loading.count(), 0);
  }));
