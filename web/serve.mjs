// Serves the browser game's folder on 127.0.0.1 only: node web/serve.mjs FOLDER [PORT]
// (port 0 takes any free one). Prints "serving FOLDER at http://127.0.0.1:PORT/pawhouse.html" once
// it listens. The game runs no threads, so it needs no cross-origin isolation headers.
import {createReadStream, promises as fs} from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const [folderArg, portArg = '8080'] = process.argv.slice(2);
if (!folderArg || !/^\d+$/.test(portArg) || Number(portArg) > 65535) {
  console.error('usage: node serve.mjs FOLDER [PORT]');
  process.exit(2);
}
const root = path.resolve(folderArg);

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
};

async function fileFor(urlPath) {
  let relative;
  try {
    relative = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (relative.includes('\0')) return null;
  if (relative.endsWith('/')) relative += 'pawhouse.html';
  const file = path.resolve(root, '.' + path.posix.normalize('/' + relative));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    const info = await fs.stat(file);
    return info.isFile() ? {file, size: info.size} : null;
  } catch {
    return null;
  }
}

const server = http.createServer(async (request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, {Allow: 'GET, HEAD'}).end();
    return;
  }
  const found = await fileFor(new URL(request.url, 'http://127.0.0.1').pathname);
  if (!found) {
    response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'}).end('not found\n');
    return;
  }
  response.writeHead(200, {
    'Content-Type': types[path.extname(found.file)] || 'application/octet-stream',
    'Content-Length': found.size,
    // A rebuilt game is seen at the next reload.
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(found.file).pipe(response);
});

server.on('error', (error) => {
  console.error(`serve: ${error.message}`);
  process.exit(1);
});
server.listen(Number(portArg), '127.0.0.1', () => {
  const {port} = server.address();
  console.log(`serving ${root} at http://127.0.0.1:${port}/pawhouse.html`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
