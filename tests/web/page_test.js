// The web page in a real browser (headless Chromium over the DevTools
// protocol), served by Python's static server as `scripts/run web` serves
// it: every golden birth gives the golden report and the native program's
// JSON byte for byte, the downloads are the program's bytes, a place typed
// and chosen gives the native --place chart, a wrong value the program's
// Polish message and no chart, the page asks nothing of another origin and
// works offline once visited, the table page writes latsheet's table.
//   node --test-reporter=tap page_test.js --site build/wasm/web
//        --cuspreport NATIVE --latsheet NATIVE --golden tests/golden [--screenshots DIR]
// (--test-name-pattern picks some of the tests; each run has a browser of
// its own.)
'use strict';

const assert = require('assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test, before, after } = require('node:test');
const { openBrowser, evaluate, waitForState, openChart, screenshot } = require('./browser.js');

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].slice(2)] = process.argv[i + 1];
for (const needed of ['site', 'cuspreport', 'latsheet', 'golden']) {
  if (!options[needed]) throw new Error(`page_test.js: --${needed} missing`);
}

// The native program's output for `args` (its standard output: the chart
// is asked for with -o -).
function native(program, args) {
  return execFileSync(options[program], args, {
    encoding: 'utf8', env: { ...process.env, LC_ALL: 'C.UTF-8' }, maxBuffer: 1 << 26,
  });
}
const golden = (name) => fs.readFileSync(path.join(options.golden, name), 'latin1');

let browser, page, origin;
let ran = 0;  // tests run: a name pattern that picks none fails the run
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'houses-web-downloads-'));

before(async () => {
  ({ page, origin, ...browser } = await openBrowser(options.site));
  browser.page = page;
  await page.Browser.setDownloadBehavior({ behavior: 'allow', downloadPath: downloads,
                                           eventsEnabled: true });
});
// Whatever a test did, the page asked nothing of another origin (its
// service worker included).
after(async () => {
  await browser.close();
  fs.rmSync(downloads, { recursive: true, force: true });
  const foreign = browser.requests.filter((url) => !url.startsWith(origin + '/') &&
                                                   !/^(data|blob):/.test(url));
  assert.deepEqual(foreign, [], 'requests outside the origin');
  assert.ok(ran > 0, 'no test ran');
  assert.ok(browser.requests.some((url) => url.startsWith(origin + '/')), 'no request recorded');
});

// Fails with the first difference and its surroundings, not both texts whole.
function sameText(actual, expected, what) {
  if (actual === expected) return;
  if (typeof actual !== 'string') assert.fail(`${what}: ${actual} instead of a text`);
  let at = 0;
  while (at < actual.length && actual[at] === expected[at]) ++at;
  const around = (t) => JSON.stringify(t.slice(Math.max(0, at - 60), at + 60));
  assert.fail(`${what}: differs at character ${at} of ${expected.length} ` +
              `(${actual.length} on the page):\n  page:   ${around(actual)}\n  wanted: ${around(expected)}`);
}

const text = (selector) => evaluate(page, `document.querySelector(${JSON.stringify(selector)})?.textContent ?? null`);

