// The engine's WebAssembly module (binding.cpp) behind three calls, for the page and for node.
// Hand-written: the module needs no glue beyond a few WASI calls that it never makes when it
// runs well (its standard library's error output), answered here as unsupported.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// WASI's error number for a call that is not supported.
const ENOSYS = 52;

const INCH_FIELDS = ['rejected', 'result', 'spoken', 'copied'];
const MM_FIELDS = ['result', 'hint', 'spoken', 'copied', 'sixtyFourth', 'sixtyFourthMenu'];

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
 * readInch(entry) gives { rejected, result, spoken, copied }; readMm(entry) gives { result, hint,
 * spoken, copied, sixtyFourth, sixtyFourthMenu }; texts() gives the fixed texts by name, and
 * announcementPauseMs the pause before a result is spoken.
 */
export async function loadEngine(source) {
  const module = source instanceof WebAssembly.Module ? source : await compile(source);
  const instance = await WebAssembly.instantiate(module, wasiStubs(module));
  const calls = instance.exports;
  calls._initialize();
  const memory = calls.memory;

  const text = (address, length) => decoder.decode(new Uint8Array(memory.buffer, address, length));
  const table = (address, names) => {
    const words = new Uint32Array(memory.buffer, address, names.length * 2);
    const out = {};
    names.forEach((name, i) => {
      out[name] = text(words[2 * i], words[2 * i + 1]);
    });
    return out;
  };
  const write = (entry) => {
    const bytes = encoder.encode(entry);
    new Uint8Array(memory.buffer, calls.convertisseur_entry(bytes.length), bytes.length).set(bytes);
    return bytes.length;
  };

  return {
    readInch(entry) {
      const column = table(calls.convertisseur_read_inch(write(entry)), INCH_FIELDS);
      column.rejected = column.rejected !== '';
      return column;
    },
    readMm(entry) {
      return table(calls.convertisseur_read_mm(write(entry)), MM_FIELDS);
    },
    texts() {
      const count = calls.convertisseur_text_count();
      const words = new Uint32Array(memory.buffer, calls.convertisseur_texts(), count * 4);
      const out = {};
      for (let i = 0; i < count; ++i) {
        out[text(words[4 * i], words[4 * i + 1])] = text(words[4 * i + 2], words[4 * i + 3]);
      }
      return out;
    },
    announcementPauseMs: calls.convertisseur_announcement_pause_ms(),
  };
}
