// The table page: latsheet itself (compiled to WebAssembly, one thread)
// writes the table in its own format and under its own file name; the page
// shows it and offers it for download. The options live in the address as
// the program's long option names (?lat=50:56:2&format=csv).
import { messagesOf, prepare, runProgram } from './program_run.js';
import { download } from './downloads.js';

const form = document.getElementById('table');
const statusLine = document.getElementById('status');
const messageBox = document.getElementById('message');
const results = document.getElementById('results');
const kOptions = ['lat', 'ramc', 'year', 'obliquity', 'format'];
const kShownAtMost = 400000;  // characters shown on the page; the download has all
let table = null;  // { name, bytes }

function argumentsOf(query) {
  const args = [];
  for (const key of kOptions) {
    const value = query.get(key);
    if (value !== null && value !== '') args.push('--' + key, value);
  }
  return args;
}

async function compute() {
  const query = new URLSearchParams();
  for (const key of kOptions) {
    const value = form.elements[key].value.trim();
    if (value !== '') query.set(key, value);
  }
  history.replaceState(null, '', query.size === 0 ? location.pathname : '?' + query);
  statusLine.textContent = 'Liczenie tablicy…';
  messageBox.hidden = true;
  results.hidden = true;
  document.body.dataset.state = 'computing';
  const run = await runProgram('latsheet', argumentsOf(query), { cwd: '/out' });
  const written = [...run.files].find(([path]) => path.startsWith('/out/'));
  if (run.status !== 0 || !written) {
    messageBox.textContent = messagesOf('latsheet', run.stderr);
    messageBox.hidden = false;
    statusLine.textContent = '';
    document.body.dataset.state = 'error';
    return;
  }
  const [path, bytes] = written;
  table = { name: path.slice('/out/'.length), bytes };
  const text = new TextDecoder().decode(bytes);
  document.getElementById('table-text').textContent = text.length > kShownAtMost
    ? text.slice(0, kShownAtMost) + '\n…' : text;
  document.getElementById('download').textContent = `Pobierz ${table.name}`;
  results.hidden = false;
  statusLine.textContent = `Tablica gotowa: ${table.name}, ${bytes.length} bajtów.`;
  document.body.dataset.state = 'done';
}

form.addEventListener('submit', (event) => {
  event.preventDefault();
  compute();
});
document.getElementById('download').addEventListener('click', () => {
  if (table) download(table.bytes, table.name, 'text/plain');
});

const initial = new URLSearchParams(location.search);
for (const key of kOptions) form.elements[key].value = initial.get(key) ?? '';
prepare('latsheet').catch(() => {});
if (location.search.length > 1) compute();
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
