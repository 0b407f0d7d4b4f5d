// The page's loader (web/engine.js) in node: texts of any length and any characters cross it
// both ways, also when a long entry makes the module's memory grow, and a column is never read
// once a newer one of its entry has overwritten its texts, and the deepest entry the reader
// takes leaves the module's memory whole.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { loadEngine } from '../../web/engine.js';
import { site } from './site.mjs';

const engine = await loadEngine(
  await WebAssembly.compile(fs.readFileSync(path.join(site, 'convertisseur.wasm'))));

const ENTRIES = [
  { entry: 'Ø 12,7', column: 'readMm', field: 'result', text: '1/2' },
  { entry: '10', column: 'readMm', field: 'hint', text: '≈ 3/8\u00a0po au 1/16 près, 0.475\u00a0mm de moins\n' +
    '≈ 13/32\u00a0po au 1/32 près, 0.319\u00a0mm de plus\n≈ 25/64\u00a0po au 1/64 près, 0.078\u00a0mm de moins' },
  { entry: '1⅜', column: 'readInch', field: 'result', text: '34.925' },
  // 3 MB of room for a 1 MB entry: the module's memory grows under the loader's views.
  { entry: '1'.repeat(1 << 20) + '/8', column: 'readInch', field: 'result', text: '' },
  { entry: `${'0'.repeat(1 << 20)}25.4`, column: 'readMm', field: 'result', text: '1' },
  { entry: '\ud800 1', column: 'readInch', field: 'result', text: '' },
];

test('texts cross the loader both ways, whatever their length and characters', () => {
  for (const c of ENTRIES) {
    assert.equal(engine[c.column](c.entry)[c.field], c.text, c.entry.slice(0, 20));
  }
});

test('a column is not read once a newer one of its entry has replaced its texts', () => {
  const inch = engine.readInch('1');
  const mm = engine.readMm('25,4');
  engine.readInch('2');
  assert.throws(() => inch.result, /newer/);
  assert.equal(mm.result, '1');
});

test('a rejected inch entry leaves the latest column readable', () => {
  const read = engine.readInch('1 1/2');
  const rejected = engine.readInch('1,5./');
  assert.equal(rejected.rejected, true);
  assert.equal(rejected.result, '');
  assert.equal(read.rejected, false);
  assert.equal(read.result, '38.1');
  assert.equal(read.description, 'Lu\u00a0: 1\u00a0pouce et demi');
  engine.announcement.change('inch');
  assert.equal(engine.announcement.take(), '38,1\u00a0millimètres');
});

// Parentheses as deep as the reader goes, or one level deeper, in either column: the texts of
// the next entries are still right, as the module's stack does not run into its data.
const DEEPEST = [
  { column: 'readInch', entry: `${'('.repeat(32)}1${')'.repeat(32)}`, result: '25.4' },
  { column: 'readMm', entry: `${'('.repeat(32)}25.4${')'.repeat(32)}`, result: '1' },
  { column: 'readInch', entry: `${'('.repeat(33)}1${')'.repeat(33)}`, result: '' },
  { column: 'readMm', entry: '('.repeat(1 << 20), result: '' },
];

test('the deepest parentheses leave the module whole', () => {
  for (const c of DEEPEST) {
    assert.equal(engine[c.column](c.entry).result, c.result, c.entry.slice(0, 40));
    assert.equal(engine.readInch('1016.5').result, '25 819.1', `after ${c.entry.slice(0, 40)}`);
    assert.equal(engine.readMm('10').hint.split('\n').length, 3, `after ${c.entry.slice(0, 40)}`);
  }
});

// The module makes the announcement's words once the pause has passed: they are those of the
// entry that changed last, as it stands then, also when the other entry was read since. "~" is
// the no-break space.
const ANNOUNCED = [
  { keys: [['readInch', '1', true], ['readMm', '25,4', false]], said: '25,4~millimètres' },
  { keys: [['readInch', '1', true], ['readInch', '2', true]], said: '50,8~millimètres' },
  { keys: [['readInch', '1', true], ['readMm', '25,4', true]], said: '1~pouce' },
  { keys: [['readMm', '10', true], ['readMm', '', true]], said: '' },
  { keys: [['readMm', '6-8', true]], said: 'Aucun résultat~: plusieurs longueurs' },
  { keys: [['readInch', '1', true], ['readMm', '25,4', false]], copied: 'mm',
    said: '25,4~millimètres. Copié~: 1' },
];

test('the announcement says the entry that changed last, once the pause has passed', () => {
  for (const c of ANNOUNCED) {
    engine.announcement.cancel();
    for (const [column, entry, changed] of c.keys) {
      engine[column](entry);
      if (changed) {
        engine.announcement.change(column === 'readInch' ? 'inch' : 'mm');
      }
    }
    const said = c.copied === undefined ? engine.announcement.take()
      : engine.announcement.copied(c.copied);
    assert.equal(said, c.said.replaceAll('~', '\u00a0'), JSON.stringify(c.keys));
  }
});
