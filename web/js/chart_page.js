// The chart page: the form and the address hold the same options; every
// complete set of them runs cuspreport itself (compiled to WebAssembly) once
// per output it shows — the report, JSON, CSV and the wheel — so that each
// is the program's own bytes.
import { argumentsOfQuery, isComplete, kChartOptions, isFlag, queryOfValues, valuesOfQuery }
  from './query.js';
import { atlasFiles, kDataEnvironment, zoneFiles } from './data_files.js';
import { messagesOf, prepare, runProgram } from './program_run.js';
import { attachPlaceSearch } from './place_box.js';
import { download, downloadPng } from './downloads.js';

const form = document.getElementById('birth');
const statusLine = document.getElementById('status');
const messageBox = document.getElementById('message');
const results = document.getElementById('results');

// The outputs a chart shows, each from a run of its own; CSV is made when it
// is downloaded.
const kOutputs = [
  { format: 'text', path: '/out/dwady.txt', summary: true },
  { format: 'json', path: '/out/karta.json' },
  { format: 'svg', path: '/out/karta.svg' },
];

// One run of the chart's options for `format`: { run, bytes } (bytes null
// when the program failed).
async function chartOutput(args, format, path, files, withSummary = false) {
  const run = await runProgram('cuspreport',
                               [...args, '--format', format, '-o', path, ...(withSummary ? [] : ['-q'])],
                               { files, env: kDataEnvironment, outputs: [path] });
  return { run, bytes: run.status === 0 ? run.files.get(path) ?? null : null };
}

// The chart on the page: { outputs: Map(format → Uint8Array), name, args, files }.
let shown = null;
let computing = 0;      // the number of the latest computation; older ones are dropped

function formValues() {
  const values = {};
  for (const key of kChartOptions) {
    const input = form.elements[key];
    if (!input) continue;
    values[key] = isFlag(key) ? input.checked : input.value;
  }
  const place = form.elements.place;
  if (place.dataset.picked && place.value === place.dataset.shown) values.place = place.dataset.picked;
  return values;
}

function fillForm(values) {
  for (const key of kChartOptions) {
    const input = form.elements[key];
    if (!input) continue;
    if (isFlag(key)) {
      input.checked = values[key] === true;
      continue;
    }
    const value = values[key] ?? '';
    // A select keeps a value of the query that it has no option for
    // ("summer=yes"), so that the form gives the program the same words.
    if (input.tagName === 'SELECT' && ![...input.options].some((o) => o.value === value)) {
      input.append(new Option(value, value));
    }
    input.value = value;
  }
}

// The message (the program's, or the page's own), and the fields whose
// options it names marked as wrong ("opcja --date: …" marks the date).
function showMessage(text, isError = false) {
  messageBox.textContent = text;
  messageBox.hidden = text === '';
  const named = isError ? new Set([...text.matchAll(/--([a-z][a-z-]*)/g)].map((m) => m[1])) : new Set();
  for (const key of kChartOptions) {
    const input = form.elements[key];
    if (!input) continue;
    if (named.has(key)) {
      input.setAttribute('aria-invalid', 'true');
      input.setAttribute('aria-errormessage', 'message');
    } else {
      input.removeAttribute('aria-invalid');
      input.removeAttribute('aria-errormessage');
    }
  }
}

function clearChart() {
  shown = null;
  results.hidden = true;
  document.getElementById('report').textContent = '';
  document.getElementById('summary').textContent = '';
  document.getElementById('wheel').replaceChildren();
  document.getElementById('chart-json')?.remove();
}

const decoder = new TextDecoder();

async function dataFor(args) {
  const files = [...await zoneFiles()];
  if (args.includes('--place')) {
    statusLine.textContent = 'Wczytywanie atlasu miejscowości…';
    files.push(...await atlasFiles());
  }
  return files;
}

function showChart(outputs, summary, notes) {
  const report = decoder.decode(outputs.get('text'));
  document.getElementById('report').textContent = report;
  document.getElementById('summary').textContent = summary;
  const json = document.createElement('script');
  json.type = 'application/json';
  json.id = 'chart-json';
  // The JSON as the program wrote it, but without its last line break, as
  // the hook holds exactly one chart; "</" cannot end the element early.
  json.textContent = decoder.decode(outputs.get('json')).replace(/\n$/, '').replaceAll('</', '<\\/');
  document.getElementById('chart-json')?.remove();
  document.body.append(json);
  const svg = new DOMParser()
    .parseFromString(decoder.decode(outputs.get('svg')), 'image/svg+xml').documentElement;
  svg.removeAttribute('width');
  svg.removeAttribute('height');
  svg.setAttribute('aria-hidden', 'true');
  document.getElementById('wheel').replaceChildren(svg);
  document.getElementById('wheel-caption').textContent =
    svg.querySelector('title')?.textContent ?? '';
  results.hidden = false;
  showMessage(notes);
}

