#!/usr/bin/env node
// Plays the web build the way a phone would: Debian's chromium, headless, with a phone's viewport
// and touch input (DevTools protocol touch events), the page served by python3's http.server.
// It reaches the home screen, starts level 1, aims and throws with a finger, screenshots each
// step, and loads the page a second time in the same browser profile to see the progress kept.
//
//   tools/web/browser-check.js [--site build-web/site] [--out /tmp/puffy-pop-web-check] [--chromium PATH]
//                              [--no-web-locks]
// Needs: `npm install --prefix tools/web` once (playwright-core, the driver) and chromium.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const root = path.resolve(__dirname, '..', '..');
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const site = path.resolve(option('--site', path.join(root, 'build-web', 'site')));
const out = path.resolve(option('--out', path.join(os.tmpdir(), 'puffy-pop-web-check')));
// The browser: --chromium PATH, else $CHROMIUM, else the first chromium on PATH.
function findChromium() {
  const given = option('--chromium', process.env.CHROMIUM || '');
  if (given) return given;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser'])
      if (dir && fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium on PATH (Debian: apt-get install chromium), or give --chromium PATH');
}
const chromePath = findChromium();
// --no-web-locks: play as a page without Web Locks (plain http from another machine) would.
const noWebLocks = args.includes('--no-web-locks');
const SAVE_DIR = '/libsdl/BubbleStudio/BubbleShooter';

// A phone held upright (CSS pixels), as a mid-size Android phone reports itself.
const PHONE = { width: 393, height: 851, scale: 2 };
const GAME = { width: 540, height: 960 };  // the game's own coordinates, origin top left

const results = [];
let failed = 0;
function check(ok, what) {
  results.push(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failed++;
}

function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let text = '';
    const onData = (chunk) => {
      text += chunk;
      const m = /port (\d+)/.exec(text);
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    };
    server.stdout.on('data', onData);
    server.stderr.on('data', () => {});
    server.on('exit', (code) => reject(new Error(`http.server ended (${code}): ${text}`)));
  });
}

// Game point (top-left origin, 540x960) to page CSS pixels, through the letterbox the game draws.
function toPage(x, y) {
  const k = Math.min(PHONE.width / GAME.width, PHONE.height / GAME.height);
  const ox = (PHONE.width - GAME.width * k) / 2;
  const oy = (PHONE.height - GAME.height * k) / 2;
  return { x: ox + x * k, y: oy + y * k };
}

async function launch(profile) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromePath,
    headless: true,
    viewport: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: PHONE.scale,
    isMobile: true,
    hasTouch: true,
    // WebGL from the CPU: the machine has no GPU.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  if (noWebLocks) await context.addInitScript(() => delete Navigator.prototype.locks);
  return context;
}

const sceneName = (page) =>
  page.evaluate(() => (typeof _bubble_active_scene === 'function' ? UTF8ToString(_bubble_active_scene()) : ''));

async function waitForScene(page, name, timeoutMs) {
  const start = Date.now();
  for (;;) {
    const now = await sceneName(page).catch(() => '');
    if (now === name) return Date.now() - start;
    if (Date.now() - start > timeoutMs) throw new Error(`scene ${name} not reached in ${timeoutMs} ms (on "${now}")`);
    await page.waitForTimeout(100);
  }
}

// Time spent in the game's frame callback and the gaps between callbacks, over `ms` of play.
async function frameTimes(page, ms) {
  return page.evaluate(async (ms) => {
    const work = [], gaps = [];
    let began = 0, lastEnd = 0;
    Module.preMainLoop = () => { began = performance.now(); if (lastEnd) gaps.push(began - lastEnd); };
    Module.postMainLoop = () => { lastEnd = performance.now(); work.push(lastEnd - began); };
    await new Promise((r) => setTimeout(r, ms));
    Module.preMainLoop = Module.postMainLoop = undefined;
    const pct = (a, p) => { const s = a.slice().sort((x, y) => x - y); return s.length ? s[Math.min(s.length - 1, Math.floor(p * s.length))] : -1; };
    const round = (v) => Math.round(v * 100) / 100;
    return { frames: work.length, perSecond: round(work.length / (ms / 1000)), workMedianMs: round(pct(work, 0.5)),
      work95Ms: round(pct(work, 0.95)), workMaxMs: round(pct(work, 1)), busyShare: round(work.reduce((a, b) => a + b, 0) / ms) };
  }, ms);
}

async function shot(page, name) {
  const file = path.join(out, name);
  await page.screenshot({ path: file });
  console.log(`  screenshot ${file}`);
  return file;
}