// The births of the golden reports: the page's query, the same options for
// the native program, the golden report. The dialog of reasked_groups.txt
// writes the dates it asked again into its report, which no command line
// can: its report is compared with the native program's instead.
const kBirths = [
  { golden: 'warsaw_1990.dwady.txt',
    query: 'date=1990-05-15&time=14:30&zone=1&summer=yes&lon=21:0E&lat=52:13.75N',
    args: ['--date', '1990-05-15', '--time', '14:30', '--zone', '1', '--summer', 'yes',
           '--lon', '21:0E', '--lat', '52:13.75N'] },
  { golden: 'buenos_aires_1985.dwady.txt',
    query: 'date=1985-07-09&time=08:00&zone=-3&summer=nie&lon=58:23W&lat=34:36S',
    args: ['--date', '1985-07-09', '--time', '08:00', '--zone', '-3', '--summer', 'nie',
           '--lon', '58:23W', '--lat', '34:36S'] },
  { golden: 'equator_2000.dwady.txt',
    query: 'date=2000-01-01&time=12:00&zone=0&summer=no&lon=0:0E&lat=0:0N',
    args: ['--date', '2000-01-01', '--time', '12:00', '--zone', '0', '--summer', 'no',
           '--lon', '0:0E', '--lat', '0:0N'] },
  { golden: 'polar_1965.dwady.txt',
    query: 'date=1965-03-07&time=09:05:30.25&zone=1&summer=no&lon=18:57E&lat=69:39N',
    args: ['--date', '1965-03-07', '--time', '09:05:30.25', '--zone', '1', '--summer', 'no',
           '--lon', '18:57E', '--lat', '69:39N'] },
  { golden: null,
    query: 'date=1982-06-21&time=23:59:59.5&zone=2&summer=no&lon=75:0W&lat=40:42N',
    args: ['--date', '1982-06-21', '--time', '23:59:59.5', '--zone', '2', '--summer', 'no',
           '--lon', '75:0W', '--lat', '40:42N'] },
];

// The page's chart for `query` against the native program's for `args`:
// the report, the JSON hook, and the wheel's presence.
async function expectChart(query, args, report) {
  assert.equal(await openChart(page, `${origin}/?${query}`), 'done', query);
  sameText(await text('#report'), report ?? native('cuspreport', [...args, '-o', '-']),
           `${query}: #report`);
  sameText(await text('#chart-json') + '\n',
           native('cuspreport', [...args, '--format', 'json', '-o', '-']), `${query}: #chart-json`);
  assert.equal(await evaluate(page, `document.querySelectorAll('#wheel > svg').length`), 1);
  assert.equal(await text('#message'), '', query);
}

test('every golden birth: the golden report and the native JSON, byte for byte', async () => {
  ++ran;
  for (const birth of kBirths) {
    await expectChart(birth.query, birth.args, birth.golden && golden(birth.golden));
  }
});

test('with the planets: the report, the planets, their aspects and windows as the program has them',
     async () => {
  ++ran;
  // The birth of the golden planets section (tests/e2e/chart_arguments.h):
  // the report with the planets is the report without them, then that
  // section.
  const query = 'date=1990-05-17&time=13:45&zone=1&summer=yes&lon=21E01&lat=52N14';
  const args = ['--date', '1990-05-17', '--time', '13:45', '--zone', '1', '--summer', 'yes',
                '--lon', '21E01', '--lat', '52N14'];
  const withPlanets = native('cuspreport', [...args, '-o', '-']) + golden('warsaw_1990.planets.txt');
  // "planets" alone and "planets=1" are the flag; "planets=0" leaves it off.
  for (const flag of ['planets', 'planets=1']) {
    await expectChart(`${query}&${flag}`, [...args, '--planets'], withPlanets);
  }
  await expectChart(`${query}&planets=0`, args);
  for (const birth of kBirths.slice(1)) {
    await expectChart(`${birth.query}&planets=1&uncertainty=5`,
                      [...birth.args, '--planets', '--uncertainty', '5']);
  }
  const json = JSON.parse(await text('#chart-json'));
  assert.ok(json.planets.length >= 10 && json.aspects.length > 0 && json.angles_windows);
  const summary = await text('#summary');
  assert.match(summary, /Okna czasu urodzenia/);
  assert.match(summary, /Aspekty:/);
});

