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
const hint = byId('hint');
const copySixtyFourth = byId('copy-sixty-fourth');
const announcer = byId('announcer');

let engine = null;
let texts = null;
// What each entry gave last, for copying it.
let inchColumn = { copied: '', spoken: '' };
let mmColumn = { copied: '', spoken: '', sixtyFourth: '' };
let announcement = 0;

// Writes only what changed: a key that leaves the hint as it was costs no layout.
function show(element, property, value) {
  if (element[property] !== value) {
    element[property] = value;
  }
}

// The live region speaks a text once; the same text again is spoken again.
function announce(text) {
  announcer.textContent = '';
  requestAnimationFrame(() => {
    announcer.textContent = text;
  });
}

// A new result is spoken once typing pauses, as the desktop announces it. Its text is read then:
// the column is still its entry's latest, as any later change clears the timer.
function announceLater(column) {
  clearTimeout(announcement);
  announcement = setTimeout(() => {
    if (column.spoken !== '') {
      announce(column.spoken);
    }
  }, engine.announcementPauseMs);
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
    reject();
    return;
  }
  if (inchError.firstChild !== null) {
    inchError.replaceChildren();
  }
  show(mmResult, 'value', column.result);
  if (speak) {
    announceLater(column);
  }
}

function convertMm(speak) {
  const column = engine.readMm(mm.value);
  mmColumn = column;
  show(inchResult, 'value', column.result);
  show(hint, 'textContent', column.hint);
  show(nearest, 'hidden', column.hint === '');
  show(copySixtyFourth, 'disabled', column.sixtyFourth === '');
  if (speak) {
    announceLater(column);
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

async function copy(text, spoken) {
  if (text === '') {
    return;
  }
  try {
    await navigator.clipboard.writeText(text);
    announce(spoken);
  } catch {
    // No clipboard (an insecure page, or refused): the result stays there to select.
  }
}

// Enter copies the entry's result, as the desktop does, and selects the entry.
function onEnter(entry, column) {
  entry.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      const { copied, spoken } = column();
      copy(copied, spoken);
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
onEnter(inch, () => inchColumn);
onEnter(mm, () => mmColumn);
byId('copy-mm').addEventListener('click', () => copy(inchColumn.copied, inchColumn.spoken));
byId('copy-inch').addEventListener('click', () => copy(mmColumn.copied, mmColumn.spoken));
copySixtyFourth.addEventListener('click', () =>
  copy(mmColumn.sixtyFourth, mmColumn.sixtyFourth + texts.InchUnit));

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