// The place box shows the name of the place the chart is for, whatever
// text named it ("3090759", "Osiek, świętokrzyskie"); that text stays what
// the address gives the program.
function showPlaceName(args) {
  const given = args[args.indexOf('--place') + 1];
  const input = form.elements.place;
  if (!args.includes('--place') || input.value.trim() !== given.trim()) return;
  const place = JSON.parse(document.getElementById('chart-json').textContent).place;
  if (!place) return;
  input.value = place.name;
  input.dataset.shown = place.name;
  input.dataset.picked = given;
}

async function compute(search) {
  const number = ++computing;
  const parsed = argumentsOfQuery(search);
  if (parsed.error) {
    clearChart();
    showMessage(parsed.error, true);
    document.body.dataset.state = 'error';
    return;
  }
  document.body.dataset.state = 'computing';
  statusLine.textContent = 'Liczenie…';
  try {
    const files = await dataFor(parsed.args);
    if (number !== computing) return;
    const outputs = new Map();
    let summary = '', notes = '';
    for (const { format, path, summary: withSummary } of kOutputs) {
      const { run, bytes } = await chartOutput(parsed.args, format, path, files, withSummary);
      if (number !== computing) return;
      if (bytes === null) {
        clearChart();
        showMessage(messagesOf('cuspreport', run.stderr) || `błąd programu (kod ${run.status})`,
                    true);
        statusLine.textContent = '';
        document.body.dataset.state = 'error';
        return;
      }
      outputs.set(format, bytes);
      if (withSummary) {
        summary = run.stdout.replace(/^Zapisano plik .*\n/m, '');
        notes = messagesOf('cuspreport', run.stderr);
      }
    }
    const name = form.elements.name.value.trim();
    shown = { outputs, name, args: parsed.args, files };
    showChart(outputs, summary, notes);
    showPlaceName(parsed.args);
    statusLine.textContent = 'Karta gotowa.';
    document.body.dataset.state = 'done';
  } catch (error) {
    if (number !== computing) return;
    clearChart();
    showMessage(`Nie udało się policzyć karty: ${error.message}`, true);
    statusLine.textContent = '';
    document.body.dataset.state = 'error';
  }
}

// The form's values into the address, then the chart (or what it lacks).
function update() {
  const values = formValues();
  const query = queryOfValues(values);
  history.replaceState(null, '', query === '' ? location.pathname : '?' + query);
  if (!isComplete(values)) {
    computing++;
    clearChart();
    showMessage('');
    statusLine.textContent =
      'Podaj datę, godzinę i miejscowość (albo strefę, długość i szerokość).';
    document.body.dataset.state = 'incomplete';
    return;
  }
  compute(query);
}

let pending = null;
function updateSoon() {
  clearTimeout(pending);
  pending = setTimeout(update, 350);
}

form.addEventListener('input', (event) => {
  if (event.target.id === 'place') return;  // the search box has its own timing
  updateSoon();
});
form.addEventListener('change', updateSoon);
form.addEventListener('submit', (event) => {
  event.preventDefault();
  clearTimeout(pending);
  update();
});

attachPlaceSearch(form.elements.place, {
  statusLine,
  onPicked: () => { clearTimeout(pending); update(); },
});

function fileName(extension) {
  const base = shown?.name ? shown.name.replace(/[^\p{L}\p{N}_-]+/gu, '_') : 'karta';
  return `${base}.${extension}`;
}

document.querySelector('.downloads').addEventListener('click', async (event) => {
  const button = event.target.closest('button');
  if (!button || !shown) return;
  if (button.id === 'copy-link') {
    await navigator.clipboard?.writeText(location.href).catch(() => {});
    statusLine.textContent = 'Link do karty skopiowany.';
    return;
  }
  const format = button.dataset.download;
  const types = { text: 'text/plain', json: 'application/json', csv: 'text/csv',
                  svg: 'image/svg+xml' };
  if (format === 'csv' && !shown.outputs.has('csv')) {
    const chart = shown;
    const { bytes } = await chartOutput(chart.args, 'csv', '/out/karta.csv', chart.files);
    if (bytes) chart.outputs.set('csv', bytes);
  }
  if (format === 'text') download(shown.outputs.get('text'), 'dwady.txt', types.text);
  else if (format === 'png') await downloadPng(shown.outputs.get('svg'), fileName('png'));
  else download(shown.outputs.get(format), fileName(format), types[format]);
});

// A page opened with a query: the form shows it, and a complete one is
// computed at once.
const initial = valuesOfQuery(location.search);
fillForm(initial);
prepare('cuspreport').catch(() => {});
if (location.search.length > 1) {
  if (isComplete(initial) || argumentsOfQuery(location.search).error) {
    // A chart opened from a link: on a phone the form would hide it.
    compute(location.search).then(() => {
      if (innerWidth < 600 && !results.hidden) results.scrollIntoView();
    });
  } else {
    update();
  }
} else {
  statusLine.textContent = 'Podaj datę, godzinę i miejscowość (albo strefę, długość i szerokość).';
  document.body.dataset.state = 'incomplete';
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