test('the downloads are the program\'s files', async () => {
  ++ran;
  const warsaw = kBirths[0];
  const args = [...warsaw.args, '--planets', '--name', 'Jan Kowalski'];
  assert.equal(await openChart(page, `${origin}/?name=Jan+Kowalski&${warsaw.query}&planets=1`), 'done');
  const cases = [
    ['text', 'dwady.txt', native('cuspreport', [...args, '-o', '-'])],
    ['json', 'Jan_Kowalski.json', native('cuspreport', [...args, '--format', 'json', '-o', '-'])],
    ['csv', 'Jan_Kowalski.csv', native('cuspreport', [...args, '--format', 'csv', '-o', '-'])],
    ['svg', 'Jan_Kowalski.svg', native('cuspreport', [...args, '--format', 'svg', '-o', '-'])],
  ];
  for (const [format, name, expected] of cases) {
    await evaluate(page, `document.querySelector('[data-download=${format}]').click()`);
    const file = path.join(downloads, name);
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
    sameText(fs.readFileSync(file, 'utf8'), expected, name);
  }
  await evaluate(page, `document.querySelector('[data-download=png]').click()`);
  const png = path.join(downloads, 'Jan_Kowalski.png');
  for (let i = 0; i < 200 && !fs.existsSync(png); ++i) await new Promise((r) => setTimeout(r, 50));
  const bytes = fs.readFileSync(png);
  assert.equal(bytes.subarray(1, 4).toString(), 'PNG');
  assert.equal(bytes.readUInt32BE(16), 2100);  // the width in its header
});

test('a place typed and chosen from the list gives the native --place chart', async () => {
  ++ran;
  assert.equal(await openChart(page, `${origin}/?date=1990-05-15&time=14:30`), 'incomplete');
  await evaluate(page, `document.getElementById('place').focus()`);
  await page.Input.insertText({ text: 'krak' });
  const start = Date.now();
  while (!(await evaluate(page, `document.querySelectorAll('#place-list [role=option]').length > 0`))) {
    assert.ok(Date.now() - start < 30000, 'no list of places');
    await new Promise((r) => setTimeout(r, 50));
  }
  const first = await text('#place-list [role=option]');
  assert.match(first, /^Kraków, małopolskie, Polska — \d+ mieszk\./);
  assert.equal(await evaluate(page, `document.getElementById('place').getAttribute('aria-expanded')`),
               'true');
  for (const key of ['ArrowDown', 'Enter']) {
    await page.Input.dispatchKeyEvent({ type: 'keyDown', key, code: key,
                                        windowsVirtualKeyCode: key === 'Enter' ? 13 : 40 });
    await page.Input.dispatchKeyEvent({ type: 'keyUp', key, code: key });
  }
  await waitForState(page, ['done', 'error']);
  const args = ['--date', '1990-05-15', '--time', '14:30', '--place', 'Kraków'];
  sameText(await text('#report'), native('cuspreport', [...args, '-o', '-']), '#report');
  sameText(await text('#chart-json') + '\n',
           native('cuspreport', [...args, '--format', 'json', '-o', '-']), '#chart-json');
  assert.equal(await evaluate(page, 'location.search'),
               '?date=1990-05-15&time=14%3A30&place=Krak%C3%B3w');
  // A name several places share is listed by the program, not guessed.
  assert.equal(await openChart(page, `${origin}/?date=1990-05-15&time=14:30&place=Osiek`), 'error');
  assert.match(await text('#message'), /pasuje do kilku miejscowości/);
});

// The program's message for `args`, as the page shows it: without the
// program's name and the reminder of its command line.
function nativeMessage(args) {
  try {
    native('cuspreport', [...args, '-o', '-']);
  } catch (failed) {
    return failed.stderr.toString().split('\n')
      .filter((line) => line !== '' && !line.startsWith('Użycie:'))
      .map((line) => line.replace(/^cuspreport: /, '')).join('\n');
  }
  throw new Error(`${args.join(' ')} did not fail`);
}

