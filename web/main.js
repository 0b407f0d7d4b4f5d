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
// The hint's, the notes' and the buttons' one text node each, whose text changes in place:
// cheaper than a new node each time.
const text = (id) => byId(id).appendChild(document.createTextNode(''));
const hint = text('hint');
// Each column's reading line or reason, under its result, with the button that copies the value
// read beside the reading line.
const mmNote = byId('mm-note');
const inchReading = text('mm-note');
const mmReading = text('inch-note');
// Each result box's description, the hint as it is spoken, in a hidden element whose text is
// set anew at each change: Chromium misses a change of a text node's data inside a hidden
// element (an empty description stayed empty). A screen reader reads it once the focus reaches
// the box, so it is written once typing pauses and when the focus leaves an entry, not at every
// key: making it costs the module more than the rest of the conversion.
const mmDescription = byId('mm-result-description');
const inchDescription = byId('inch-result-description');
const copyInchRead = byId('copy-inch-read');
const copyMmRead = byId('copy-mm-read');
const inchReadMenu = copyInchRead.firstChild;
const mmReadMenu = copyMmRead.firstChild;
const copySixtyFourth = byId('copy-sixty-fourth');
const copyFeetAndInches = byId('copy-feet-and-inches');
const sixtyFourthMenu = copySixtyFourth.firstChild;
const feetAndInchesMenu = copyFeetAndInches.firstChild;
const copyMm = byId('copy-mm');
const copyInch = byId('copy-inch');
const announcer = byId('announcer');
// The texts that the page needs before the engine is there, or without it: words/'s, written
// into the markup by the site's build.
const state = byId('state');
const said = state.dataset;

// The address and the results' descriptions are written once typing pauses this long, and an
// entry longer than ADDRESS_LONGEST is left out of the address: servers refuse addresses of more
// than about 16 KB, and no length people type is that long.
const PAUSE_MS = 600;
const ADDRESS_LONGEST = 200;
// How long "Copié : ..." stays beside its button.
const COPIED_MS = 2000;
// How long the engine may take before the page says that it is loading.
const LOADING_MS = 300;

let engine = null;
// What each entry gave last, for copying it.
let inchColumn = { copied: '', readValue: '' };
let mmColumn = { copied: '', sixtyFourth: '', feetAndInches: '', readValue: '' };
let announcement = 0;
// The columns whose descriptions are still to be written, and the pause before they are.
const undescribed = { inch: null, mm: null };
let settleTimer = 0;
let rejected = false;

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

