// Runs a WASI program (a test built for wasm32-wasi) with its arguments, as CTest's emulator:
//   node --no-warnings run_wasi.mjs program.wasm [arguments...]
// and exits with its exit code. Works on node 18 and later.
import fs from 'node:fs';
import process from 'node:process';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: {}, returnOnExit: true });
const module = await WebAssembly.compile(fs.readFileSync(program));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