test('a wrong input shows the Polish message and no chart', async () => {
  ++ran;
  const cases = [
    ['date=1990-02-30&time=14:30&zone=1&summer=no&lon=21E00&lat=52N13',
     ['--date', '1990-02-30', '--time', '14:30', '--zone', '1', '--summer', 'no', '--lon', '21E00',
      '--lat', '52N13']],
    ['date=1990-05-15&time=25:30&place=Warszawa',
     ['--date', '1990-05-15', '--time', '25:30', '--place', 'Warszawa']],
    ['date=1990-05-15&time=14:30&zone=1&lon=21E00&lat=52N13',
     ['--date', '1990-05-15', '--time', '14:30', '--zone', '1', '--lon', '21E00', '--lat', '52N13']],
    ['date=1990-05-15&time=14:30&place=Xyzzyqq', ['--date', '1990-05-15', '--time', '14:30',
                                                  '--place', 'Xyzzyqq']],
    ['date=1990-05-15&time=14:30&place=Warszawa&colour=red',
     ['--date', '1990-05-15', '--time', '14:30', '--place', 'Warszawa', '--colour', 'red']],
  ];
  // A valid chart first: a wrong input afterwards must take it away.
  await expectChart(kBirths[0].query, kBirths[0].args, golden('warsaw_1990.dwady.txt'));
  for (const [query, args] of cases) {
    assert.equal(await openChart(page, `${origin}/?${query}`), 'error', query);
    assert.equal(await text('#message'), nativeMessage(args), query);
    assert.equal(await text('#chart-json'), null, query);
    assert.equal(await text('#report'), '', query);
    assert.equal(await evaluate(page, `document.getElementById('results').hidden`), true, query);
    // The field the message names is marked, for the eye and for a screen reader.
    const named = /--([a-z]+)/.exec(await text('#message'))[1];
    assert.equal(await evaluate(page, `[...document.querySelectorAll('[aria-invalid=true]')]
                                         .map((field) => field.id).join()`),
                 ['date', 'time', 'summer', 'place'].includes(named) ? named : '', query);
  }
  // What the page decides itself: the output and the format are its own.
  for (const query of ['date=1990-05-15&time=14:30&place=Warszawa&output=x.txt',
                       'date=1990-05-15&time=14:30&place=Warszawa&planets=tak']) {
    assert.equal(await openChart(page, `${origin}/?${query}`), 'error', query);
    assert.match(await text('#message'), /^parametr „(output|planets)”/, query);
    assert.equal(await text('#chart-json'), null, query);
  }
});

test('the table page writes latsheet\'s table', async () => {
  ++ran;
  for (const [query, args] of [['lat=50:56:2&format=csv', ['--lat', '50:56:2', '--format', 'csv']],
                               ['lat=-10:10:5&ramc=350:10&year=1900',
                                ['--lat', '-10:10:5', '--ramc', '350:10', '--year', '1900']]]) {
    assert.equal(await openChart(page, `${origin}/tablica.html?${query}`), 'done', query);
    sameText(await text('#table-text'), native('latsheet', [...args, '-o', '-']), query);
  }
  assert.equal(await openChart(page, `${origin}/tablica.html?lat=10:100`), 'error');
  assert.match(await text('#message'), /--lat/);
});