// A result box's text, and the same text in its frame, which sizes the box to it: a long result
// wraps onto more lines instead of being cut.
function showResult(box, text) {
  show(box, 'value', text);
  show(box.parentElement.dataset, 'value', text);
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

// A rejected entry is kept as typed, with its caret: the alert is not modal, so a selected entry
// would be replaced by the next key. The alert's title and two lines are written once, when the
// entry turns rejected, so that a screen reader hears them once; the millimetre result, which
// belongs to an earlier entry, is shown as stale until the entry reads again.
function reject() {
  if (rejected) {
    return;
  }
  rejected = true;
  const title = document.createElement('strong');
  title.textContent = inchError.dataset.title;
  const content = [title];
  for (const line of inchError.dataset.prompt.split(/\r?\n/)) {
    content.push(document.createElement('br'), line);
  }
  inchError.replaceChildren(...content);
  inch.setAttribute('aria-invalid', 'true');
  mmResult.classList.add('stale');
  mmNote.classList.add('stale');
}

function accept() {
  rejected = false;
  inchError.replaceChildren();
  inch.removeAttribute('aria-invalid');
  mmResult.classList.remove('stale');
  mmNote.classList.remove('stale');
}

// A column's reading line ("Lu : ...") or reason ("Aucun résultat : ..."), with the button that
// copies the value read, shown beside a reading line only.
function showReading(note, button, menu, line, column) {
  show(note, 'data', line);
  show(button, 'hidden', column.readValue === '');
  if (column.readValue !== '') {
    show(menu, 'data', column.readValueMenu);
  }
}

function convertInch(speak) {
  const column = engine.readInch(inch.value);
  inchColumn = column;
  if (column.rejected) {
    // What waits to be said belongs to an earlier entry.
    clearTimeout(announcement);
    engine.announcement.cancel();
    show(copyMm, 'disabled', true);
    show(copyInchRead, 'disabled', true);
    reject();
    return;
  }
  if (rejected) {
    accept();
    show(copyInchRead, 'disabled', false);
  }
  showResult(mmResult, column.result);
  show(copyMm, 'disabled', column.copied === '');
  // The inch entry's whole hint is its reading line or its reason.
  showReading(inchReading, copyInchRead, inchReadMenu, column.hint, column);
  undescribed.inch = column;
  if (speak) {
    changed('inch');
  }
}

function convertMm(speak) {
  const column = engine.readMm(mm.value);
  mmColumn = column;
  showResult(inchResult, column.result);
  show(copyInch, 'disabled', column.copied === '');
  // The hint's first line is the reading line where there is one, and its only line where the
  // entry gives no result (its reason); the feet and inches and the nearest fractions follow.
  let line = '';
  let rest = column.hint;
  if (column.readValue !== '' || column.result === '') {
    const end = rest.indexOf('\n');
    line = end === -1 ? rest : rest.slice(0, end);
    rest = end === -1 ? '' : rest.slice(end + 1);
  }
  showReading(mmReading, copyMmRead, mmReadMenu, line, column);
  undescribed.mm = column;
  // The nearest fractions and their buttons, written only while they are shown.
  show(nearest, 'hidden', rest === '');
  if (rest !== '') {
    show(hint, 'data', rest);
    show(copySixtyFourth, 'disabled', column.sixtyFourth === '');
    show(sixtyFourthMenu, 'data', column.sixtyFourthMenu);
    show(copyFeetAndInches, 'disabled', column.feetAndInches === '');
    show(feetAndInchesMenu, 'data', column.feetAndInchesMenu);
  }
  if (speak) {
    changed('mm');
  }
}

// The query that holds both entries, each of at most ADDRESS_LONGEST characters.
function query() {
  const entries = new URLSearchParams();
  for (const [name, entry] of [['po', inch], ['mm', mm]]) {
    if (entry.value !== '' && entry.value.length <= ADDRESS_LONGEST) {
      entries.set(name, entry.value);
    }
  }
  const search = entries.toString();
  return search === '' ? '' : `?${search}`;
}

// The results' descriptions, from the latest columns.
function describe() {
  if (undescribed.inch !== null) {
    show(mmDescription, 'textContent', undescribed.inch.description);
    undescribed.inch = null;
  }
  if (undescribed.mm !== null) {
    show(inchDescription, 'textContent', undescribed.mm.description);
    undescribed.mm = null;
  }
}

// The address holds both entries, so that it can be shared; it is written once typing pauses,
// and when the focus leaves an entry, as writing it costs more than a conversion.
function keepAddress() {
  const search = query();
  if (search === location.search) {
    return;
  }
  try {
    history.replaceState(null, '', search === '' ? location.pathname : search);
  } catch {
    // A browser may refuse a burst of address changes; the next change writes it again.
  }
}

// What waits for typing to pause, or for the focus to leave the entry: the address and the
// descriptions.
function settle() {
  clearTimeout(settleTimer);
  settleTimer = 0;
  keepAddress();
  describe();
}

function settleLater() {
  clearTimeout(settleTimer);
  settleTimer = setTimeout(settle, PAUSE_MS);
}

// What a copy did, shown under its button: "Copié : ..." for a moment; or, when the clipboard
// refused, the copy-failed sentence with the text selected beside it, so that it can be copied by
// hand, until the next copy there.
const copiedTimers = new Map();
function tell(status, ...content) {
  clearTimeout(copiedTimers.get(status));
  status.replaceChildren(...content);
  status.hidden = false;
}

function copiedShown(status, text) {
  tell(status, said.copied + text);
  copiedTimers.set(status, setTimeout(() => {
    status.hidden = true;
    status.replaceChildren();
  }, COPIED_MS));
}

function copyFailed(status, text) {
  const byHand = document.createElement('span');
  byHand.className = 'by-hand';
  byHand.translate = false;
  byHand.textContent = text;
  tell(status, said.copyFailed, byHand);
  getSelection().selectAllChildren(byHand);
  clearTimeout(announcement);
  announce(said.copyFailed + text);
}

// Puts a text in the clipboard and shows it in `status`; `spoken` then gives what to say.
// Nothing is copied nor said for an empty text (no result, or a rejected entry).
async function copy(text, spoken, status) {
  if (text === '') {
    return;
  }
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // No clipboard (a page of a plain-http address on the local network), or refused.
    copyFailed(status, text);
    return;
  }
  clearTimeout(announcement);
  const speech = spoken();
  if (speech !== '') {
    announce(speech);
  }
  copiedShown(status, text);
}

// An entry's result copied, as Enter copies it on the desktop, and said the same way.
const copyResult = (entry, column, status) =>
  copy(column().copied, () => engine.announcement.copied(entry), status);

// Enter copies the entry's result and selects the entry.
function onEnter(entry, name, column, status) {
  entry.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      copyResult(name, column, status);
      entry.select();
    }
  });
}

