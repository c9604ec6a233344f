// A static file server for build-web/ on 127.0.0.1, as any web host serves it (gzip when the
// browser asks, which is how the page's transferred size is measured).
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const types = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
               ".data": "application/octet-stream", ".txt": "text/plain"};

// Resolves to {server, url, sent}; sent counts the bytes of every response body.
function serve(site, port = 0) {
  const folder = path.resolve(site);
  const stats = {bytes: 0, files: {}};
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(folder, name === "/" ? "index.html" : name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end("not found");
      return;
    }
    let body = fs.readFileSync(file);
    const headers = {"Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache"};
    if (/\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
      body = zlib.gzipSync(body, {level: 6});
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = body.length;
    stats.bytes += body.length;
    stats.files[name] = body.length;
    res.writeHead(200, headers);
    res.end(body);
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () =>
    resolve({server, url: `http://127.0.0.1:${server.address().port}/`, stats})));
}

module.exports = {serve};