test('screenshots of the desktop and the phone layout', { skip: !options.screenshots }, async () => {
  ++ran;
  fs.mkdirSync(options.screenshots, { recursive: true });
  const query = 'name=Warszawa+1990&date=1990-05-17&time=13:45&place=Warszawa&planets=1&uncertainty=5';
  for (const [name, width, height, mobile, scale] of [['desktop', 1280, 900, false, 1],
                                                      ['phone', 390, 844, true, 2]]) {
    await page.Emulation.setDeviceMetricsOverride({ width, height, deviceScaleFactor: scale, mobile });
    assert.equal(await openChart(page, `${origin}/?${query}`), 'done');
    // One column on a phone: the wheel and the summary one above the other.
    const columns = await evaluate(page,
      `getComputedStyle(document.querySelector('.chart-columns')).gridTemplateColumns.split(' ').length`);
    assert.equal(columns, mobile ? 1 : 2, name);
    assert.equal(await evaluate(page, 'document.documentElement.scrollWidth <= innerWidth'), true,
                 `${name}: nothing wider than the screen`);
    await screenshot(page, path.join(options.screenshots, `${name}.png`), { width, height, mobile, scale });
    // For a screen reader: every field labelled, the wheel an image with a
    // name and a description, the results and messages announced.
    assert.equal(await evaluate(page, `[...document.querySelectorAll('input, select')]
                                         .filter((field) => field.labels.length === 0)
                                         .map((field) => field.id).join()`), '');
    const wheel = await evaluate(page, `(() => { const wheel = document.getElementById('wheel');
      return wheel.getAttribute('role') + ' ' + Boolean(wheel.getAttribute('aria-label')) + ' ' +
             document.getElementById(wheel.getAttribute('aria-describedby')).textContent.length; })()`);
    assert.equal(wheel.replace(/\d{3,}$/, 'long'), 'img true long');
    assert.equal(await evaluate(page, `document.getElementById('status').getAttribute('role') + ' ' +
                                       document.getElementById('message').getAttribute('role')`),
                 'status alert');
  }
  await page.Emulation.clearDeviceMetricsOverride();
});

test('the first view: under 1.5 MB, the atlas only at the first search', async () => {
  ++ran;
  assert.equal(await openChart(page, `${origin}/`), 'incomplete');
  // What the page fetches by itself once shown: the program ahead of the
  // first chart, the service worker's copies (the zone files among them).
  await evaluate(page, `navigator.serviceWorker.ready.then(() => true)`);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const firstView = browser.bytesTransferred();
  assert.ok(firstView < 1.5e6, `${firstView} bytes`);
  assert.ok(browser.requests.some((url) => url.endsWith('/cuspreport.wasm.gz')));
  assert.ok(!browser.requests.some((url) => url.includes('houses_atlas')), 'the atlas fetched');
  console.log(`first view: ${firstView} bytes`);
  // The first search fetches it.
  await evaluate(page, `document.getElementById('place').focus()`);
  await page.Input.insertText({ text: 'Wa' });
  const start = Date.now();
  while (!browser.requests.some((url) => url.endsWith('/houses_atlas.bin.gz'))) {
    assert.ok(Date.now() - start < 10000, 'no atlas at the first search');
    await new Promise((r) => setTimeout(r, 50));
  }
});

test('offline: once visited, the page works from its service worker\'s cache', async () => {
  ++ran;
  const query = 'date=1990-05-15&time=14:30&place=Warszawa&planets';
  const args = ['--date', '1990-05-15', '--time', '14:30', '--place', 'Warszawa', '--planets'];
  // The first visit installs the worker; the page is its own from then on,
  // and a second visit fetches through it what the first fetched before.
  assert.equal(await openChart(page, `${origin}/?${query}`), 'done');
  const start = Date.now();
  while (!(await evaluate(page, `navigator.serviceWorker.controller !== null`))) {
    assert.ok(Date.now() - start < 20000, 'no service worker took over the page');
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.equal(await openChart(page, `${origin}/?${query}`), 'done');
  await page.Network.emulateNetworkConditions({ offline: true, latency: 0, downloadThroughput: -1,
                                                uploadThroughput: -1 });
  try {
    for (const url of [`${origin}/?${query}`, `${origin}/?${query}&uncertainty=5`]) {
      assert.equal(await openChart(page, url), 'done', url);
      sameText(await text('#chart-json') + '\n',
               native('cuspreport', [...args, ...(url.endsWith('=5') ? ['--uncertainty', '5'] : []),
                                     '--format', 'json', '-o', '-']), `offline ${url}`);
    }
  } finally {
    await page.Network.emulateNetworkConditions({ offline: false, latency: 0,
                                                  downloadThroughput: -1, uploadThroughput: -1 });
  }
});
