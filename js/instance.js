// SPDX-License-Identifier: MIT
// The engine's WebAssembly instance and views of its memory. The module is built standalone: it
// grows its own memory and asks its host only to be told of that and to stop, so it is
// instantiated here rather than through a generated loader, in Node, browsers and bundlers alike.

// The module's code, beside this file: read from disk in Node, fetched elsewhere (a bundler
// copies the file that `new URL(..., import.meta.url)` names and rewrites the address).
async function compiled(url, imports) {
  if (url.protocol === 'file:') {
    const { readFile } = await import(/* webpackIgnore: true */ /* @vite-ignore */ 'node:fs/promises');
    return WebAssembly.instantiate(await readFile(url), imports);
  }
  const response = fetch(url);
  if (WebAssembly.instantiateStreaming) {
    try {
      return await WebAssembly.instantiateStreaming(response, imports);
    } catch {
      // Served without the type application/wasm: compiled from its bytes below.
    }
  }
  return WebAssembly.instantiate(await (await response).clone().arrayBuffer(), imports);
}

export async function instantiate(url = new URL('./vantorel.wasm', import.meta.url)) {
  const imports = {
    // The views are renewed when the memory's buffer has changed (Engine.views).
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: {
      proc_exit(code) {
        throw new Error(`vantorel: the engine stopped (${code})`);
      },
    },
  };
  const { instance } = await compiled(url, imports);
  instance.exports._initialize();
  return new Engine(instance.exports);
}

const decoder = new TextDecoder();
const encoder = new TextEncoder();

// The exported functions and typed views of the buffers, renewed whenever memory has grown.
class Engine {
  constructor(exports) {
    this.exports = exports;
    this.buffer = null;
    this.views();
  }

  views() {
    const buffer = this.exports.memory.buffer;
    if (buffer === this.buffer) return this;
    this.buffer = buffer;
    this.bytes = new Uint8Array(buffer);
    this.entries = new Int32Array(buffer, this.exports.vt_entries(), 64 * 4);
    this.numbers = new Float64Array(buffer, this.exports.vt_numbers(), 64);
    this.output = new Int32Array(buffer, this.exports.vt_output(), 4 * 39);
    return this;
  }

  // Puts the texts one after the other into the engine's text buffer; answers each one's
  // offset and length in bytes, in pairs.
  putTexts(texts) {
    const encoded = texts.map((text) => encoder.encode(text));
    const at = this.exports.vt_text_in(encoded.reduce((sum, bytes) => sum + bytes.length, 0));
    const { bytes } = this.views();
    const places = [];
    let offset = 0;
    for (const piece of encoded) {
      bytes.set(piece, at + offset);
      places.push(offset, piece.length);
      offset += piece.length;
    }
    return places;
  }

  // The text the latest call answered.
  textOut() {
    const at = this.exports.vt_text_out();
    const size = this.exports.vt_text_out_size();
    return decoder.decode(this.views().bytes.subarray(at, at + size));
  }
}
