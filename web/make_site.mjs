// Builds the site: the page's files with words/'s texts written in (each {{Name}} of texts.h and
// page_texts.h, taken from the engine's module itself) and the 1/64 chart as the engine writes
// it, the module, icons drawn from the window's picture,
// and the service worker with a version made from every other file, so that a new build
// replaces the old cache.
//   node make_site.mjs convertisseur.wasm out_dir
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import process from 'node:process';
import { fileURLToPath } from 'node:url';
import { loadEngine } from './engine.js';

const [wasmPath, out] = process.argv.slice(2);
const here = path.dirname(fileURLToPath(import.meta.url));
const picture = path.join(here, '..', 'qt', 'convertisseur.png');

const wasm = fs.readFileSync(wasmPath);
const engine = await loadEngine(await WebAssembly.compile(wasm));
const texts = engine.texts();

function fill(template, escape) {
  return template.replace(/\{\{(\w+)\}\}/g, (_, name) => {
    if (!(name in texts)) {
      throw new Error(`no text ${name} in words/texts.h's table (web/binding.cpp)`);
    }
    return escape(texts[name]);
  });
}
const html = (text) => text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
const json = (text) => JSON.stringify(text).slice(1, -1);

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const write = (name, content) => fs.writeFileSync(path.join(out, name), content);
// The chart's rows, each text from the engine, in the page's markup at build time: the page
// shows it without running anything.
const chart = engine.chart().map(({ fraction: written, decimal, millimetres }) =>
  `        <tr><th scope="row">${html(written)}</th><td>${html(decimal)}</td>` +
  `<td>${html(millimetres)}</td></tr>`).join('\n');
const page = fill(fs.readFileSync(path.join(here, 'index.html'), 'utf8'), html);
write('index.html', page.replace('<!--chart-->', chart));
write('manifest.webmanifest',
      fill(fs.readFileSync(path.join(here, 'manifest.webmanifest'), 'utf8'), json));
for (const name of ['main.js', 'engine.js', 'style.css']) {
  fs.copyFileSync(path.join(here, name), path.join(out, name));
}
write('convertisseur.wasm', wasm);

// The window's 32 x 32 picture, its pixels enlarged whole; the maskable icon keeps it inside the
// safe circle (80 % of the width: the 256 px picture's corners are 181 px from the centre, the
// circle's edge 205 px) on the page's background, and the Apple icon, which iOS shows on black
// where it is transparent, is opaque too. The favicon is the packaging's drawing of the same
// pixels.
function draw(args, name) {
  const run = spawnSync('/usr/bin/convert', [picture, ...args, path.join(out, name)]);
  if (run.status !== 0) {
    throw new Error(`convert ${name}: ${run.stderr}`);
  }
}
draw(['-filter', 'point', '-resize', '192x192', '-strip'], 'icon-192.png');
draw(['-filter', 'point', '-resize', '512x512', '-strip'], 'icon-512.png');
draw(['-filter', 'point', '-resize', '256x256', '-background', '#fffdf6', '-gravity', 'center',
      '-extent', '512x512', '-strip'], 'icon-maskable-512.png');
draw(['-filter', 'point', '-resize', '160x160', '-background', '#fffdf6', '-gravity', 'center',
      '-extent', '180x180', '-strip'], 'apple-touch-icon.png');
draw(['-strip'], 'icon-32.png');
fs.copyFileSync(path.join(here, '..', 'packaging', 'icons', 'convertisseur.svg'),
                path.join(out, 'icon.svg'));

const version = createHash('sha256');
for (const name of fs.readdirSync(out).sort()) {
  version.update(name).update(fs.readFileSync(path.join(out, name)));
}
const worker = fs.readFileSync(path.join(here, 'sw.js'), 'utf8');
write('sw.js', worker.replace("const VERSION = 'source';",
                              `const VERSION = '${version.digest('hex').slice(0, 16)}';`));
console.log(`site in ${out}`);