// One finger through the DevTools protocol: down, moved along the points, lifted.
async function finger(cdp, page, points, stepMs = 16) {
  const at = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 6, radiusY: 6, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(points[0]) });
  for (const p of points.slice(1)) {
    await page.waitForTimeout(stepMs);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(p) });
  }
  await page.waitForTimeout(stepMs);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const tap = (cdp, page, x, y) => finger(cdp, page, [toPage(x, y)], 80);

// The save folder as the page sees it: name -> content.
const saves = (page) =>
  page.evaluate((dir) => {
    const files = {};
    for (const name of FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const st = FS.stat(`${dir}/${name}`);
      if (FS.isFile(st.mode)) files[name] = FS.readFile(`${dir}/${name}`, { encoding: 'utf8' });
    }
    return files;
  }, SAVE_DIR);

// A phone on a good mobile link (the local server sends files uncompressed, as they are on disk).
const LINK = { latency: 30, mbits: 40 };

async function openGame(context, url, label, throttled) {
  const page = context.pages()[0] || (await context.newPage());
  if (throttled) {
    const net = await context.newCDPSession(page);
    await net.send('Network.enable');
    await net.send('Network.emulateNetworkConditions', {
      offline: false, latency: LINK.latency, downloadThroughput: (LINK.mbits * 1e6) / 8, uploadThroughput: (LINK.mbits * 1e6) / 8,
    });
  }
  const log = [];
  page.on('console', (m) => log.push(`[${m.type()}] ${m.text()}`));
  page.on('pageerror', (e) => log.push(`[pageerror] ${e.message}`));
  const start = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForTimeout(throttled ? 700 : 0);
  await shot(page, `${label}-00-loading.png`);
  let homeMs = -1;
  // The first picture: the start-up scene (which stays 4 s before the home screen comes).
  const firstFrameMs = await (async () => {
    for (;;) {
      if ((await sceneName(page).catch(() => '')) !== '') return Date.now() - start;
      if (Date.now() - start > 120000) return -1;
      await page.waitForTimeout(50);
    }
  })();
  try {
    await waitForScene(page, 'HomeScene', 120000);
    homeMs = Date.now() - start;
  } catch (e) {
    check(false, `${label}: home screen reached (${e.message})`);
  }
  if (homeMs >= 0) check(true, `${label}: home screen reached in ${homeMs} ms`);
  if (noWebLocks) check(!(await page.evaluate(() => 'locks' in navigator)), `${label}: the page runs without Web Locks`);
  return { page, log, homeMs, firstFrameMs };
}

