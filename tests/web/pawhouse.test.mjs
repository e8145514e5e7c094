// The browser game in headless Chromium, against scripts/web serve on 127.0.0.1: it loads to the
// home screen, a tap on the next-room arrow goes to the kitchen, a coin change survives a reload,
// a save goes to a file and back, a mini-game reaches its end panel, and a second tab of the game
// does not start.
// Run by scripts/test (cd tests/web && npm ci && node --test); needs scripts/web's build-web/.
// Chromium is PAWHOUSE_CHROMIUM, else the first chromium on PATH.
import {spawn} from 'node:child_process';
import {accessSync, constants, existsSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {decodePng, distinctColours} from './png.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const buildDir = process.env.PAWHOUSE_WEB_BUILD || path.join(root, 'build-web');
const REFERENCE = [1080, 1920];
const LOAD_LIMIT = 90_000;

function findChromium() {
  if (process.env.PAWHOUSE_CHROMIUM) return process.env.PAWHOUSE_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (set PAWHOUSE_CHROMIUM to the browser to use)');
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(root, 'web/serve.mjs'), buildDir, '0'],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (text) => {
      const address = /http:\/\/127\.0\.0\.1:\d+/.exec(text);
      if (address) resolve({server, base: address[0]});
      else reject(new Error(`the server said: ${text}`));
    });
  });
}

// The loading screen has ended by this frame at any frame rate (it lasts 1.2 s of game time, with
// at most a third of a second a frame, and one picture a frame): the home scene's objects exist.
const HOME_BY_FRAME = 300;

// A script that reports the game's state every `every` frames: a dump, and from `namesFrom` on an
// inspect of each name (inspecting an object that does not exist stops a script).
function watchScript(first, names, {every = 20, last = 7200, namesFrom = HOME_BY_FRAME} = {}) {
  const lines = [...first];
  for (let frame = every; frame <= last; frame += every) {
    lines.push(`${frame} dump`);
    if (frame >= namesFrom) for (const name of names) lines.push(`${frame} inspect ${name}`);
  }
  return lines.join('\n') + '\n';
}

// One tab of the game: its console's JSON lines, and taps where the game draws its objects.
class GameTab {
  constructor(page) {
    this.page = page;
    this.lines = [];
    this.errors = [];
    this.events = [];
    this.opened = [];
    this.listeners = new Set();
    page.on('console', (message) => {
      const text = message.text();
      if (message.type() === 'error' && /^pawhouse: /.test(text)) this.errors.push(text);
      if (!text.startsWith('{')) return;
      let line;
      try {
        line = JSON.parse(text);
      } catch {
        return;
      }
      if (Array.isArray(line.events)) this.events.push(...line.events);
      if (Array.isArray(line.opened)) this.opened.push(...line.opened);
      this.lines.push(line);
      for (const listener of this.listeners) listener(line);
    });
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  async open(base, query) {
    await this.page.goto(`${base}/pawhouse.html?${query}`);
  }

  // The first console line from now on (or already seen, when `seen` is true) that passes `check`.
  waitFor(what, check, {timeout = LOAD_LIMIT, seen = false} = {}) {
    if (seen) {
      const found = this.lines.find(check);
      if (found) return Promise.resolve(found);
    }
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.listeners.delete(listener);
        reject(new Error(`waited ${timeout / 1000} s for ${what}; errors: ${this.errors.join(' | ') || 'none'}`));
      }, timeout);
      const listener = (line) => {
        if (!check(line)) return;
        clearTimeout(timer);
        this.listeners.delete(listener);
        resolve(line);
      };
      this.listeners.add(listener);
    });
  }

  waitForDump(what, check, options) {
    return this.waitFor(what, (line) => 'scene' in line && check(line), options);
  }

  // The next report of an object that is active and on screen.
  waitForObject(name, options) {
    return this.waitFor(`${name} on screen`,
                        (line) => line.name === name && line.active && Array.isArray(line.screen), options);
  }

  async canvasBox() {
    return this.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const r = canvas.getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height, pixelsW: canvas.width,
              pixelsH: canvas.height};
    });
  }

  // A point of the 1080x1920 reference canvas (origin bottom left) in the page's CSS pixels: the
  // game letterboxes the reference canvas into the drawing buffer.
  async pagePoint([x, y]) {
    const box = await this.canvasBox();
    const scale = Math.min(box.pixelsW / REFERENCE[0], box.pixelsH / REFERENCE[1]);
    const px = (box.pixelsW - REFERENCE[0] * scale) / 2 + x * scale;
    const py = (box.pixelsH - REFERENCE[1] * scale) / 2 + y * scale;
    return [box.left + px * box.width / box.pixelsW, box.top + (box.pixelsH - py) * box.height / box.pixelsH];
  }

  async tap(name, options) {
    const seen = await this.waitForObject(name, options);
    const [x, y] = await this.pagePoint(seen.screen);
    await this.page.touchscreen.tap(x, y);
  }

  // A finger pressed on one object, moved across to another over `steps` events and lifted there.
  async drag(from, to, steps = 20) {
    const a = await this.pagePoint((await this.waitForObject(from)).screen);
    const b = await this.pagePoint((await this.waitForObject(to)).screen);
    const touch = await this.page.context().newCDPSession(this.page);
    const at = (t) => [{x: a[0] + (b[0] - a[0]) * t, y: a[1] + (b[1] - a[1]) * t, id: 1}];
    await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at(0)});
    for (let i = 1; i <= steps; ++i) {
      await this.page.waitForTimeout(30);
      await touch.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: at(i / steps)});
    }
    await this.page.waitForTimeout(100);
    await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await touch.detach();
  }

  async screenshot() {
    return decodePng(await this.page.locator('#canvas').screenshot());
  }
}

