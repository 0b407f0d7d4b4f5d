// The page's engine (the WebAssembly module through engine.js) against the native engine: both
// columns of generated entries, every text of each, must be the same.
//   node differential.mjs convertisseur.wasm columns_reference [count] [seed]
// Entries are made from the pieces people type and paste, with random characters among them;
// each is also read by its prefixes, as typing gives them.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import process from 'node:process';
import { loadEngine } from '../../web/engine.js';

const [wasmPath, referencePath, countText = '100000', seedText = '24'] = process.argv.slice(2);
const count = Number(countText);

// mulberry32: a small seeded generator, so that a failure can be run again.
let seed = Number(seedText) >>> 0;
function random() {
  seed = (seed + 0x6d2b79f5) >>> 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const pick = (items) => items[Math.floor(random() * items.length)];

const PIECES = [
  '0', '1', '3', '5', '7', '8', '9', '12', '25', '64', '254', '1000', '.', '.', ',', '/', '/',
  ' ', ' ', '-', '+', 'e', 'E', 'e-', 'e+', "'", '"', "''", '\t', '\u00a0', '\u202f', 'mm',
  ' mm', 'cm', 'm', 'in', 'in.', 'po', ' pouces', 'ft', 'ft.', 'pi', 'inches', 'mètres',
  'millimètres', 'centimetres', '⅜', '½', '¼', '⅞', '−', '–', '⁄', '∕', 'Ø ', 'ø', '⌀', '≈ ',
  '~', '″', '′', 'x', 'abc', '\u{1F600}', '\ud800', 'é', '1e400', '1e-400', '9'.repeat(20),
  '0.000000000000000000001', '999999999999999999', '2.2250738585072014e-308', '4.9e-324',
];

function randomCharacter() {
  const kind = random();
  if (kind < 0.6) {
    return String.fromCharCode(32 + Math.floor(random() * 95));
  }
  if (kind < 0.9) {
    return String.fromCharCode(Math.floor(random() * 0x3000));
  }
  return String.fromCodePoint(Math.floor(random() * 0x110000));
}

function entry() {
  const length = 1 + Math.floor(random() * 8);
  let text = '';
  for (let i = 0; i < length; ++i) {
    text += random() < 0.85 ? pick(PIECES) : randomCharacter();
  }
  if (random() < 0.01) {
    text = pick(['1', '0.', '9', '123 ']).repeat(50 + Math.floor(random() * 400)) + text;
  }
  return text;
}

// Whole entries and the prefixes of some of them, as they are typed.
const entries = [];
while (entries.length < count) {
  const whole = entry();
  if (random() < 0.2) {
    const characters = [...whole];
    for (let i = 1; i < characters.length && entries.length < count; ++i) {
      entries.push(characters.slice(0, i).join(''));
    }
  }
  if (entries.length < count) {
    entries.push(whole);
  }
}

// The native engine's texts: entries in, twenty-five texts each out, all separated by NUL bytes. A
// JavaScript text holds no NUL here, and lone surrogates are written as U+FFFD on both sides.
const input = entries.map((e) => e.replaceAll('\0', '')).join('\0') + '\0';
const reference = spawnSync(referencePath, { input, maxBuffer: 1 << 30 });
if (reference.status !== 0) {
  console.error(`${referencePath} failed: ${reference.stderr}`);
  process.exit(1);
}
const native = reference.stdout.toString('utf8').split('\0');

const engine = await loadEngine(await WebAssembly.compile(fs.readFileSync(wasmPath)));
const INCH = ['result', 'spoken', 'copied', 'copiedSpoken', 'hint', 'description', 'readValue',
              'readValueMenu', 'readValueSpoken'];
const MM = ['result', 'hint', 'spoken', 'copied', 'copiedSpoken', 'sixtyFourth', 'sixtyFourthMenu',
            'feetAndInches', 'feetAndInchesMenu', 'description', 'sixtyFourthSpoken',
            'feetAndInchesSpoken', 'readValue', 'readValueMenu', 'readValueSpoken'];
const FIELDS = ['inch rejected', ...INCH.map((name) => `inch ${name}`),
                ...MM.map((name) => `mm ${name}`)];
let differences = 0;
entries.forEach((text, i) => {
  const inch = engine.readInch(text.replaceAll('\0', ''));
  const mm = engine.readMm(text.replaceAll('\0', ''));
  const ours = [inch.rejected ? '1' : '', ...INCH.map((name) => inch[name]),
                ...MM.map((name) => mm[name])];
  ours.forEach((value, field) => {
    const expected = native[i * FIELDS.length + field];
    if (value !== expected) {
      if (++differences <= 10) {
        console.error(`${JSON.stringify(text)}: ${FIELDS[field]}: web ${JSON.stringify(value)}, ` +
                      `native ${JSON.stringify(expected)}`);
      }
    }
  });
});
console.log(`differential: ${entries.length} entries, both columns, ${differences} differences`);
process.exit(differences === 0 && native.length === entries.length * FIELDS.length + 1 ? 0 : 1);
