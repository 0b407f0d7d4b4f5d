// Serves a built site on 127.0.0.1 only, as a static host should: the page's
// Content-Security-Policy as a header too (with what only a header can say), .wasm as
// application/wasm, validators answered with 304, and the same safety headers on every
// response, errors included. A request it cannot read is answered 400, and the server stays up.
// Prints the address, then with --log a line per response: its status and the path asked.
//   node serve.mjs site_dir [port] [--log]
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import process from 'node:process';

const [root, port = '8370', ...options] = process.argv.slice(2);
const log = options.includes('--log');
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};
// The page's meta tag's policy, so that it holds for the service worker too, and no other site
// may frame the page, which only a header can say.
const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; " +
               "base-uri 'none'; frame-ancestors 'none'";
const SAFETY = {
  'X-Content-Type-Options': 'nosniff',
  'Referrer-Policy': 'no-referrer',
};

function logged(request, response) {
  if (log) {
    response.on('finish', () => console.log(`${response.statusCode} ${request.url}`));
  }
}

function answer(response, status, text) {
  response.writeHead(status, { ...SAFETY, 'Content-Type': 'text/plain; charset=utf-8' })
    .end(`${text}\n`);
}

// The file a request names, inside the site; null for a name that cannot be read (a broken
// escape, a NUL).
function fileOf(url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://127.0.0.1').pathname);
  } catch {
    return null;
  }
  if (name.includes('\0')) {
    return null;
  }
  name = path.normalize(name).replace(/^(\.\.[/\\])+/, '');
  const file = path.join(root, name);
  return name.endsWith('/') ? path.join(file, 'index.html') : file;
}

const server = http.createServer((request, response) => {
  logged(request, response);
  const file = fileOf(request.url);
  if (file === null) {
    answer(response, 400, 'bad request');
    return;
  }
  fs.readFile(file, (error, content) => {
    if (error) {
      answer(response, 404, 'not found');
      return;
    }
    const tag = `"${createHash('sha256').update(content).digest('base64url').slice(0, 22)}"`;
    const headers = {
      ...SAFETY,
      'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
      'Content-Security-Policy': POLICY,
      ETag: tag,
      // Every load asks again, cheaply with the validator: the service worker is what keeps the
      // page offline.
      'Cache-Control': 'no-cache',
    };
    if (request.headers['if-none-match']?.split(/\s*,\s*/).includes(tag)) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, headers).end(content);
  });
});
server.listen(Number(port), '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
