// Builds the site: the page's files with words/'s texts written in (each {{Name}} of texts.h and
// page_texts.h) and the 1/64 chart as the engine writes it, both taken from the site's own module
// (site_binding.cpp), the page's module, icons drawn from the window's picture,
// and the service worker with a version made from every other file, so that a new build
// replaces the old cache.
//   node make_site.mjs convertisseur.wasm convertisseur_site.wasm out_dir
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import process from 'node:process';
import { fileURLToPath } from 'node:url';

const [wasmPath, siteWasmPath, out] = process.argv.slice(2);
const here = path.dirname(fileURLToPath(import.meta.url));
const picture = path.join(here, '..', 'qt', 'convertisseur.png');

const wasm = fs.readFileSync(wasmPath);

// The site's module: its calls give tables of (address, length) pairs of UTF-8 texts. It makes no
// call of WASI's when it runs well; each is answered as unsupported (52).
const site = await WebAssembly.compile(fs.readFileSync(siteWasmPath));
const stubs = {};
for (const { module: from, name, kind } of WebAssembly.Module.imports(site)) {
  if (kind === 'function') {
    (stubs[from] ??= {})[name] = () => 52;
  }
}
const calls = (await WebAssembly.instantiate(site, stubs)).exports;
calls._initialize();
const decoder = new TextDecoder();
// The `count` texts of the table at `address`.
const read = (address, count) => {
  const words = new Uint32Array(calls.memory.buffer, address, 2 * count);
  const bytes = new Uint8Array(calls.memory.buffer);
  return Array.from({ length: count },
                    (_, i) => decoder.decode(bytes.subarray(words[2 * i], words[2 * i] + words[2 * i + 1])));
};
const named = read(calls.convertisseur_texts(), 2 * calls.convertisseur_text_count());
const texts = {};
for (let i = 0; i < named.length; i += 2) {
  texts[named[i]] = named[i + 1];
}
const chartTexts = read(calls.convertisseur_chart(), 3 * 64);

function fill(template, escape) {
  return template.replace(/\{\{(\w+)\}\}/g, (_, name) => {
    if (!(name in texts)) {
      throw new Error(`no text ${name} in words/'s table (web/site_binding.cpp)`);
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
const chart = Array.from({ length: 64 }, (_, i) => chartTexts.slice(3 * i, 3 * i + 3))
  .map(([written, decimal, millimetres]) =>
    `        <tr><th>${html(written)}<td>${html(decimal)}<td>${html(millimetres)}</tr>`).join('\n');
const page = fill(fs.readFileSync(path.join(here, 'index.html'), 'utf8'), html);
write('index.html', page.replace('<!--chart-->', chart));
write('manifest.webmanifest',
      fill(fs.readFileSync(path.join(here, 'manifest.webmanifest'), 'utf8'), json));
// The comments are for the source: the page's files go without them, a fifth of their weight.
// Only whole comment lines in scripts (none of them is inside a text), every comment in style.
const uncommented = (name) => {
  const text = fs.readFileSync(path.join(here, name), 'utf8');
  return name.endsWith('.css') ? text.replace(/\/\*[\s\S]*?\*\/\n?/g, '')
                               : text.replace(/^[ \t]*\/\/.*\n/gm, '');
};
for (const name of ['main.js', 'engine.js', 'style.css']) {
  write(name, uncommented(name));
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
const worker = uncommented('sw.js');
write('sw.js', worker.replace("const VERSION = 'source';",
                              `const VERSION = '${version.digest('hex').slice(0, 16)}';`));
console.log(`site in ${out}`);
