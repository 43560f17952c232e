// Runs one of the programs compiled to WebAssembly as it runs on a command
// line: a fresh instance for every run (the program's state starts clean,
// as a process's does), the arguments given to its main, the data files in
// its memory file system where the environment names them, and what it
// wrote read back: standard output and error as text, the output files as
// bytes. The compiled module is fetched (gzip-compressed, as a plain static
// server sends it as it is) and compiled once per page.
import { gunzip } from './data_files.js';

const decoder = new TextDecoder();
const factories = new Map();  // script name → Promise of the module factory
const compiled = new Map();   // script name → Promise of the WebAssembly.Module

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`nie udało się wczytać ${src}`));
    document.head.append(script);
  });
}

// program: 'cuspreport' or 'latsheet'; its factory is the global that the
// script of the same name defines (EXPORT_NAME).
function factoryOf(program) {
  if (!factories.has(program)) {
    const global = program === 'cuspreport' ? 'Cuspreport' : 'Latsheet';
    factories.set(program, loadScript(`${program}.js`).then(() => self[global]));
    compiled.set(program, gunzip(`${program}.wasm.gz`).then((bytes) => WebAssembly.compile(bytes)));
  }
  return Promise.all([factories.get(program), compiled.get(program)]);
}

// Starts fetching and compiling a program before its first run.
export function prepare(program) { return factoryOf(program).then(() => undefined); }

// A fresh instance of `program` with `files` in its file system (each
// { path: '/data/zoneinfo/Europe/Warsaw', bytes: Uint8Array }) and `env`
// in its environment ({ HOUSES_ZONEINFO: '/data/zoneinfo', … }). Standard
// input is empty and standard output and error are no terminals (a page
// has none; the programs ask on a terminal and write to a pipe): their
// bytes go to `output` and `error` (arrays), the exit status to `onExit`.
async function instanceOf(program,
                          { files = [], env = {}, dirs = [], cwd = null, output = [], error = [],
                            onExit = () => {} }) {
  const [factory, wasm] = await factoryOf(program);
  const collect = (bytes) => (byte) => { if (byte !== null) bytes.push(byte); };
  return factory({
    noInitialRun: true,
    stdin: () => null,
    stdout: collect(output),
    stderr: collect(error),
    onExit,
    instantiateWasm(imports, done) {
      WebAssembly.instantiate(wasm, imports).then((made) => done(made));
      return {};
    },
    preRun: [(module) => {
      Object.assign(module.ENV, env);
      // The files' bytes are shared by every instance, not copied (canOwn):
      // the programs only read their data files.
      const made = new Set();
      for (const { path, bytes } of files) {
        const dir = path.slice(0, path.lastIndexOf('/'));
        if (!made.has(dir)) {
          module.FS.mkdirTree(dir);
          made.add(dir);
        }
        module.FS.writeFile(path, bytes, { canOwn: true });
      }
      for (const dir of dirs) module.FS.mkdirTree(dir);
      if (cwd) {
        module.FS.mkdirTree(cwd);
        module.FS.chdir(cwd);
      }
    }],
  });
}

// An instance whose exported functions are called (ccall) rather than its
// main: it keeps what it opened between calls.
export function searchInstance(program, files, env) { return instanceOf(program, { files, env }); }

// One run of `program` with `args`, as instanceOf() takes `files` and `env`;
// `outputs` are the paths read back after the run (those the program did
// not write are left out), and with `cwd` the files it wrote in its current
// directory as well. Resolves to { status, stdout, stderr,
// files: Map(path → Uint8Array) }.
export async function runProgram(program, args,
                                 { files = [], env = {}, outputs = [], cwd = null } = {}) {
  const stdout = [], stderr = [];
  let status = null;
  const instance = await instanceOf(program, {
    files, env, cwd, output: stdout, error: stderr,
    dirs: outputs.map((path) => path.slice(0, path.lastIndexOf('/'))),
    onExit: (code) => { status = code; },
  });
  const returned = instance.callMain(args);
  if (status === null) status = returned;
  const written = new Map();
  const read = cwd ? [...outputs, ...instance.FS.readdir(cwd)
    .filter((name) => name !== '.' && name !== '..').map((name) => `${cwd}/${name}`)] : outputs;
  for (const path of read) {
    try {
      written.set(path, instance.FS.readFile(path));
    } catch (error) {
      // not written: the run failed, and its message says why
    }
  }
  return {
    status,
    stdout: decoder.decode(new Uint8Array(stdout)),
    stderr: decoder.decode(new Uint8Array(stderr)),
    files: written,
  };
}

// A run's messages as a page shows them: without the program's name at
// the start of each ("cuspreport: opcja --date: …") and without the
// reminder of its usage, which speaks of a command line.
export function messagesOf(program, stderr) {
  return stderr.split('\n')
    .filter((line) => line !== '' && !line.startsWith(`Użycie: ${program}`))
    .map((line) => line.startsWith(`${program}: `) ? line.slice(program.length + 2) : line)
    .join('\n');
}
