// The page in Debian's Chromium, driven as a user would: by the accessible names of its parts.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import axe from 'axe-core';
import { launch, outputs, serve } from './site.mjs';

let server;
let browser;
before(async () => {
  fs.mkdirSync(outputs, { recursive: true });
  server = await serve(8371);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// A fresh page, its engine ready, with the clipboard allowed.
async function open(query = '', options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, ...options });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      page.errors.push(message.text());
    }
  });
  await page.goto(server.url + query);
  await page.waitForFunction(() => performance.getEntriesByName('convertisseur-ready').length > 0);
  page.inch = page.getByRole('textbox', { name: 'Pouces', exact: true });
  page.mm = page.getByRole('textbox', { name: 'Millimètres', exact: true });
  page.mmResult = page.getByRole('textbox', { name: 'Millimètres, résultat' });
  page.inchResult = page.getByRole('textbox', { name: 'Pouces, résultat' });
  return page;
}

const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());
const announced = (page) => page.locator('[aria-live="polite"]').textContent();

async function until(check, what) {
  for (let i = 0; i < 100; ++i) {
    if (await check()) {
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  assert.fail(`never came: ${what}`);
}

test('names the page, its region and its boxes as the window does', async () => {
  const page = await open();
  assert.equal(await page.title(), 'Convertisseur mm <> in');
  assert.equal(await page.locator('html').getAttribute('lang'), 'fr');
  assert.equal(await page.getByRole('main', { name: 'Convertisseur millimètres pouces' }).count(), 1);
  for (const caption of ['Conversion', 'Pouces / Millimètres', 'Millimètres / Pouces']) {
    assert.equal(await page.getByRole('heading', { name: caption, exact: true }).count(), 1);
  }
  for (const box of [page.inch, page.mm, page.mmResult, page.inchResult]) {
    assert.equal(await box.count(), 1);
  }
  assert.ok(await page.inch.evaluate((box) => box === document.activeElement));
  await page.context().close();
});

// Each key typed converts at once; the results after each key.
const TYPED = [
  { column: 'inch', result: 'mmResult', keys: '1.3/8',
    results: ['25.4', '25.4', '33.02', '', '34.925'], spoken: '34,925\u00a0millimètres' },
  { column: 'inch', result: 'mmResult', keys: `5'6"`,
    results: ['127', '1 524', '1 676.4', '1 676.4'], spoken: '1676,4\u00a0millimètres' },
  { column: 'mm', result: 'inchResult', keys: '25,4',
    results: ['0.07874', '0.984252', '0.984252', '1'], spoken: '1\u00a0pouce' },
  { column: 'mm', result: 'inchResult', keys: '34.925',
    results: ['0.11811', '1.338583', '1.338583', '1.374016', '1.374803', '1.3/8'],
    spoken: '1\u00a0pouce et 3\u00a0huitièmes' },
];

test('converts each key typed, in both columns, and speaks the result once typing pauses',
     async () => {
  const page = await open();
  for (const c of TYPED) {
    await page[c.column].fill('');
    await page[c.column].focus();
    for (const [i, key] of [...c.keys].entries()) {
      await page.keyboard.type(key);
      assert.equal(await page[c.result].inputValue(), c.results[i], `${c.keys} at ${key}`);
    }
    await until(async () => (await announced(page)) === c.spoken, c.spoken);
  }
  // Emptying an entry empties its result.
  await page.inch.fill('');
  assert.equal(await page.mmResult.inputValue(), '');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('answers a rejected inch entry with an alert, keeps the result and selects the entry',
     async () => {
  const page = await open();
  const alert = page.getByRole('alert');
  await page.inch.focus();
  await page.keyboard.type('1.');
  assert.equal(await alert.textContent(), '');
  await page.keyboard.type('/');
  assert.equal(await alert.innerText(), 'Erreur de saisie\nLe format de saisie est :\nxx.yy/zz ou xx.yy');
  assert.equal(await page.mmResult.inputValue(), '25.4');
  assert.deepEqual(await page.inch.evaluate((box) => [box.selectionStart, box.selectionEnd]), [0, 3]);
  // Enter copies nothing while the entry is rejected.
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  await page.keyboard.press('Enter');
  assert.equal(await clipboard(page), 'before');
  // The next key replaces the whole entry; the alert goes once the entry is read.
  await page.keyboard.type('2');
  assert.equal(await page.inch.inputValue(), '2');
  assert.equal(await page.mmResult.inputValue(), '50.8');
  assert.equal(await alert.textContent(), '');
  // An entry beginning with a slash is rejected at once.
  await page.keyboard.press('Control+A');
  await page.keyboard.type('/');
  assert.match(await alert.innerText(), /^Erreur de saisie/);
  await page.context().close();
});

// What each copy button puts in the clipboard, and what the live region then says, once the
// result's own announcement has been made. Spoken texts keep a number and its unit together
// with a no-break space (U+00A0), and put one before a colon.
const COPIES = [
  { entry: 'inch', text: '1016.5', spoken: '25819,1\u00a0millimètres',
    button: 'Copier le résultat en millimètres', copied: '25819.1', said: 'Copié\u00a0: 25819,1' },
  { entry: 'mm', text: '34.925', spoken: '1\u00a0pouce et 3\u00a0huitièmes',
    button: 'Copier le résultat en pouces', copied: '1.375', said: 'Copié\u00a0: 1,375' },
  { entry: 'mm', text: '10',
    spoken: '0,393701\u00a0pouce, environ 25\u00a0soixante-quatrièmes de pouce, 0,078\u00a0millimètre de moins',
    button: 'Copier la fraction au 1/64 la plus proche', copied: '25/64', said: 'Copié\u00a0: 25/64' },
  { entry: 'mm', text: '2300',
    spoken: '90,551181\u00a0pouces, environ 90\u00a0pouces et 35\u00a0soixante-quatrièmes, ' +
      '0,109\u00a0millimètre de moins, soit 7\u00a0pieds 6\u00a0pouces et 35\u00a0soixante-quatrièmes',
    button: 'Copier en pieds et pouces', copied: `7' 6 35/64"`, said: `Copié\u00a0: 7' 6 35/64"` },
  // Under a foot there are no feet and inches to copy, though its nearest 1/64 is a foot.
  { entry: 'mm', text: '304.79',
    spoken: '11,999606\u00a0pouces, environ 12\u00a0pouces, 0,010\u00a0millimètre de plus',
    button: 'Copier en pieds et pouces', copied: '' },
];

test('copies each result, the nearest 1/64 and its feet and inches with their buttons, and says ' +
     'what was copied', async () => {
  const page = await open();
  for (const c of COPIES) {
    await page[c.entry].fill(c.text);
    await until(async () => (await announced(page)) === c.spoken, c.spoken);
    const button = page.getByRole('button', { name: c.button, exact: true });
    if (c.copied === '') {
      assert.ok(await button.isDisabled(), `${c.button} for ${c.text}`);
      continue;
    }
    await button.click();
    await until(async () => (await clipboard(page)) === c.copied, c.copied);
    await until(async () => (await announced(page)) === c.said, c.said);
  }
  await page.context().close();
});

test('shows the nearest fractions under a decimal inch result, and hides them for a fraction',
     async () => {
  const page = await open();
  await page.mm.fill('10');
  assert.equal(await page.locator('#hint').innerText(),
               '≈ 3/8\u00a0po au 1/16 près, 0.475\u00a0mm de moins\n' +
               '≈ 13/32\u00a0po au 1/32 près, 0.319\u00a0mm de plus\n' +
               '≈ 25/64\u00a0po au 1/64 près, 0.078\u00a0mm de moins');
  assert.match(await page.inchResult.evaluate((box) => box.ariaDescribedByElements?.[0]?.id ??
                                                       box.getAttribute('aria-describedby')),
               /hint/);
  await page.mm.fill('25,4');
  assert.equal(await page.locator('#hint').isVisible(), false);
  await page.context().close();
});

test('Enter copies the result as the desktop does and selects the entry', async () => {
  const page = await open();
  for (const [entry, text, copied] of [['inch', '1016.5', '25819.1'], ['mm', '25,4', '1']]) {
    await page[entry].fill(text);
    await page[entry].press('Enter');
    await until(async () => (await clipboard(page)) === copied, copied);
    assert.deepEqual(await page[entry].evaluate((box) => [box.selectionStart, box.selectionEnd]),
                     [0, text.length]);
  }
  await page.context().close();
});

test('a link opens converted, and the address follows the typing', async () => {
  const query = `?po=${encodeURIComponent('1 3/8"')}&mm=${encodeURIComponent('25,4 mm')}`;
  const page = await open(query);
  assert.equal(await page.inch.inputValue(), '1 3/8"');
  assert.equal(await page.mmResult.inputValue(), '34.925');
  assert.equal(await page.inchResult.inputValue(), '1');
  await page.mm.fill('');
  await page.mm.focus();
  await page.keyboard.type('12,7');
  // The document's own address: playwright hears of replaceState a moment later.
  const address = () => page.evaluate(() => location.search);
  const typed = new URLSearchParams(await address());
  assert.equal(typed.get('po'), '1 3/8"');
  assert.equal(typed.get('mm'), '12,7');
  await page.inch.fill('');
  assert.equal(await address(), '?mm=12%2C7');
  await page.context().close();
});

// Phones first, and the desktop's width; light and dark.
const LOOKS = [
  { name: 'phone', viewport: { width: 360, height: 640 }, colorScheme: 'light', isMobile: true,
    hasTouch: true, deviceScaleFactor: 2 },
  { name: 'phone-dark', viewport: { width: 360, height: 640 }, colorScheme: 'dark',
    isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
  { name: 'desktop', viewport: { width: 1280, height: 800 }, colorScheme: 'light' },
  { name: 'desktop-dark', viewport: { width: 1280, height: 800 }, colorScheme: 'dark' },
];

test('fits a phone and a desktop in both schemes, with large touch targets and no axe violation',
     async () => {
  for (const look of LOOKS) {
    const { name, ...options } = look;
    const page = await open('?po=1.&mm=10', options);
    await page.inch.focus();
    await page.keyboard.press('End');
    await page.keyboard.type('/');
    const sideways = await page.evaluate(() =>
      document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.equal(sideways, 0, `${name} scrolls sideways`);
    for (const target of await page.locator('input:not([readonly]), button').all()) {
      const box = await target.boundingBox();
      assert.ok(box.width >= 44 && box.height >= 44, `${name}: a target of ${box.width}x${box.height}`);
    }
    const background = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
    assert.equal(background === 'rgb(23, 23, 27)', look.colorScheme === 'dark', `${name}: ${background}`);
    await page.screenshot({ path: path.join(outputs, `${name}.png`), fullPage: true });
    await page.evaluate(axe.source);
    const { violations } = await page.evaluate(() => window.axe.run());
    assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), [],
                     name);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  }
});
