// The page in Debian's Chromium, driven as a user would: by the accessible names of its parts.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import axe from 'axe-core';
import { loadEngine } from '../../web/engine.js';
import { launch, outputs, serve, site } from './site.mjs';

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

// A fresh page, its engine ready, with the clipboard allowed; `before` runs in the page before
// its own script.
async function open(query = '', options = {}, before = undefined) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, ...options });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  const page = await context.newPage();
  if (before !== undefined) {
    await page.addInitScript(before);
  }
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

// A box's accessible description as Chromium hands it to a screen reader, the box found by its
// role and name in the accessibility tree.
async function described(page, name) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const box = nodes.find((node) => node.role?.value === 'textbox' && node.name?.value === name);
  assert.ok(box !== undefined, name);
  return box.description?.value ?? '';
}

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
    assert.equal(await box.getAttribute('translate'), 'no');
  }
  // Both entries read unit words, blanks and signs: the full keyboard for both.
  for (const entry of [page.inch, page.mm]) {
    assert.equal(await entry.getAttribute('inputmode'), 'text');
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
  // An entry that gives nothing for a reason: the reason is what is said.
  { column: 'inch', result: 'mmResult', keys: '2 pt', results: ['50.8', '50.8', '', ''],
    spoken: 'Aucun résultat\u00a0: unité pt non reconnue' },
  { column: 'mm', result: 'inchResult', keys: '6 - 8 mm',
    results: ['0.23622', '0.23622', '', '', '-0.07874', '-0.07874', '', ''],
    spoken: 'Aucun résultat\u00a0: plusieurs longueurs' },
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

test('keeps a rejected inch entry as typed, with the alert, and its earlier result shown as stale',
     async () => {
  const page = await open();
  const alert = page.getByRole('alert');
  await page.inch.focus();
  await page.keyboard.type('1.');
  assert.equal(await alert.textContent(), '');
  await page.keyboard.type('/');
  assert.equal(await alert.innerText(), 'Erreur de saisie\nLe format de saisie est :\nxx.yy/zz ou xx.yy');
  assert.equal(await page.mmResult.inputValue(), '25.4');
  assert.equal(await page.inch.getAttribute('aria-invalid'), 'true');
  assert.match(await page.mmResult.getAttribute('class'), /stale/);
  const copyMm = page.getByRole('button', { name: 'Copier le résultat en millimètres' });
  assert.ok(await copyMm.isDisabled());
  // The next key goes after the others, and the alert, the same text, is not written again.
  await alert.evaluate((box) => {
    box.firstChild.seen = true;
  });
  await page.keyboard.type('8');
  assert.equal(await page.inch.inputValue(), '1./8');
  assert.deepEqual(await page.inch.evaluate((box) => [box.selectionStart, box.selectionEnd]), [4, 4]);
  assert.equal(await alert.evaluate((box) => box.firstChild.seen), true);
  // Enter copies nothing while the entry is rejected.
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  await page.keyboard.press('Enter');
  assert.equal(await clipboard(page), 'before');
  // Backspace takes one character; the alert goes once the entry is read.
  await page.keyboard.press('End');
  await page.keyboard.press('Backspace');
  assert.equal(await page.inch.inputValue(), '1./');
  assert.match(await alert.innerText(), /^Erreur de saisie/);
  await page.keyboard.press('Backspace');
  assert.equal(await page.inch.inputValue(), '1.');
  assert.equal(await alert.textContent(), '');
  assert.equal(await page.inch.getAttribute('aria-invalid'), null);
  assert.doesNotMatch(await page.mmResult.getAttribute('class') ?? '', /stale/);
  assert.ok(await copyMm.isEnabled());
  // An entry beginning with a slash is rejected at once.
  await page.keyboard.press('Control+A');
  await page.keyboard.type('/');
  assert.match(await alert.innerText(), /^Erreur de saisie/);
  await page.context().close();
});

// The stale result of a rejected entry is still described, once typing pauses, as the entry that
// gave it reads: the module keeps that entry's column.
test('describes the stale result of a rejected entry as the entry that gave it', async () => {
  const page = await open();
  await page.inch.focus();
  await page.keyboard.type('1 1/2./');
  assert.match(await page.getByRole('alert').innerText(), /^Erreur de saisie/);
  await until(async () => (await described(page, 'Millimètres, résultat')) ===
    'Aucun résultat\u00a0: nombre illisible', 'the description of 1 1/2.');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// What each copy button puts in the clipboard, what the live region then says, in the spoken
// forms, once the result's own announcement has been made, and what is shown under the button,
// in the written ones; the button shows what it copies. Spoken texts keep a number and its unit
// together with a no-break space (U+00A0), and put one before a colon. `then` is typed into the
// inch entry, key by key, before the copy.
const COPIES = [
  { entry: 'inch', text: '1016.5', spoken: '25819,1\u00a0millimètres',
    button: 'Copier le résultat en millimètres', copied: '25819.1', said: 'Copié\u00a0: 25819,1',
    shown: 'Copié\u00a0: 25819.1' },
  { entry: 'mm', text: '34.925', spoken: '1\u00a0pouce et 3\u00a0huitièmes',
    button: 'Copier le résultat en pouces', copied: '1.375', said: 'Copié\u00a0: 1,375',
    shown: 'Copié\u00a0: 1.375' },
  { entry: 'mm', text: '10',
    spoken: '0,393701\u00a0pouce, environ 25\u00a0soixante-quatrièmes de pouce, 0,078\u00a0millimètre de moins',
    button: 'Copier la fraction au 1/64 la plus proche\u00a0: 25/64', copied: '25/64',
    said: 'Copié\u00a0: 25\u00a0soixante-quatrièmes de pouce', shown: 'Copié\u00a0: 25/64' },
  { entry: 'mm', text: '2300',
    spoken: '90,551181\u00a0pouces, environ 90\u00a0pouces et 35\u00a0soixante-quatrièmes, ' +
      '0,109\u00a0millimètre de moins, soit 7\u00a0pieds 6\u00a0pouces et 35\u00a0soixante-quatrièmes',
    button: `Copier en pieds et pouces\u00a0: 7' 6\u00a035/64"`, copied: `7' 6 35/64"`,
    said: 'Copié\u00a0: 7\u00a0pieds 6\u00a0pouces et 35\u00a0soixante-quatrièmes',
    shown: `Copié\u00a0: 7' 6 35/64"` },
  // The value each entry was read as, beside its reading line.
  { entry: 'inch', text: '5 pieds 6 pouces 1/2', spoken: '1689,1\u00a0millimètres',
    button: 'Copier la valeur lue\u00a0: 66\u00a01/2', copied: '66 1/2',
    said: 'Copié\u00a0: 66\u00a0pouces et demi', shown: 'Copié\u00a0: 66 1/2' },
  { entry: 'mm', text: '25 µm', spoken: '0,000984\u00a0pouce',
    button: 'Copier la valeur lue\u00a0: 0.025', copied: '0.025',
    said: 'Copié\u00a0: 0,025\u00a0millimètre', shown: 'Copié\u00a0: 0.025' },
  // Under a foot there are no feet and inches to copy, though its nearest 1/64 is a foot.
  { entry: 'mm', text: '304.79',
    spoken: '11,999606\u00a0pouces, environ 12\u00a0pouces, 0,010\u00a0millimètre de plus',
    button: 'Copier en pieds et pouces', copied: '' },
  // An inch entry rejected while its result waits to be said: what was waiting is dropped, as it
  // belongs to an entry that is no longer there.
  { entry: 'mm', text: '25,4', spoken: '1\u00a0pouce', then: '1./',
    button: 'Copier le résultat en pouces', copied: '1', said: 'Copié\u00a0: 1',
    shown: 'Copié\u00a0: 1' },
];

test('copies each result, the nearest 1/64 and its feet and inches with their buttons, and shows ' +
     'and says what was copied', async () => {
  const page = await open();
  for (const c of COPIES) {
    await page[c.entry].fill(c.text);
    await until(async () => (await announced(page)) === c.spoken, c.spoken);
    if (c.then !== undefined) {
      await page.inch.fill('');
      await page.inch.focus();
      await page.keyboard.type(c.then);
    }
    const button = page.getByRole('button', { name: c.button, exact: true });
    if (c.copied === '') {
      assert.ok(await button.isDisabled(), `${c.button} for ${c.text}`);
      continue;
    }
    await button.click();
    await until(async () => (await clipboard(page)) === c.copied, c.copied);
    await until(async () => (await announced(page)) === c.said, c.said);
    // On screen too, under its button, for a moment.
    const shown = page.locator('.copied:visible');
    assert.equal(await shown.innerText(), c.shown);
    await until(async () => (await shown.count()) === 0, `${c.shown} gone`);
  }
  await page.context().close();
});

test('disables each copy button while it has nothing to copy', async () => {
  const page = await open();
  const copyMm = page.getByRole('button', { name: 'Copier le résultat en millimètres' });
  const copyInch = page.getByRole('button', { name: 'Copier le résultat en pouces' });
  assert.deepEqual([await copyMm.isDisabled(), await copyInch.isDisabled()], [true, true]);
  await page.inch.fill('1');
  await page.mm.fill('abc');
  assert.deepEqual([await copyMm.isDisabled(), await copyInch.isDisabled()], [false, true]);
  await page.inch.fill('');
  await page.mm.fill('1');
  assert.deepEqual([await copyMm.isDisabled(), await copyInch.isDisabled()], [true, false]);
  await page.context().close();
});

// A copy the clipboard refuses says so under its button, with the text selected to copy by hand.
const REFUSALS = [
  { name: 'no clipboard, as on a plain-http address',
    before: () => Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined }) },
  { name: 'a refusal',
    before: () => {
      Clipboard.prototype.writeText = () => Promise.reject(new DOMException('no', 'NotAllowedError'));
    } },
];

test('says on screen when a copy fails, and selects the text to copy by hand', async () => {
  for (const c of REFUSALS) {
    const page = await open('?po=1016.5', {}, c.before);
    await page.getByRole('button', { name: 'Copier le résultat en millimètres' }).click();
    const shown = page.locator('.copied:visible');
    await until(async () => (await shown.count()) === 1, c.name);
    assert.equal(await shown.innerText(),
                 'Copie impossible : copiez vous-même le texte sélectionné : 25819.1', c.name);
    assert.equal(await page.evaluate(() => getSelection().toString()), '25819.1', c.name);
    await page.context().close();
  }
});

// "Partager" gives a link with the entries as they are: to the system's sharing where there is
// one, else to the clipboard, shown as a copy is.
const SHARES = [
  { name: 'no sharing', before: () => delete Navigator.prototype.share, copied: true },
  { name: 'the system\'s sharing',
    before: () => {
      Navigator.prototype.share = (data) => {
        window.shared = data;
        return Promise.resolve();
      };
    },
    copied: false },
];

test('shares a link to the entries as they are, or copies it where nothing shares', async () => {
  for (const c of SHARES) {
    const page = await open('', {}, c.before);
    await page.evaluate(() => navigator.clipboard.writeText('before'));
    await page.inch.fill('1.3/8');
    await page.mm.fill('10');
    await page.getByRole('button', { name: 'Partager', exact: true }).click();
    const link = `${server.url}?po=1.3%2F8&mm=10`;
    if (c.copied) {
      await until(async () => (await clipboard(page)) === link, c.name);
      assert.equal(await page.locator('.copied:visible').innerText(), `Copié\u00a0: ${link}`);
    } else {
      await until(() => page.evaluate(() => window.shared !== undefined), c.name);
      assert.equal(await page.evaluate(() => window.shared.url), link);
      assert.equal(await clipboard(page), 'before');
    }
    await page.context().close();
  }
});

test('shows the nearest fractions under a decimal inch result, and hides them for a fraction',
     async () => {
  const page = await open();
  await page.mm.fill('10');
  assert.equal(await page.locator('#hint').innerText(),
               '≈ 3/8\u00a0po au 1/16 près, 0.475\u00a0mm de moins\n' +
               '≈ 13/32\u00a0po au 1/32 près, 0.319\u00a0mm de plus\n' +
               '≈ 25/64\u00a0po au 1/64 près, 0.078\u00a0mm de moins');
  // The description is written once typing pauses, or as soon as the focus leaves the entry,
  // before it reaches the result.
  await page.keyboard.press('Tab');
  assert.equal(await described(page, 'Pouces, résultat'),
               'environ 3\u00a0huitièmes de pouce au seizième près, 0,475\u00a0millimètre de moins ' +
               'environ 13\u00a0trente-deuxièmes de pouce au trente-deuxième près, ' +
               '0,319\u00a0millimètre de plus environ 25\u00a0soixante-quatrièmes de pouce au ' +
               'soixante-quatrième près, 0,078\u00a0millimètre de moins');
  await page.mm.fill('25,4');
  assert.equal(await page.locator('#hint').isVisible(), false);
  await page.context().close();
});

// The midpoint of two lengths, as people write it.
const MIDPOINT = `(4'-8 3/8" + 4'-7 1/2") / 2`;

// How each entry was read, or why it gives nothing, under its result, typed key by key: the
// written line on screen, its spoken copy as the result box's description, the button that copies
// the value read beside a reading line only, and what is said once typing pauses. An entry with
// no digit, or one still being typed, shows and says nothing; a plain number has no reading line.
const READINGS = [
  { column: 'inch', box: 'Millimètres, résultat', keys: '5 pieds 6 pouces 1/2',
    line: `Lu\u00a0: 66\u00a01/2\u00a0po (5' 6\u00a01/2")`,
    description: 'Lu\u00a0: 66\u00a0pouces et demi (5\u00a0pieds 6\u00a0pouces et demi)',
    button: 'Copier la valeur lue\u00a0: 66\u00a01/2', spoken: '1689,1\u00a0millimètres' },
  { column: 'inch', box: 'Millimètres, résultat', keys: '0.3 ± 0.005',
    line: 'Lu\u00a0: 0.3\u00a0po (tolérance \u00b1\u00a00.005\u00a0po mise de côté)',
    description: 'Lu\u00a0: 0,3\u00a0pouce (tolérance plus ou moins 0,005\u00a0pouce mise de côté)',
    button: 'Copier la valeur lue\u00a0: 0.3', spoken: '7,62\u00a0millimètres' },
  { column: 'inch', box: 'Millimètres, résultat', keys: '2 pt',
    line: 'Aucun résultat\u00a0: unité \u00ab\u00a0pt\u00a0\u00bb non reconnue',
    description: 'Aucun résultat\u00a0: unité pt non reconnue',
    spoken: 'Aucun résultat\u00a0: unité pt non reconnue' },
  { column: 'inch', box: 'Millimètres, résultat', keys: '35 mm',
    line: 'Aucun résultat\u00a0: les millimètres se tapent dans la colonne Millimètres',
    description: 'Aucun résultat\u00a0: les millimètres se tapent dans la colonne Millimètres',
    spoken: 'Aucun résultat\u00a0: les millimètres se tapent dans la colonne Millimètres' },
  { column: 'inch', box: 'Millimètres, résultat', keys: '3/0',
    line: 'Aucun résultat\u00a0: division par zéro',
    description: 'Aucun résultat\u00a0: division par zéro',
    spoken: 'Aucun résultat\u00a0: division par zéro' },
  { column: 'inch', box: 'Millimètres, résultat', keys: 'abc', line: '', description: '',
    spoken: '' },
  // "1 3" gives a reason, which its "/" takes away before the pause.
  { column: 'inch', box: 'Millimètres, résultat', keys: '1 3/', line: '', description: '',
    spoken: '' },
  { column: 'inch', box: 'Millimètres, résultat', keys: '25.4', line: '', description: '',
    spoken: '645,16\u00a0millimètres' },
  { column: 'mm', box: 'Pouces, résultat', keys: '25 µm', line: 'Lu\u00a0: 0.025\u00a0mm',
    description: 'Lu\u00a0: 0,025\u00a0millimètre', button: 'Copier la valeur lue\u00a0: 0.025',
    spoken: '0,000984\u00a0pouce' },
  { column: 'mm', box: 'Pouces, résultat', keys: '2 m 40', line: 'Lu\u00a0: 2 400\u00a0mm',
    description: 'Lu\u00a0: 2400\u00a0millimètres soit 7\u00a0pieds 10,488189\u00a0pouces environ ' +
      '94\u00a0pouces et demi, soit 7\u00a0pieds 10\u00a0pouces et demi, au seizième et au ' +
      'trente-deuxième près, 0,300\u00a0millimètre de plus environ 94\u00a0pouces et ' +
      '31\u00a0soixante-quatrièmes, soit 7\u00a0pieds 10\u00a0pouces et 31\u00a0soixante-quatrièmes, ' +
      'au soixante-quatrième près, 0,097\u00a0millimètre de moins',
    button: 'Copier la valeur lue\u00a0: 2400',
    spoken: '94,488189\u00a0pouces, environ 94\u00a0pouces et 31\u00a0soixante-quatrièmes, ' +
      '0,097\u00a0millimètre de moins, soit 7\u00a0pieds 10\u00a0pouces et 31\u00a0soixante-quatrièmes' },
  { column: 'mm', box: 'Pouces, résultat', keys: '1 3/8',
    line: 'Aucun résultat\u00a0: une fraction de pouce se tape dans la colonne Pouces\u00a0; ' +
      'pour diviser\u00a0: ÷',
    description: 'Aucun résultat\u00a0: une fraction de pouce se tape dans la colonne Pouces, ' +
      'pour diviser, le signe divisé',
    spoken: 'Aucun résultat\u00a0: une fraction de pouce se tape dans la colonne Pouces, ' +
      'pour diviser, le signe divisé' },
  { column: 'mm', box: 'Pouces, résultat', keys: '6 - 8 mm',
    line: 'Aucun résultat\u00a0: plusieurs longueurs',
    description: 'Aucun résultat\u00a0: plusieurs longueurs',
    spoken: 'Aucun résultat\u00a0: plusieurs longueurs' },
  { column: 'mm', box: 'Pouces, résultat', keys: 'abc', line: '', description: '', spoken: '' },
  { column: 'mm', box: 'Pouces, résultat', keys: '-', line: '', description: '', spoken: '' },
];

test('shows how each entry was read, or why it gives nothing, under its result and in its ' +
     'description, and says the reason once typing pauses', async () => {
  const page = await open();
  const notes = { inch: page.locator('#mm-note'), mm: page.locator('#inch-note') };
  const copyRead = page.getByRole('button', { name: /^Copier la valeur lue/ });
  for (const c of READINGS) {
    await page.inch.fill('');
    await page.mm.fill('');
    await page.evaluate(() => {
      document.querySelector('[aria-live="polite"]').textContent = '';
    });
    await page[c.column].focus();
    await page.keyboard.type(c.keys);
    assert.equal(await notes[c.column].innerText(), c.line, c.keys);
    assert.equal(await notes[c.column].isVisible(), c.line !== '', c.keys);
    assert.equal(await copyRead.count(), c.button === undefined ? 0 : 1, c.keys);
    if (c.button !== undefined) {
      assert.equal(await copyRead.textContent(), c.button, c.keys);
    }
    if (c.spoken === '') {
      // Nothing to wait for: more than the pause, then still nothing said.
      await new Promise((resolve) => setTimeout(resolve, 1000));
      assert.equal(await announced(page), '', c.keys);
    } else {
      await until(async () => (await announced(page)) === c.spoken, c.spoken);
    }
    // The description is there once typing has paused.
    await until(async () => (await described(page, c.box)) === c.description, c.description);
  }
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('reads the midpoint of two lengths typed key by key, says its value and its result, and ' +
     'copies the value read', async () => {
  const page = await open();
  await page.inch.focus();
  await page.keyboard.type(MIDPOINT);
  assert.equal(await page.locator('#mm-note').innerText(), `Lu\u00a0: 55\u00a015/16\u00a0po (4' 7\u00a015/16")`);
  assert.equal(await page.mmResult.inputValue(), '1 420.8125');
  await until(async () => (await announced(page)) ===
                '55\u00a0pouces et 15\u00a0seizièmes, soit 1420,8125\u00a0millimètres', 'the midpoint said');
  await page.getByRole('button', { name: 'Copier la valeur lue\u00a0: 55\u00a015/16', exact: true }).click();
  await until(async () => (await clipboard(page)) === '55 15/16', 'the value read copied');
  await until(async () => (await announced(page)) === 'Copié\u00a0: 55\u00a0pouces et 15\u00a0seizièmes',
              'the copy said');
  assert.deepEqual(page.errors, []);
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

// Counts the page's address changes.
function countAddresses() {
  window.addresses = 0;
  const replace = history.replaceState.bind(history);
  history.replaceState = (...args) => {
    window.addresses += 1;
    replace(...args);
  };
}

test('a link opens converted, and the address follows the entries once typing pauses',
     async () => {
  const query = `?po=${encodeURIComponent('1 3/8"')}&mm=${encodeURIComponent('25,4 mm')}`;
  const page = await open(query, {}, countAddresses);
  assert.equal(await page.inch.inputValue(), '1 3/8"');
  assert.equal(await page.mmResult.inputValue(), '34.925');
  assert.equal(await page.inchResult.inputValue(), '1');
  const address = () => page.evaluate(() => location.search);
  const addresses = () => page.evaluate(() => window.addresses);
  // Not at each key of either entry: once, after the pause.
  for (const [entry, keys, name] of [[page.mm, '12,7', 'mm'], [page.inch, '2.5', 'po']]) {
    const before = await addresses();
    await entry.fill('');
    await entry.focus();
    await page.keyboard.type(keys);
    assert.equal(await addresses(), before, name);
    await until(async () => new URLSearchParams(await address()).get(name) === keys, keys);
    assert.equal(await addresses(), before + 1, name);
  }
  // An emptied entry too; and at once when the focus leaves the entry.
  await page.inch.fill('');
  await until(async () => (await address()) === '?mm=12%2C7', 'po left out');
  await page.mm.fill('5');
  await page.keyboard.press('Tab');
  assert.equal(await address(), '?mm=5');
  // An entry of more than 200 characters is left out of the address; one of 200 is kept.
  for (const [length, kept] of [[200, true], [201, false]]) {
    await page.inch.fill('1'.repeat(length));
    await page.inch.blur();
    assert.equal(new URLSearchParams(await address()).has('po'), kept, `${length} characters`);
    assert.equal(new URLSearchParams(await address()).get('mm'), '5');
  }
  await page.context().close();
});

test('Tab reads each entry, then its result and its buttons, and a key typed in a result goes ' +
     'to its entry', async () => {
  const page = await open(`?po=${encodeURIComponent('1 yd')}&mm=10`);
  await page.inch.focus();
  const names = [];
  for (let i = 0; i < 10; ++i) {
    names.push(await page.evaluate(() => document.activeElement.getAttribute('aria-label') ??
                                         document.activeElement.textContent.trim()));
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(names, ['Pouces', 'Millimètres, résultat', 'Copier le résultat en millimètres',
                           'Copier la valeur lue\u00a0: 36', 'Millimètres', 'Pouces, résultat', 'Copier le résultat en pouces',
                           'Copier la fraction au 1/64 la plus proche\u00a0: 25/64', 'Partager',
                           'Fractions de pouce']);
  await page.mm.evaluate((box) => box.setSelectionRange(0, 0));
  await page.inchResult.focus();
  await page.keyboard.type('5');
  assert.ok(await page.mm.evaluate((box) => box === document.activeElement));
  assert.equal(await page.mm.inputValue(), '510');
  assert.equal(await page.inchResult.inputValue(), '20.07874');
  await page.context().close();
});

test('shows a long result whole at 360 px, wrapped in its box', async () => {
  const page = await open('?po=1e15&mm=1e30', { viewport: { width: 360, height: 640 } });
  for (const [box, result] of [[page.mmResult, '25400000000000 000'],
                               [page.inchResult, '39370078740157500000000000 000']]) {
    const seen = await box.evaluate((element) => ({
      cut: element.scrollWidth > element.clientWidth || element.scrollHeight > element.clientHeight,
      right: element.getBoundingClientRect().right,
    }));
    assert.deepEqual(seen, { cut: false, right: seen.right }, result);
    assert.ok(seen.right <= 360, `${result} ends at ${seen.right}`);
    assert.equal(await box.inputValue(), result);
  }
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

// What each look is seen with: a rejected inch entry; a reading line with its button beside a
// reason, in each column.
const STATES = [
  { name: '', query: '?po=1.&mm=10', typed: '/' },
  { name: '-reading', query: `?${new URLSearchParams({ po: MIDPOINT, mm: '1 3/8' })}` },
  { name: '-reason', query: `?${new URLSearchParams({ po: '2 pt', mm: '2 m 40' })}` },
];

test('fits a phone and a desktop in both schemes, with large touch targets and no axe violation',
     async () => {
  const seen = STATES.flatMap((state) => LOOKS.map((look) => ({ ...look, state,
                                                                 name: look.name + state.name })));
  for (const look of seen) {
    const { name, state, ...options } = look;
    const page = await open(state.query, options);
    if (state.typed !== undefined) {
      await page.inch.focus();
      await page.keyboard.press('End');
      await page.keyboard.type(state.typed);
    }
    const sideways = await page.evaluate(() =>
      document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.equal(sideways, 0, `${name} scrolls sideways`);
    const targets = page.locator('input:not([readonly]), button').filter({ visible: true });
    for (const target of await targets.all()) {
      const box = await target.boundingBox();
      assert.ok(box.width >= 44 && box.height >= 44, `${name}: a target of ${box.width}x${box.height}`);
    }
    // The chart open, so that it is looked at and checked too.
    await page.getByText('Fractions de pouce', { exact: true }).click();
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

test('holds a chart of every 64th as the engine converts it, closed, and prints it alone on one ' +
     'A4 page', async () => {
  const engine = await loadEngine(
    await WebAssembly.compile(fs.readFileSync(path.join(site, 'convertisseur.wasm'))));
  const page = await open();
  const title = page.getByText('Fractions de pouce', { exact: true });
  const table = page.getByRole('table', { name: /^Chaque 1\/64 de pouce/ });
  assert.equal(await table.isVisible(), false);
  await title.click();
  const rows = await table.locator('tbody tr').evaluateAll(
    (all) => all.map((row) => [...row.cells].map((cell) => cell.textContent)));
  assert.equal(rows.length, 64);
  for (const [i, [fraction, decimal, millimetres]] of rows.entries()) {
    const sixtyFourths = `${i + 1}/64`;
    // The engine's millimetres for n/64; the fraction and the decimal read back as the same
    // length; the fraction in lowest terms, as the inch result says it; the decimal exact.
    assert.equal(millimetres, engine.readInch(sixtyFourths).result, sixtyFourths);
    assert.equal(engine.readInch(fraction).result, millimetres, fraction);
    assert.equal(engine.readInch(decimal).result, millimetres, decimal);
    const inches = engine.readMm(millimetres);
    assert.equal(fraction, inches.result, sixtyFourths);
    assert.equal(decimal, inches.copied, sixtyFourths);
  }
  assert.deepEqual(rows[31], ['1/2', '0.5', '12.7']);
  await title.click();

  // Printed closed: the chart alone, open, on one A4 page, to be looked at.
  const pdf = path.join(outputs, 'chart.pdf');
  await page.pdf({ path: pdf, format: 'A4' });
  const text = spawnSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  assert.equal(text.status, 0, text.stderr);
  const pages = text.stdout.split('\f').filter((printed) => printed.trim() !== '');
  assert.equal(pages.length, 1, 'pages printed');
  assert.match(pages[0], /Fractions de pouce/);
  assert.match(pages[0], /1\/64 +0\.015625 +0\.396875/);
  assert.match(pages[0], /63\/64 +0\.984375 +25\.003125/);
  assert.doesNotMatch(pages[0], /Partager|Copier|Conversion/);
  assert.equal(await page.locator('details').evaluate((chart) => chart.open), false);
  spawnSync('pdftoppm', ['-png', '-r', '60', '-singlefile', pdf, path.join(outputs, 'chart')]);
  await page.context().close();
});