async function main() {
  fs.mkdirSync(out, { recursive: true });
  for (const f of ['index.html', 'bubble.js', 'bubble.wasm', 'bubble.data'])
    if (!fs.existsSync(path.join(site, f))) throw new Error(`${path.join(site, f)} missing: run tools/web/build.sh first`);
  const { server, url } = await serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'puffy-pop-profile-'));
  const figures = {};
  try {
    // --- first visit: home, level 1, a throw ---
    let context = await launch(profile);
    // The first visit downloads everything over the phone's link; the second has it cached.
    let { page, log, homeMs, firstFrameMs } = await openGame(context, url, 'first', true);
    figures.firstLink = `${LINK.mbits} Mbit/s, ${LINK.latency} ms`;
    figures.firstFrameMs = firstFrameMs;
    figures.firstHomeMs = homeMs;
    const cdp = await context.newCDPSession(page);
    await page.waitForTimeout(1500);  // the home screen's entrance animation
    await shot(page, 'first-01-home.png');
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { w: c.width, h: c.height, cssW: r.width, cssH: r.height, scrollY: window.scrollY, docH: document.documentElement.scrollHeight };
    });
    check(canvas.cssW === PHONE.width && canvas.cssH === PHONE.height, `canvas fills the phone screen (${canvas.cssW}x${canvas.cssH} CSS px, ${canvas.w}x${canvas.h} pixels)`);
    check(canvas.docH <= PHONE.height, `the page does not scroll (document ${canvas.docH} px high)`);

    // A first visit opens with a card about the goal of a level: its close button.
    await tap(cdp, page, 457, 321);
    await page.waitForTimeout(1000);
    await shot(page, 'first-01b-home-card-closed.png');
    // Sound off in the settings: a change the game saves to its own store at once.
    await tap(cdp, page, 490, 50);  // settings
    await page.waitForTimeout(800);
    await tap(cdp, page, 377, 331);  // the sound toggle
    await page.waitForTimeout(600);
    await shot(page, 'first-01c-sound-off.png');
    await tap(cdp, page, 490, 50);  // close
    await page.waitForTimeout(800);
    await tap(cdp, page, 270, 552);  // Play
    await waitForScene(page, 'GameScene', 30000);
    await page.waitForTimeout(2500);  // the board drops in
    check(true, 'Play starts a level');
    await shot(page, 'first-02-level1.png');
    const level = await page.evaluate(() => document.title);
    void level;

    // The opening (board slide, ready-go banner) ends before the first touch counts.
    await page.waitForTimeout(3000);
    await shot(page, 'first-03-ready.png');

    // The first touch closes the level's hint ("Tap where you want to throw!").
    await tap(cdp, page, 270, 500);
    await page.waitForTimeout(800);

    // Aim: press above the thrower, drag left and up, hold (the guide shows), then release.
    const at = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 6, radiusY: 6, force: 1 }];
    const aim = [];
    for (let i = 0; i <= 12; i++) aim.push(toPage(270 - i * 12, 600 - i * 10));
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(aim[0]) });
    for (const p of aim.slice(1)) {
      await page.waitForTimeout(30);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(p) });
    }
    await page.waitForTimeout(400);
    await shot(page, 'first-04-aiming.png');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(300);
    await shot(page, 'first-05-thrown.png');
    await page.waitForTimeout(2500);
    await shot(page, 'first-06-landed.png');

    // A tutorial card may follow the first throw: a tap closes it; then a throw to the right.
    await tap(cdp, page, 270, 480);
    await page.waitForTimeout(1200);
    await finger(cdp, page, [toPage(300, 620), toPage(340, 560), toPage(380, 500), toPage(400, 470)], 40);
    await page.waitForTimeout(2500);
    await shot(page, 'first-07-second-throw.png');
    // Frame time: a third throw and its pops, then the level waiting for a touch.
    const playing = frameTimes(page, 3000);
    await finger(cdp, page, [toPage(250, 620), toPage(230, 560), toPage(210, 480)], 40);
    figures.framesThrowing = await playing;
    await page.waitForTimeout(3000);
    figures.framesWaiting = await frameTimes(page, 3000);
    console.log(`  frames while a throw plays: ${JSON.stringify(figures.framesThrowing)}`);
    console.log(`  frames while the level waits: ${JSON.stringify(figures.framesWaiting)}`);

    const before = await saves(page);
    check(Object.keys(before).length > 0, `the first visit saved progress (${Object.keys(before).join(', ') || 'nothing'})`);
    check(/AudioEnable : False/.test(before['PlayerPrefs.txt'] || ''), 'the sound setting is in the saved PlayerPrefs.txt');
    fs.writeFileSync(path.join(out, 'first-console.txt'), log.join('\n') + '\n');
    await context.close();

    // --- second visit: the same browser profile, a fresh page load ---
    context = await launch(profile);
    ({ page, log, homeMs, firstFrameMs } = await openGame(context, url, 'second'));
    figures.secondFrameMs = firstFrameMs;
    figures.secondHomeMs = homeMs;
    const cdpSecond = await context.newCDPSession(page);
    const cdp2 = () => cdpSecond;
    await page.waitForTimeout(1500);
    await shot(page, 'second-01-home.png');
    await tap(cdp2(), page, 457, 321);
    await page.waitForTimeout(800);
    await tap(cdp2(), page, 490, 50);
    await page.waitForTimeout(800);
    await shot(page, 'second-01b-settings-kept.png');
    const after = await saves(page);
    for (const [name, text] of Object.entries(before))
      check(after[name] === text, `second load has ${name} as the first visit left it (${text.length} bytes)`);
    fs.writeFileSync(path.join(out, 'second-console.txt'), log.join('\n') + '\n');

    // --- a second tab while the first holds the game ---
    const tab2 = await context.newPage();
    await tab2.goto(url, { waitUntil: 'load' });
    await tab2.waitForTimeout(3000);
    const tab2Scene = await sceneName(tab2).catch(() => '');
    const tab2Status = await tab2.evaluate(() => document.getElementById('status').textContent);
    await shot(tab2, 'second-02-other-tab.png');
    check(tab2Scene === '' && /another tab/.test(tab2Status), `a second tab waits instead of starting ("${tab2Status}")`);
    await page.close();
    const waitedMs = await waitForScene(tab2, 'HomeScene', 60000).catch(() => -1);
    check(waitedMs >= 0, 'the waiting tab starts once the first tab is closed');
    await tab2.waitForTimeout(1000);
    await shot(tab2, 'second-03-other-tab-started.png');
    await context.close();
  } finally {
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  fs.writeFileSync(path.join(out, 'results.txt'), results.join('\n') + '\n' + JSON.stringify(figures) + '\n');
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