describe('the browser game', () => {
  let server;
  let base;
  let browser;
  const scripts = [];

  // A script served beside the page (a long one does not fit in an address); its name for ?script=.
  function serveScript(text) {
    const name = `test-script-${process.pid}-${scripts.length}.txt`;
    writeFileSync(path.join(buildDir, name), text);
    scripts.push(name);
    return name;
  }

  function launch(extraArgs = []) {
    return chromium.launch({
      executablePath: findChromium(),
      // Chromium runs sandboxed unless the tests run as root, where it cannot.
      chromiumSandbox: process.getuid?.() !== 0,
      // No host but this machine's is ever looked up: the store page the game opens stays a name.
      args: ['--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update',
             '--disable-sync', '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required',
             '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1', ...extraArgs],
    });
  }

  before(async () => {
    assert.ok(existsSync(path.join(buildDir, 'pawhouse.html')), `no browser build in ${buildDir} (run scripts/web)`);
    ({server, base} = await startServer());
    browser = await launch();
  });

  after(async () => {
    await browser?.close();
    server?.kill();
    for (const name of scripts) rmSync(path.join(buildDir, name), {force: true});
  });

  async function newTab({scale = 1} = {}) {
    const context = await browser.newContext({viewport: {width: 540, height: 960}, deviceScaleFactor: scale,
                                              hasTouch: true, isMobile: false});
    return {context, tab: new GameTab(await context.newPage())};
  }

  test('loads to the home screen, at the screen\'s pixel ratio', async () => {
    const {context, tab} = await newTab({scale: 2});
    try {
      await tab.open(base, `seed=3&script=${serveScript(watchScript(['# the home screen'], []))}`);
      const menu = await tab.waitForDump('the home scene', (d) => d.scene === 'Menu');
      assert.equal(menu.roomIndex, 0);
      assert.equal(menu.user.coin, 0, 'a first visit starts with no coins');
      await tab.waitForDump('two seconds of the home scene', (d) => d.time > menu.time + 2);
      const box = await tab.canvasBox();
      // The page's height but the save bar's below it, which covers none of it.
      const bar = await tab.page.evaluate(() => {
        const r = document.getElementById('carry').getBoundingClientRect();
        return {top: r.top, height: r.height};
      });
      assert.ok(box.height + bar.height >= 959 && box.top + box.height <= bar.top + 0.5 && bar.height <= 64,
                `a canvas of the page's height above the save bar (${box.height} + ${bar.height})`);
      assert.ok(box.width <= box.height * 9 / 16 + 1, `a portrait canvas (${box.width}x${box.height})`);
      assert.equal(box.pixelsW, Math.round(box.width * 2), 'the drawing buffer has the device pixels');
      const shot = await tab.screenshot();
      assert.ok(distinctColours(shot) > 200, `the home screen is drawn (${distinctColours(shot)} colours)`);
      assert.deepEqual(tab.errors, []);
    } finally {
      await context.close();
    }
  });

  test('takes a script written in its address, and says what is wrong with a bad one', async () => {
    const {context, tab} = await newTab();
    try {
      await tab.open(base, `script=${encodeURIComponent('2 inspect LoadingText\n3 dump\n')}`);
      const loading = await tab.waitFor('the loading text', (line) => line.name === 'LoadingText');
      assert.match(loading.text, /^Loading: \d+%$/);
      const dump = await tab.waitForDump('the dump', () => true, {seen: true});
      assert.equal(dump.frame, 3);
      assert.equal(dump.scene, 'Loading');

      tab.errors.length = 0;
      await tab.open(base, `script=${encodeURIComponent('5 jump\n')}`);
      await tab.page.locator('#notice').waitFor({state: 'visible', timeout: LOAD_LIMIT});
      assert.ok(tab.errors.some((e) => /:1: unknown verb 'jump'/.test(e)), tab.errors.join(' | '));
    } finally {
      await context.close();
    }
  });

  test('a tap on the next-room arrow goes to the kitchen', async () => {
    const {context, tab} = await newTab();
    try {
      await tab.open(base, `seed=4&script=${serveScript(watchScript([], ['NextRoomButton']))}`);
      await tab.waitForDump('the home scene', (d) => d.scene === 'Menu' && d.roomIndex === 0);
      await tab.tap('NextRoomButton');
      const kitchen = await tab.waitForDump('the kitchen', (d) => d.roomIndex === 1, {timeout: 20_000});
      assert.equal(kitchen.scene, 'Menu');
    } finally {
      await context.close();
    }
  });

  test('a finger drags the food onto the pet\'s head and the pet eats it', async () => {
    const {context, tab} = await newTab();
    try {
      await tab.open(base, `seed=8&script=${serveScript(watchScript([], ['NextRoomButton', 'foodItemImage', 'HeadVolume']))}`);
      await tab.waitForDump('the home scene', (d) => d.scene === 'Menu');
      await tab.tap('NextRoomButton');
      const kitchen = await tab.waitForDump('the kitchen', (d) => d.roomIndex === 1, {timeout: 20_000});
      assert.equal(kitchen.user.listFoods[0].amount, 1, 'one worm to start with');
      await tab.drag('foodItemImage', 'HeadVolume');
      const fed = await tab.waitForDump('the meal', (d) => d.user.listFoods[0].amount === 0, {timeout: 20_000});
      assert.ok(Math.abs(fed.user.EatingProgress - 0.2) < 0.01, `satiety ${fed.user.EatingProgress}`);
      assert.ok(tab.events.includes('Eat_Count_worm'), `events: ${tab.events.join(', ')}`);
    } finally {
      await context.close();
    }
  });

  test('coins from a watched rewarded ad survive a reload', async () => {
    const {context, tab} = await newTab();
    const script = serveScript(watchScript([], ['NextRoomButton', 'ShopButton', 'BonusCoinButton']));
    try {
      await tab.open(base, `seed=5&script=${script}`);
      await tab.waitForDump('the home scene', (d) => d.scene === 'Menu');
      await tab.tap('NextRoomButton');
      await tab.waitForDump('the kitchen', (d) => d.roomIndex === 1, {timeout: 20_000});
      await tab.tap('ShopButton');
      // The house ads load a few seconds after the start.
      await tab.waitForDump('time for the rewarded ad to load', (d) => d.time > 8, {seen: true});
      await tab.tap('BonusCoinButton');
      // The ad pays once watched to the end (5 s), when the player closes it (its top-right corner).
      await tab.page.waitForTimeout(7000);
      const box = await tab.canvasBox();
      const side = 0.1 * Math.min(box.width, box.height);
      await tab.page.touchscreen.tap(box.left + box.width - 0.8 * side, box.top + 0.8 * side);
      const paid = await tab.waitForDump('the reward', (d) => d.user.coin === 250, {timeout: 20_000});
      assert.ok(tab.events.includes('Reward_Ads_Show'), `events: ${tab.events.join(', ')}`);
      // The checkpoint copies the save to IndexedDB within a second.
      await tab.waitForDump('a second and a half', (d) => d.time > paid.time + 1.5);

      tab.lines.length = 0;
      await tab.page.reload();
      const again = await tab.waitForDump('the home scene after the reload', (d) => d.scene === 'Menu');
      assert.equal(again.user.coin, 250);
      assert.equal(again.frame > 0 && again.frame < paid.frame, true, 'a new run of the game');
    } finally {
      await context.close();
    }
  });

  test('a save goes to a file and comes back in another browser; a bad file changes nothing', async () => {
    const script = serveScript(watchScript([], []));
    // The bar's buttons, as the player presses them; the line under them says how it went.
    const saveToFile = async (tab) => {
      const download = tab.page.waitForEvent('download');
      await tab.page.click('#save-file');
      const file = await download;
      assert.equal(file.suggestedFilename(), 'pawhouse-save.json');
      return readFileSync(await file.path(), 'utf8');
    };
    const loadFromFile = async (tab, text) => {
      const chooser = tab.page.waitForEvent('filechooser');
      await tab.page.click('#load-file');
      await (await chooser).setFiles({name: 'pawhouse-save.json', mimeType: 'application/json',
                                      buffer: Buffer.from(text)});
    };
    const said = (tab) => tab.page.locator('#carry-line').textContent();
    // A page that loads a save stops its game and reloads: the next home scene is a new run.
    const loadAndRestart = async (tab, text, coin) => {
      const before = await tab.waitForDump('a dump', () => true);
      tab.lines.length = 0;
      await loadFromFile(tab, text);
      const after = await tab.waitForDump(`the home scene with ${coin} coins`,
                                          (d) => d.scene === 'Menu' && d.user.coin === coin);
      assert.ok(after.frame < before.frame, 'a new run of the game');
    };

    const first = await newTab();
    let carried;
    try {
      const tab = first.tab;
      await tab.open(base, `seed=9&script=${script}`);
      await tab.waitForDump('the home scene', (d) => d.scene === 'Menu');
      const fresh = JSON.parse(await saveToFile(tab));
      assert.equal(fresh.coin, 0);
      assert.match(await said(tab), /^Saved /);
      // The same save with 480 coins, as another machine would have it.
      await loadAndRestart(tab, JSON.stringify({...fresh, coin: 480}), 480);
      carried = await saveToFile(tab);
      assert.equal(JSON.parse(carried).coin, 480);
    } finally {
      await first.context.close();
    }

    // Another browser's storage: a first visit, then the carried file.
    const second = await newTab();
    try {
      const tab = second.tab;
      await tab.open(base, `seed=9&script=${script}`);
      const start = await tab.waitForDump('the home scene', (d) => d.scene === 'Menu');
      assert.equal(start.user.coin, 0);
      await loadAndRestart(tab, carried, 480);

      const record = JSON.parse(carried);
      for (const [what, text, reason] of [
        ['a foreign file', '{"hello": 1}', /^Nothing loaded: not a Pawhouse save/],
        ['a cut-off save', carried.slice(0, carried.length >> 1), /^Nothing loaded: not a Pawhouse save \(/],
        ['a save with coins a load would mend', JSON.stringify({...record, coin: -5}), /^Nothing loaded: a damaged save/],
        ['a file too large for a save', ' '.repeat((1 << 20) + 10) + carried, /^Nothing loaded: the file is larger than/],
      ]) {
        const before = await tab.waitForDump('a dump', () => true);
        await loadFromFile(tab, text);
        await tab.page.waitForFunction(() => /^Nothing/.test(document.getElementById('carry-line').textContent));
        assert.match(await said(tab), reason, what);
        const later = await tab.waitForDump('the game going on', (d) => d.frame > before.frame + 40);
        assert.equal(later.user.coin, 480, what);
      }
      tab.lines.length = 0;
      await tab.page.reload();
      const again = await tab.waitForDump('the home scene after a reload', (d) => d.scene === 'Menu');
      assert.equal(again.user.coin, 480, 'the bad files left the save as it was');
      assert.deepEqual(tab.errors, []);
    } finally {
      await second.context.close();
    }
  });

  test('a mini-game ends on its end panel, whose claim leads home', async () => {
    const {context, tab} = await newTab();
    // One tap starts the flappy game; without more the pet falls and the run ends.
    const script = watchScript(['1 load Flappy', '40 tap 540 900'], ['EndPanel', 'claimButton'],
                               {every: 15, last: 3000, namesFrom: 15});
    try {
      await tab.open(base, `seed=6&script=${serveScript(script)}`);
      await tab.waitForDump('the flappy game', (d) => d.scene === 'Flappy');
      await tab.waitForObject('EndPanel');
      const shot = await tab.screenshot();
      assert.ok(distinctColours(shot) > 50, 'the end panel is drawn');
      await tab.tap('claimButton');
      const home = await tab.waitForDump('the home scene', (d) => d.scene === 'Menu', {timeout: 30_000});
      assert.ok(tab.events.some((e) => e.startsWith('Flappy_PlayTime ')), `events: ${tab.events.join(', ')}`);
      assert.equal(home.user.highestScoreFlappy, 0);
    } finally {
      await context.close();
    }
  });

  test('the rate-us prompt opens the store page in a new tab', async () => {
    const {context, tab} = await newTab();
    try {
      // Any other address is answered here, never fetched.
      await context.route((url) => url.hostname !== '127.0.0.1', (route) => route.fulfill({body: 'a store page'}));
      // Three minutes of wall clock pass in the home scene: the next room change asks for a rating.
      const script = watchScript([`${HOME_BY_FRAME} clock 200`], ['NextRoomButton', 'rateButton'],
                                 {namesFrom: HOME_BY_FRAME + 20});
      await tab.open(base, `script=${serveScript(script)}`);
      await tab.waitForDump('the home scene after the clock moved', (d) => d.scene === 'Menu' && d.frame > HOME_BY_FRAME);
      await tab.tap('NextRoomButton');
      const popup = context.waitForEvent('page', {timeout: 30_000});
      await tab.tap('rateButton', {timeout: 30_000});
      const store = await popup;
      assert.match(store.url(), /^https:\/\/[^/]+\/store\/apps\/details\?id=com\.pawhouse\.game$/);
      await tab.waitForDump('the record', (d) => d.user.appRated);
      assert.deepEqual(tab.opened, [store.url()], 'the game opened one address');
    } finally {
      await context.close();
    }
  });

  test('the talk-back asks for the microphone once; after a yes the pet listens from the next visit', async () => {
    // A microphone that beeps; the prompt itself is answered no, as headless Chromium answers it.
    const withMicrophone = await launch(['--use-fake-device-for-media-stream']);
    const context = await withMicrophone.newContext({viewport: {width: 540, height: 960}, hasTouch: true});
    try {
      await context.addInitScript(() => {
        const ask = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
        window.microphoneAsks = 0;
        navigator.mediaDevices.getUserMedia = (constraints) => {
          window.microphoneAsks += 1;
          return ask(constraints);
        };
      });
      const tab = new GameTab(await context.newPage());
      const microphone = () => tab.page.evaluate(() => [Module.pawhouseMicrophone, window.microphoneAsks]);
      await tab.open(base, `script=${serveScript(watchScript([], ['recordVoice']))}`);
      await tab.waitForDump('the home scene', (d) => d.scene === 'Menu');
      assert.deepEqual(await microphone(), ['prompt', 0], 'nothing is asked before the player asks');

      await tab.tap('recordVoice');
      await tab.waitForDump('the question asked', (d) => d.user.askedForVoice);
      await tab.page.waitForFunction(() => Module.pawhouseMicrophone === 'denied');
      await tab.tap('recordVoice');
      await tab.waitForObject('recordVoice');
      await tab.waitForObject('recordVoice');
      assert.deepEqual(await microphone(), ['denied', 1], 'asked once');
      const refused = await tab.waitForDump('a dump', () => true);
      assert.equal(refused.user.isVoiceRecording, false, 'without the microphone the toggle stays off');

      // The player allows it in the browser's settings; the toggle switches on, and the next visit listens.
      await context.grantPermissions(['microphone'], {origin: base});
      await tab.page.waitForFunction(() => Module.pawhouseMicrophone === 'granted');
      await tab.tap('recordVoice');
      const on = await tab.waitForDump('the talk-back switched on', (d) => d.user.isVoiceRecording);
      assert.equal((await microphone())[1], 1);
      await tab.waitForDump('the checkpoint', (d) => d.time > on.time + 1.5);
      tab.lines.length = 0;
      await tab.page.reload();
      await tab.waitForDump('the pet listening to the beeps', (d) => d.talkBack === 'Listening');
    } finally {
      await withMicrophone.close();
    }
  });

  test('a second tab of the game says it is open elsewhere and plays nothing', async () => {
    const {context, tab} = await newTab();
    try {
      const script = serveScript(watchScript([], []));
      await tab.open(base, `script=${script}`);
      await tab.waitForDump('the home scene', (d) => d.scene === 'Menu');
      const second = new GameTab(await context.newPage());
      await second.open(base, `script=${script}`);
      await second.page.locator('#notice').waitFor({state: 'visible', timeout: 30_000});
      assert.match(await second.page.locator('#notice').textContent(), /already open/);
      await second.page.waitForTimeout(3000);
      assert.equal(second.lines.length, 0, 'the second tab runs no frames');
      // A tab in the background gets no frames from the browser; in front again, it plays on.
      await tab.page.bringToFront();
      const running = tab.lines.length;
      await tab.page.waitForTimeout(2000);
      assert.ok(tab.lines.length > running, 'the first tab plays on');
    } finally {
      await context.close();
    }
  });
});
