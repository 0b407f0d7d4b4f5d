// The engine's WebAssembly module (binding.cpp) behind three calls, for the page and for node.
// Hand-written: the module needs no glue beyond a few WASI calls that it never makes when it
// runs well (its standard library's error output), answered here as unsupported.

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const utf16 = new TextDecoder('utf-16');

// The binding's number of each entry's column.
const COLUMNS = { inch: 0, mm: 1 };

// WASI's error number for a call that is not supported.
const ENOSYS = 52;

const INCH_FIELDS = ['rejectedText', 'result', 'spoken', 'copied', 'copiedSpoken', 'hint',
                     'description', 'readValue', 'readValueMenu', 'readValueSpoken'];
const MM_FIELDS = ['result', 'hint', 'spoken', 'copied', 'copiedSpoken', 'sixtyFourth',
                   'sixtyFourthMenu', 'feetAndInches', 'feetAndInchesMenu', 'description',
                   'sixtyFourthSpoken', 'feetAndInchesSpoken', 'readValue', 'readValueMenu',
                   'readValueSpoken'];
// What the module makes for a column only when it is asked for: what only a screen reader hears.
const INCH_SPOKEN = ['spoken', 'copiedSpoken', 'description', 'readValueSpoken'];
const MM_SPOKEN = ['spoken', 'copiedSpoken', 'description', 'sixtyFourthSpoken',
                   'feetAndInchesSpoken', 'readValueSpoken'];

function wasiStubs(module) {
  const stubs = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind === 'function') {
      (stubs[from] ??= {})[name] = () => ENOSYS;
    }
  }
  return stubs;
}

// A module compiled as it downloads; from the whole file where a host serves it under another
// type than application/wasm.
async function compile(address) {
  const response = await fetch(address);
  if (response.headers.get('Content-Type') === 'application/wasm') {
    return WebAssembly.compileStreaming(response);
  }
  return WebAssembly.compile(await response.arrayBuffer());
}

/**
 * The engine, from the module's address (the page) or from the module compiled (node).
 * readInch(entry) gives { rejected, result, spoken, copied, copiedSpoken, hint, description,
 * readValue, readValueMenu, readValueSpoken }; readMm(entry) gives { result, hint, spoken, copied,
 * copiedSpoken, sixtyFourth, sixtyFourthMenu, feetAndInches, feetAndInchesMenu, description,
 * sixtyFourthSpoken, feetAndInchesSpoken, readValue, readValueMenu, readValueSpoken }, as
 * words::InchColumn and words::MmColumn have them, each readable until the next call of its kind;
 * announcementPauseMs is the pause before a result is spoken.
 */
export async function loadEngine(source) {
  const module = source instanceof WebAssembly.Module ? source : await compile(source);
  const instance = await WebAssembly.instantiate(module, wasiStubs(module));
  const calls = instance.exports;
  calls._initialize();
  const memory = calls.memory;

  // Views of the module's memory, made again only when it grows.
  let bytes = new Uint8Array(memory.buffer);
  let words = new Uint32Array(memory.buffer);
  let units = new Uint16Array(memory.buffer);
  const view = () => {
    if (bytes.buffer !== memory.buffer) {
      bytes = new Uint8Array(memory.buffer);
      words = new Uint32Array(memory.buffer);
      units = new Uint16Array(memory.buffer);
    }
  };
  const text = (address, length) => {
    view();
    return decoder.decode(bytes.subarray(address, address + length));
  };

  // A column's texts, as the module hands them (text_run.h): one run of UTF-16 units, made into
  // one string when the column is first read, and where each text ends in it. They stay in the
  // module until its next call for the same entry, after which the column is stale and refuses to
  // be read.
  const latest = { inch: 0, mm: 0 };
  // `later` names the texts that the module makes only when `speak` is called, once for a column;
  // it gives the column's run again.
  const columnOf = (entry, names, later, speak) => {
    class Column {
      constructor(table) {
        this.table = table / 4;
        this.call = ++latest[entry];
        this.run = null;
        this.cache = [];
        this.madeLater = false;
      }

      // Text i of the column's run, the run made into one string on the first.
      read(i) {
        view();
        if (this.run === null) {
          const start = words[this.table] / 2;
          const end = start + words[this.table + names.length];
          this.run = utf16.decode(units.subarray(start, end));
        }
        return this.run.slice(i === 0 ? 0 : words[this.table + i], words[this.table + 1 + i]);
      }
    }
    names.forEach((name, i) => {
      const made = later.includes(name);
      Object.defineProperty(Column.prototype, name, {
        get() {
          if (this.cache[i] === undefined) {
            if (latest[entry] !== this.call) {
              throw new Error(`${entry} column read after a newer one`);
            }
            if (made && !this.madeLater) {
              this.table = speak() / 4;
              this.run = null;
              this.madeLater = true;
            }
            this.cache[i] = this.read(i);
          }
          return this.cache[i];
        },
      });
    });
    return Column;
  };
  const InchColumn = columnOf('inch', INCH_FIELDS, INCH_SPOKEN,
                              () => calls.convertisseur_speak_inch());
  InchColumn.prototype.rejected = false;
  // A rejected inch entry: its texts are all empty, and the module keeps the latest column, which
  // stays readable, as the page keeps showing its result.
  const REJECTED = Object.freeze({
    ...Object.fromEntries(INCH_FIELDS.map((name) => [name, ''])), rejectedText: '1', rejected: true,
  });
  const MmColumn = columnOf('mm', MM_FIELDS, MM_SPOKEN, () => calls.convertisseur_speak_mm());

  const pair = (address) => {
    view();
    return text(words[address / 4], words[address / 4 + 1]);
  };

  // The entry straight into the module's buffer: at most three bytes for each UTF-16 unit. An
  // entry is mostly short and ASCII, written byte by byte, which costs less than an encoder's
  // call.
  const write = (entry) => {
    const room = entry.length * 3;
    const address = calls.convertisseur_entry(room);
    view();
    if (entry.length <= 64) {
      let at = 0;
      for (; at < entry.length; ++at) {
        const unit = entry.charCodeAt(at);
        if (unit >= 0x80) {
          break;
        }
        bytes[address + at] = unit;
      }
      if (at === entry.length) {
        return at;
      }
    }
    return encoder.encodeInto(entry, bytes.subarray(address, address + room)).written;
  };

  return {
    readInch(entry) {
      const table = calls.convertisseur_read_inch(write(entry));
      view();
      // The run's first text, "1" or empty, tells a rejected entry.
      return words[table / 4 + 1] !== 0 ? REJECTED : new InchColumn(table);
    },
    readMm(entry) {
      return new MmColumn(calls.convertisseur_read_mm(write(entry)));
    },
    announcementPauseMs: calls.convertisseur_announcement_pause_ms(),
    announcement: {
      change: (entry) => calls.convertisseur_announcement_change(COLUMNS[entry]) !== 0,
      cancel: () => calls.convertisseur_announcement_cancel(),
      take: () => pair(calls.convertisseur_announcement_take()),
      copied: (entry) => pair(calls.convertisseur_announcement_copy(COLUMNS[entry])),
    },
  };
}
