// The page: each change of an entry is converted at once, in its input event, by the engine's
// WebAssembly module; the page only lays out what words/ gives for the entry. Entries and
// results are set as values and text, never as markup.
import { loadEngine } from './engine.js';

const byId = (id) => document.getElementById(id);
const inch = byId('inch');
const mm = byId('mm');
const mmResult = byId('mm-result');
const inchResult = byId('inch-result');
const inchError = byId('inch-error');
const nearest = byId('nearest');
// The hint's one text node, whose text changes in place: cheaper than a new node each time.
const hint = byId('hint').appendChild(document.createTextNode(''));
const copySixtyFourth = byId('copy-sixty-fourth');
const copyFeetAndInches = byId('copy-feet-and-inches');
const announcer = byId('announcer');

let engine = null;
let texts = null;
// What each entry gave last, for copying it.
let inchColumn = { copied: '' };
let mmColumn = { copied: '', sixtyFourth: '', feetAndInches: '' };
let announcement = 0;

// Writes only what changed: a key that leaves the hint as it was costs no layout. What each
// element was given is remembered, as reading it back (the hint's text above all) costs more than
// the comparison; only this page writes them.
const written = new Map();
function show(element, property, value) {
  let given = written.get(element);
  if (given === undefined) {
    given = {};
    written.set(element, given);
  }
  if (given[property] !== value) {
    element[property] = value;
    given[property] = value;
  }
}

// The live region speaks a text once; the same text again is spoken again.
function announce(text) {
  announcer.textContent = '';
  requestAnimationFrame(() => {
    announcer.textContent = text;
  });
}

// A new result is spoken once typing pauses, as the desktop announces it, by words/'s rule: each
// change that leaves an announcement waiting starts the whole pause again.
function changed(entry) {
  clearTimeout(announcement);
  if (engine.announcement.change(entry)) {
    announcement = setTimeout(() => {
      const text = engine.announcement.take();
      if (text !== '') {
        announce(text);
      }
    }, engine.announcementPauseMs);
  }
}

// The error's title and its two lines, in the alert; the whole entry selected so that the next
// key replaces it.
function reject() {
  const title = document.createElement('strong');
  title.textContent = texts.ErrorTitle;
  const lines = texts.ErrorPrompt.split('\r\n');
  const content = [title];
  for (const line of lines) {
    content.push(document.createElement('br'), line);
  }
  inchError.replaceChildren(...content);
  inch.select();
}

function convertInch(speak) {
  const column = engine.readInch(inch.value);
  inchColumn = column;
  if (column.rejected) {
    clearTimeout(announcement);
    engine.announcement.cancel();
    reject();
    return;
  }
  if (inchError.firstChild !== null) {
    inchError.replaceChildren();
  }
  show(mmResult, 'value', column.result);
  if (speak) {
    changed('inch');
  }
}

function convertMm(speak) {
  const column = engine.readMm(mm.value);
  mmColumn = column;
  show(inchResult, 'value', column.result);
  show(hint, 'data', column.hint);
  show(nearest, 'hidden', column.hint === '');
  show(copySixtyFourth, 'disabled', column.sixtyFourth === '');
  show(copyFeetAndInches, 'disabled', column.feetAndInches === '');
  if (speak) {
    changed('mm');
  }
}

// The address holds both entries, so that it can be shared at any time.
function keepAddress() {
  const query = new URLSearchParams();
  if (inch.value !== '') {
    query.set('po', inch.value);
  }
  if (mm.value !== '') {
    query.set('mm', mm.value);
  }
  const search = query.toString();
  try {
    history.replaceState(null, '', search === '' ? location.pathname : `?${search}`);
  } catch {
    // A browser may refuse a burst of address changes; the next change writes it again.
  }
}

// Puts a text in the clipboard; `spoken` then gives what to say. Nothing is copied nor said for
// an empty text (no result, or a rejected entry).
async function copy(text, spoken) {
  if (text === '') {
    return;
  }
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // No clipboard (an insecure page, or refused): the result stays there to select.
    return;
  }
  clearTimeout(announcement);
  const said = spoken();
  if (said !== '') {
    announce(said);
  }
}

// An entry's result copied, as Enter copies it on the desktop, and said the same way.
const copyResult = (entry, column) =>
  copy(column().copied, () => engine.announcement.copied(entry));

// Enter copies the entry's result and selects the entry.
function onEnter(entry, name, column) {
  entry.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      copyResult(name, column);
      entry.select();
    }
  });
}

inch.addEventListener('input', () => {
  if (engine !== null) {
    convertInch(true);
  }
  keepAddress();
});
mm.addEventListener('input', () => {
  if (engine !== null) {
    convertMm(true);
  }
  keepAddress();
});
onEnter(inch, 'inch', () => inchColumn);
onEnter(mm, 'mm', () => mmColumn);
byId('copy-mm').addEventListener('click', () => copyResult('inch', () => inchColumn));
byId('copy-inch').addEventListener('click', () => copyResult('mm', () => mmColumn));
// The nearest 1/64, alone or in feet and inches, as the desktop's menu copies it, said as a copy
// is.
copySixtyFourth.addEventListener('click', () => {
  const fraction = mmColumn.sixtyFourth;
  copy(fraction, () => texts.Copied + fraction);
});
copyFeetAndInches.addEventListener('click', () => {
  const length = mmColumn.feetAndInches;
  copy(length, () => texts.Copied + length);
});

// A link opens converted: ?po=...&mm=...
const opened = new URLSearchParams(location.search);
inch.value = opened.get('po') ?? inch.value;
mm.value = opened.get('mm') ?? mm.value;

engine = await loadEngine('convertisseur.wasm');
texts = engine.texts();
// What was typed or linked before the engine was there.
if (inch.value !== '') {
  convertInch(false);
}
if (mm.value !== '') {
  convertMm(false);
}
// For the benchmark and the tests: from here every change converts.
performance.mark('convertisseur-ready');

// Offline from here on: the worker keeps the page's files. Each load asks for a new build, which
// its worker then puts in place of the old cache.
navigator.serviceWorker?.register('sw.js').then((registration) => registration.update()).catch(() => {
  // No worker (a page opened from a file, a browser that refuses) or no network: the page
  // still works.
});