// A character typed in a result box goes to its column's entry and is typed there, as on the
// desktop.
function typeIntoEntry(box, entry) {
  box.addEventListener('keydown', (event) => {
    if ([...event.key].length !== 1 || event.ctrlKey || event.metaKey || event.altKey ||
        event.isComposing) {
      return;
    }
    event.preventDefault();
    entry.focus();
    entry.setRangeText(event.key, entry.selectionStart, entry.selectionEnd, 'end');
    entry.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText',
                                                  data: event.key }));
  });
}

inch.addEventListener('input', () => {
  if (engine !== null) {
    convertInch(true);
  }
  settleLater();
});
mm.addEventListener('input', () => {
  if (engine !== null) {
    convertMm(true);
  }
  settleLater();
});
for (const entry of [inch, mm]) {
  entry.addEventListener('blur', () => {
    if (settleTimer !== 0) {
      settle();
    }
  });
}
const mmCopied = byId('mm-copied');
const inchCopied = byId('inch-copied');
const nearestCopied = byId('nearest-copied');
onEnter(inch, 'inch', () => inchColumn, mmCopied);
onEnter(mm, 'mm', () => mmColumn, inchCopied);
typeIntoEntry(mmResult, inch);
typeIntoEntry(inchResult, mm);
copyMm.addEventListener('click', () => copyResult('inch', () => inchColumn, mmCopied));
copyInch.addEventListener('click', () => copyResult('mm', () => mmColumn, inchCopied));
// The nearest 1/64, alone or in feet and inches, and the value an entry was read as, as the
// desktop's menus copy them; each said in its spoken form, read when the button is pressed.
function offer(button, column, text, spoken, status) {
  button.addEventListener('click', () => {
    const copied = column()[text];
    const speech = column()[spoken];
    copy(copied, () => speech, status);
  });
}
offer(copySixtyFourth, () => mmColumn, 'sixtyFourth', 'sixtyFourthSpoken', nearestCopied);
offer(copyFeetAndInches, () => mmColumn, 'feetAndInches', 'feetAndInchesSpoken', nearestCopied);
offer(copyInchRead, () => inchColumn, 'readValue', 'readValueSpoken', byId('inch-read-copied'));
offer(copyMmRead, () => mmColumn, 'readValue', 'readValueSpoken', byId('mm-read-copied'));

// The installed application has no address bar: a link to the page with the entries as they are
// now, given to the system's sharing where there is one, else copied.
const shareCopied = byId('share-copied');
byId('share').addEventListener('click', async () => {
  keepAddress();
  const link = location.origin + location.pathname + query();
  if (navigator.share !== undefined) {
    try {
      await navigator.share({ title: document.title, url: link });
      return;
    } catch (error) {
      if (error.name === 'AbortError') {
        return;
      }
      // Refused (no user activation left, a policy): copied instead.
    }
  }
  copy(link, () => said.copied + link, shareCopied);
});

// The chart is printed whether its section is open or not.
const chart = byId('chart');
let chartWasOpen = false;
addEventListener('beforeprint', () => {
  chartWasOpen = chart.open;
  chart.open = true;
});
addEventListener('afterprint', () => {
  chart.open = chartWasOpen;
});

// A link opens converted: ?po=...&mm=...
const opened = new URLSearchParams(location.search);
inch.value = opened.get('po') ?? inch.value;
mm.value = opened.get('mm') ?? mm.value;

// The page's files are kept for offline use: ask that the browser not evict them under storage
// pressure (it may decline, or grant it once the page is installed).
navigator.storage?.persist?.().catch(() => {});

const loading = setTimeout(() => {
  state.textContent = said.loading;
}, LOADING_MS);
try {
  engine = await loadEngine('convertisseur.wasm');
} catch {
  // A missing, broken or interrupted module, or a browser without WebAssembly: said where the
  // results would be, instead of a page that looks right and does nothing.
}
clearTimeout(loading);
if (engine === null) {
  state.textContent = said.failed;
} else {
  state.textContent = '';
  // What was typed or linked before the engine was there.
  if (inch.value !== '') {
    convertInch(false);
  }
  if (mm.value !== '') {
    convertMm(false);
  }
  describe();
  // For the benchmark and the tests: from here every change converts.
  performance.mark('convertisseur-ready');
}

// Offline from here on: the worker keeps the page's files. Each later load asks for a new build,
// which its worker then puts in place of the old cache; the first visit's worker is new already,
// and asking again would download it twice.
const returning = navigator.serviceWorker?.controller != null;
navigator.serviceWorker?.register('sw.js').then((registration) => {
  if (returning) {
    return registration.update();
  }
  return undefined;
}).catch(() => {
  // No worker (a page opened from a file, a browser that refuses) or no network: the page
  // still works.
});
