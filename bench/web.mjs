// The page against a floor page in headless Chromium, side by side in one run: the floor has the
// same markup and script with a plain JavaScript stand-in for the engine (floor_engine.js) and
// no module. Prints bench/bench_table.h's rows.
//   node bench/web.mjs site_dir work_dir
// - navigation to the first result, until both entries of a link are converted: as the
//   installed page opens every day (its worker serving it from the cache), and at a first visit
//   (a fresh browser context, nothing cached: shown, with no target, as the module's download
//   and compilation are there on top of everything the floor does); medians of 25 loads each,
//   taken by turns, and of the ratios of each pair;
// - one keystroke's work: an entry's value changed and its input event handled until the result
//   and what the page shows with it are written, over the prefixes of entries as people type
//   them, in both columns; the tenth percentiles of 55 runs of 1,000 keys of each page, taken by
//   turns in five sets of fresh pages, each page warmed up first by 25 runs, as Chromium runs a
//   page's script and module at about twice their time until it has optimised them. The floor
//   writes what the page must show at each key (the reading line and its button, the nearest
//   fractions, the buttons' texts); against a floor that writes the result alone
//   (result_floor_engine.js) the ratio is shown with no target. The address update that follows,
//   the same in every page, is left out: Chromium throttles a burst of them, and each sends the
//   test browser an event;
// - the gzipped size of all the page's code and markup, module included.
import fs from 'node:fs';
import path from 'node:path';
import process from 'node:process';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { launch, serve } from '../tests/web/site.mjs';

const [site, work] = process.argv.slice(2);
const here = path.dirname(fileURLToPath(import.meta.url));
const LOADS = Number(process.env.LOADS ?? 25);
const PAGES = 5;
const RUNS = Number(process.env.RUNS ?? 11);
const WARM_UP = 25;
const KEYS = 1000;

// A floor: the same site with a stand-in for engine.js, and no module to preload (the worker
// still caches it, after the first result).
const floorOf = (name, engine) => {
  const folder = path.join(work, name);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(site, folder, { recursive: true });
  // One file, with the announcement that the stand-ins share written into it: the worker caches
  // engine.js and no other script.
  const announcement = fs.readFileSync(path.join(here, 'floor_announcement.js'), 'utf8');
  fs.writeFileSync(path.join(folder, 'engine.js'), fs.readFileSync(path.join(here, engine), 'utf8')
    .replace(/^import .*floor_announcement\.js';$/m, announcement.replace(/^export /m, '')));
  const index = path.join(folder, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace(/<link rel="preload"[^>]*>\n/, ''));
  return folder;
};
const floorSite = floorOf('floor', 'floor_engine.js');
const resultFloorSite = floorOf('result-floor', 'result_floor_engine.js');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const format = (value) => (value >= 100 ? value.toFixed(0) : value >= 10 ? value.toFixed(1)
                                                                         : value.toFixed(2));
const met = (ratio, target) => (target === undefined ? ['none', '-']
  : [`<= ${target.toFixed(2)}`, ratio <= target ? 'yes' : 'no']);
// Our median and the floor's, and the median of the ratios of the pairs taken side by side,
// which the machine's changing load touches least.
const row = (measure, pairs, target) => {
  const ratio = median(pairs.ours.map((ours, i) => ours / pairs.floor[i]));
  console.log(['row', measure, format(median(pairs.ours)), format(median(pairs.floor)),
               ratio.toFixed(2), ...met(ratio, target)].join('\t'));
};
// Each side's tenth percentile, and their ratio: the runs that the machine disturbed least. The
// machine only ever adds time, by turns to either page and for runs at a stretch (a page's runs of
// 1,000 keys take 12 or 21 us by turns), so that the median of the pairs' ratios moves between
// runs by more than the margin, and the low runs' ratio far less.
const tenth = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 10)];
const lowRow = (measure, runs, target) => {
  const ratio = tenth(runs.ours) / tenth(runs.floor);
  console.log(['row', measure, format(tenth(runs.ours)), format(tenth(runs.floor)),
               ratio.toFixed(2), ...met(ratio, target)].join('\t'));
};

const ENTRIES = ['1.3/8', '25.4', '1016.5', `5'6"`, '12 5/16', '0.03937', '3/64', '2,5 cm',
                 '100', '-1.5', '1e3', '34.925', '10'];
const LINK = `?po=${encodeURIComponent('1.3/8')}&mm=${encodeURIComponent('10')}`;

