// The programs' data files as the page fetches them from its own origin:
// the tz database's zone files (one gzip-compressed tar archive, fetched
// before the first chart) and the place atlas (one gzip-compressed file,
// fetched on the first place search or the first chart of a place). Both
// are decompressed by the browser (DecompressionStream) and kept for the
// page's life; the service worker keeps the downloads themselves.

const kDataDir = '/data';

// The bytes of a gzip-compressed file of the page's.
export async function gunzip(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  const stream = response.body.pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

function field(bytes, offset, length) {
  let end = offset;
  while (end < offset + length && bytes[end] !== 0) ++end;
  return new TextDecoder().decode(bytes.subarray(offset, end));
}

// The regular files of a tar archive (ustar, with GNU long names):
// [{ name, bytes }].
export function tarEntries(archive) {
  const entries = [];
  let longName = null;
  for (let at = 0; at + 512 <= archive.length;) {
    if (archive[at] === 0) break;  // the end-of-archive blocks
    const size = parseInt(field(archive, at + 124, 12).trim() || '0', 8);
    const type = String.fromCharCode(archive[at + 156] || 48);
    const prefix = field(archive, at + 345, 155);
    let name = longName ?? (prefix ? prefix + '/' : '') + field(archive, at + 0, 100);
    const body = archive.subarray(at + 512, at + 512 + size);
    longName = null;
    if (type === 'L') {
      longName = field(body, 0, body.length);
    } else if (type === '0' || type === '\0') {
      entries.push({ name: name.replace(/^\.\//, ''), bytes: body });
    }
    at += 512 + Math.ceil(size / 512) * 512;
  }
  return entries;
}

let zones = null, atlas = null;

// The zone files: [{ path, bytes }] below /data/zoneinfo.
export function zoneFiles() {
  zones ??= gunzip('zoneinfo.tar.gz').then((archive) =>
    tarEntries(archive).map(({ name, bytes }) => ({ path: `${kDataDir}/${name}`, bytes })));
  zones.catch(() => { zones = null; });
  return zones;
}

// The atlas: [{ path, bytes }], one file.
export function atlasFiles() {
  atlas ??= gunzip('houses_atlas.bin.gz').then((bytes) =>
    [{ path: `${kDataDir}/houses_atlas.bin`, bytes }]);
  atlas.catch(() => { atlas = null; });  // tried again at the next search
  return atlas;
}

export function atlasLoaded() { return atlas !== null; }

// Where the programs find them (they have no directory of their own).
export const kDataEnvironment = {
  HOUSES_ZONEINFO: `${kDataDir}/zoneinfo`,
  HOUSES_ATLAS: `${kDataDir}/houses_atlas.bin`,
};
