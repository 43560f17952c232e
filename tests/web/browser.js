// The page served as a user gets it and opened in headless Chromium, driven
// over the DevTools protocol (chrome-remote-interface): Python's static
// server on a free port of 127.0.0.1, a browser with a profile of its own,
// and every request the page makes recorded.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const CDP = require('chrome-remote-interface');

// The first line of `stream` that `pattern` matches, as its match.
function lineMatching(stream, pattern, what, timeoutMs = 30000) {
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => reject(new Error(`${what}: nothing after ${timeoutMs} ms:\n${seen}`)),
                             timeoutMs);
    stream.on('data', (chunk) => {
      seen += chunk;
      const found = pattern.exec(seen);
      if (found) {
        clearTimeout(timer);
        resolve(found);
      }
    });
  });
}

// Serves `dir` and opens a browser on it: { origin, page, requests,
// bytesTransferred, close }. `page` is the protocol's client of one tab;
// `requests` the URLs it and its workers asked for since start,
// `bytesTransferred()` what they have brought over the network so far.
async function openBrowser(dir, { chromium = '/usr/bin/chromium' } = {}) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                                   '--directory', dir], { stdio: ['ignore', 'pipe', 'pipe'] });
  const [, port] = await lineMatching(server.stdout, /port (\d+)/, 'http.server');
  const origin = `http://127.0.0.1:${port}`;

  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'houses-web-'));
  const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--no-default-browser-check',
                 '--disable-extensions', '--disable-background-networking', '--disable-sync',
                 '--disable-component-update', '--disable-default-apps', '--metrics-recording-only',
                 '--remote-debugging-port=0', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const browser = spawn(chromium, [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  const [, devtoolsPort] = await lineMatching(browser.stderr, /DevTools listening on ws:\/\/[^:]+:(\d+)\//,
                                              'chromium');
  const page = await CDP({ port: Number(devtoolsPort) });
  // Every request of the page and of its workers, and the bytes each
  // brought over the network (headers and the body as sent).
  const requests = [];
  const transferred = new Map();
  page.on('event', ({ method, params, sessionId }) => {
    if (method === 'Network.requestWillBeSent') requests.push(params.request.url);
    if (method === 'Network.loadingFinished') {
      transferred.set(`${sessionId ?? ''} ${params.requestId}`, params.encodedDataLength);
    }
  });
  await Promise.all([page.Network.enable(), page.Page.enable(), page.Runtime.enable()]);
  // The page's service worker is attached as well, its requests recorded too.
  page.on('Target.attachedToTarget', ({ sessionId }) => {
    page.send('Network.enable', {}, sessionId).catch(() => {});
  });
  await page.Target.setAutoAttach({ autoAttach: true, waitForDebuggerOnStart: false, flatten: true });
  const bytesTransferred = () => [...transferred.values()].reduce((sum, n) => sum + n, 0);

  async function close() {
    const exited = new Promise((resolve) => browser.once('exit', resolve));
    await page.Browser.close().catch(() => browser.kill());
    await page.close().catch(() => {});
    server.kill();
    await exited;
    // Its helpers may still be writing the profile for a moment.
    for (let attempt = 0; attempt < 20 && fs.existsSync(profile); ++attempt) {
      try {
        fs.rmSync(profile, { recursive: true, force: true });
      } catch (error) {
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
  }
  return { origin, page, requests, bytesTransferred, close };
}

// The value of `expression` in the page (awaited, by value).
async function evaluate(page, expression) {
  const { result, exceptionDetails } =
    await page.Runtime.evaluate({ expression, awaitPromise: true, returnByValue: true });
  if (exceptionDetails) {
    throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  }
  return result.value;
}

// Waits until the page's body has a data-state among `states`.
async function waitForState(page, states, timeoutMs = 60000) {
  const start = Date.now();
  for (;;) {
    const state = await evaluate(page, 'document.body ? document.body.dataset.state : undefined');
    if (states.includes(state)) return state;
    if (Date.now() - start > timeoutMs) throw new Error(`page state ${state} after ${timeoutMs} ms`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Opens `url` and waits for the chart (or its refusal).
async function openChart(page, url) {
  const loaded = page.Page.loadEventFired();
  await page.Page.navigate({ url });
  await loaded;
  return waitForState(page, ['done', 'error', 'incomplete']);
}

// A PNG of the whole page as a screen `width` CSS pixels wide shows it
// (`mobile`: a phone's, scaled by `scale`).
async function screenshot(page, file, { width, height, mobile = false, scale = 1 }) {
  await page.Emulation.setDeviceMetricsOverride({ width, height, deviceScaleFactor: scale, mobile });
  await new Promise((resolve) => setTimeout(resolve, 300));
  const { contentSize } = await page.Page.getLayoutMetrics();
  const { data } = await page.Page.captureScreenshot({
    format: 'png', captureBeyondViewport: true,
    clip: { x: 0, y: 0, width, height: Math.min(Math.ceil(contentSize.height), 6000), scale: 1 },
  });
  fs.writeFileSync(file, Buffer.from(data, 'base64'));
}

module.exports = { openBrowser, evaluate, waitForState, openChart, screenshot };