const started = Date.now();
const progress = (what) => console.error(`bench/web: ${what} (${Date.now() - started} ms)`);
const browser = await launch();
const ours = await serve(8375, site);
const floor = await serve(8376, floorSite);
const resultFloor = await serve(8377, resultFloorSite);
try {
  const firstResult = async (page, address) => {
    await page.goto(address + LINK);
    await page.waitForFunction(() => performance.getEntriesByName('convertisseur-ready').length > 0);
    return page.evaluate(() => performance.getEntriesByName('convertisseur-ready')[0].startTime);
  };
  const firstVisit = async (server) => {
    const context = await browser.newContext();
    const time = await firstResult(await context.newPage(), server.url);
    await context.close();
    return time;
  };
  // A page whose worker has cached the site and serves it.
  const installed = async (server) => {
    const page = await (await browser.newContext()).newPage();
    await firstResult(page, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    return page;
  };

  async function keystrokes(page) {
    return page.evaluate(({ entries, keys }) => {
      const inch = document.getElementById('inch');
      const mm = document.getElementById('mm');
      history.replaceState = () => {};
      const typed = [];
      for (const entry of entries) {
        for (let i = 1; i <= entry.length; ++i) {
          typed.push(entry.slice(0, i));
        }
      }
      const start = performance.now();
      for (let i = 0; i < keys; ++i) {
        const box = i % 2 ? mm : inch;
        box.value = typed[i % typed.length];
        box.dispatchEvent(new Event('input'));
      }
      return ((performance.now() - start) * 1000) / keys;
    }, { entries: ENTRIES, keys: KEYS });
  }

  const sides = { ours, floor };
  const daily = { ours: [], floor: [] };
  const first = { ours: [], floor: [] };
  const opened = { ours: await installed(ours), floor: await installed(floor) };
  for (const side of ['ours', 'floor']) {
    await firstVisit(sides[side]); // warms the browser's processes and disk caches alike
  }
  progress('installed');
  for (let i = 0; i < LOADS; ++i) {
    for (const side of ['ours', 'floor']) {
      daily[side].push(await firstResult(opened[side], sides[side].url));
      first[side].push(await firstVisit(sides[side]));
    }
  }
  progress('loads');

  // Keys in pairs of fresh pages, each warmed up first.
  const keys = { ours: [], floor: [], resultFloor: [] };
  for (let pair = 0; pair < PAGES; ++pair) {
    const pages = {};
    for (const [side, server] of [['ours', ours], ['floor', floor], ['resultFloor', resultFloor]]) {
      pages[side] = await (await browser.newContext()).newPage();
      await firstResult(pages[side], server.url);
    }
    for (let i = 0; i < WARM_UP; ++i) {
      for (const page of Object.values(pages)) {
        await keystrokes(page);
      }
    }
    for (let i = 0; i < RUNS; ++i) {
      for (const side of ['ours', 'floor', 'resultFloor']) {
        keys[side].push(await keystrokes(pages[side]));
      }
    }
    for (const page of Object.values(pages)) {
      await page.context().close();
    }
    progress(`keys, pair ${pair + 1}`);
  }

  progress(`keys: ours ${keys.ours.map(format).join(' ')}; floor ${keys.floor.map(format).join(' ')}; ` +
           `result alone ${keys.resultFloor.map(format).join(' ')}`);
  const code = ['index.html', 'main.js', 'engine.js', 'style.css', 'sw.js', 'manifest.webmanifest',
                'convertisseur.wasm'];
  const gzipped = code.reduce((sum, name) => sum + zlib.gzipSync(
    fs.readFileSync(path.join(site, name)), { level: 9 }).length, 0);

  row(`Web: navigation to the first result, installed page (ms, medians of ${LOADS} pairs)`,
      daily, 1.3);
  row(`Web: navigation to the first result, first visit (ms, medians of ${LOADS} pairs)`, first);
  lowRow(`Web: one keystroke, input event to what it shows written (us, tenth percentiles of ` +
         `${PAGES * RUNS} runs of ${KEYS} keys)`, keys, 1.3);
  lowRow(`Web: one keystroke, against a floor that writes the result alone (us, tenth ` +
         `percentiles)`, { ours: keys.ours, floor: keys.resultFloor });
  // A phone's first visit downloads all of it: at most 60 KiB.
  const kb = gzipped / 1024;
  console.log(['row', 'Web: the page\'s code and markup with the module, gzipped (KiB)',
               kb.toFixed(1), '', '', '<= 60', kb <= 60 ? 'yes' : 'no'].join('\t'));
} finally {
  await browser.close();
  await ours.stop();
  await floor.stop();
  await resultFloor.stop();
}
