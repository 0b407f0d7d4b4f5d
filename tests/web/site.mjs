// What the browser tests share: the built site served on 127.0.0.1 by web/serve.mjs, stopped by
// its process id, and Debian's Chromium driven by playwright-core (no browser is downloaded).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = process.env.CONVERTISSEUR_SITE ?? path.join(root, 'build', 'web');
// Screenshots and other things to look at after a run.
export const outputs = path.join(root, 'build', 'web-test');

/**
 * Serves `folder` on 127.0.0.1:port; gives { url, stop, responses }, where responses lists each
 * response the server sent as "status path", in order.
 */
export function serve(port, folder = site) {
  const server = spawn(process.execPath,
                       [path.join(root, 'web', 'serve.mjs'), folder, String(port), '--log'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = [];
  let rest = '';
  server.stdout.on('data', (chunk) => {
    const text = rest + chunk;
    const complete = text.split('\n');
    rest = complete.pop();
    lines.push(...complete);
  });
  return new Promise((resolve, reject) => {
    server.once('exit', (code) => reject(new Error(`server ended (${code})`)));
    server.stdout.once('data', () => {
      resolve({
        url: lines[0] ?? rest.trim(),
        get responses() {
          return lines.slice(1);
        },
        stop: () => new Promise((done) => {
          server.removeAllListeners('exit');
          if (server.exitCode !== null || server.signalCode !== null) {
            done();
            return;
          }
          server.once('exit', done);
          process.kill(server.pid);
        }),
      });
    });
  });
}

export function launch() {
  return chromium.launch({ executablePath: '/usr/bin/chromium' });
}

/** A browser with a profile of its own in a new folder, as a user's is: not incognito. */
export function launchProfile(folder) {
  fs.rmSync(folder, { recursive: true, force: true });
  return chromium.launchPersistentContext(folder, { executablePath: '/usr/bin/chromium' });
}
