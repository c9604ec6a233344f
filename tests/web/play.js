// The browser version played on a phone-sized page with touch: serve build-web/ on 127.0.0.1,
// tap "Tap to play" and the board where the page says they are, earn and buy a cap, reload and
// find it kept, hear the game's sound (and a tap wake it after the browser held it), export the save (clipboard and downloaded file) and import it on a fresh
// profile, and (given the desktop's program) into the desktop's store too. Screenshots go to the
// folder given.
//
//   node tests/web/play.js BUILD_WEB NODE_MODULES SCREENSHOT_DIR [EXTRUDER_BINARY]
//
// Exit codes: 0 passed, 1 failed, 77 skipped (build-web/ or the browser's driver not there).
"use strict";
const assert = require("assert");
const childProcess = require("child_process");
const fs = require("fs");
const path = require("path");
const {serve} = require("./serve.js");
const web = require("./browser.js");

const [site, modules, shots, extruder] = process.argv.slice(2);
const skip = (why) => {
  console.log("SKIP: " + why);
  process.exit(77);
};
if (!site || !fs.existsSync(path.join(site, "index.html")) || !fs.existsSync(path.join(site, "extruder.wasm")))
  skip("build-web/ has not been built (scripts/web --no-serve builds it)");
if (!modules || !fs.existsSync(path.join(modules, "puppeteer-core"))) skip("puppeteer-core is not installed (scripts/web installs it)");
if (!fs.existsSync(process.env.EXTRUDER_CHROMIUM || "/usr/bin/chromium")) skip("Chromium is not installed");
fs.mkdirSync(shots, {recursive: true});

const step = (text) => console.log("- " + text);
const capsUpgrade = async (page) => (await web.state(page)).upgrades.Count.level;

// Starts the game and earns enough for the first cap: taps on the board speed the knife, and a
// scripted minute of play (fixed steps, as the headless runner's) does the rest.
async function startAndBuyCap(page) {
  await web.touchObject(page, "TapToPlay");
  await web.waitForGone(page, "TapToPlay");
  assert.ok((await web.state(page)).started, "a touch on \"Tap to play\" starts the game");
  const board = (await web.layout(page)).caps;
  assert.ok(board.length > 0, "the layout lists the board's caps");
  for (let i = 0; i < 5; ++i) await web.touch(page, board[0][0], board[0][1] + 3 * board[0][2]);
  for (let i = 0; i < 20 && (await web.state(page)).upgrades.Count.state !== "affordable"; ++i)
    await page.evaluate(() => window.extruder.fixedSteps(600));
  assert.strictEqual((await web.state(page)).upgrades.Count.state, "affordable", "a cap can be paid for");
  const before = await capsUpgrade(page);
  // A panel that waited for the board's close may open over the button just as the finger comes
  // down, and a loaded machine runs few frames: as a player would, close it and press again.
  for (let attempt = 0; ; ++attempt) {
    await web.closePanels(page);
    await web.touchObject(page, "Upgrade.Count");
    try {
      await page.waitForFunction((b) => window.extruder.state().upgrades.Count.level > b, {timeout: 15000}, before);
      break;
    } catch (e) {
      if (attempt >= 2) throw e;
    }
  }
  return before + 1;
}

// The game's mixer runs on the page's Web Audio context: the board's taps and the purchase played
// effects over the music, loud enough to hear and held under the limiter's 0.9. A browser holds a
// page's sound until a gesture (and again after an interruption); the next tap must wake it, also
// once SDL's own one-time wake has been spent.
async function hearSound(page) {
  const sound = () => page.evaluate(() => window.extruder.sound());
  const heard = await sound();
  assert.ok(heard.open, "the page opened a sound device: " + JSON.stringify(heard));
  assert.ok(heard.effects >= 1 && heard.music, "effects and the music played: " + JSON.stringify(heard));
  assert.ok(heard.peak > 0.01 && heard.peak <= 0.901, "the mix is heard and not clipped: " + JSON.stringify(heard));
  // Web Audio keeps asking the mixer for more while the context runs.
  const runningPast = (frames) => page.waitForFunction((f) => {
    const now = window.extruder.sound();
    return now.context === "running" && now.frames > f;
  }, {timeout: 10000}, frames);
  await runningPast(heard.frames);
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  await page.waitForFunction(() => window.extruder.sound().context === "suspended", {timeout: 10000});
  const board = (await web.layout(page)).caps;
  await web.touch(page, board[0][0], board[0][1] + 3 * board[0][2]);
  await runningPast((await sound()).frames);
}

// The game has read its store (before that its upgrades read level 0).
// With a level, until the cap upgrade stands there (an imported save restarts the game).
const waitForGame = (page, level = 0) => page.waitForFunction((l) => {
  try {
    const now = window.extruder.state().upgrades.Count.level;
    return window.extruderLayout && now > 0 && (l === 0 || now === l);
  } catch (e) {
    return false;
  }
}, {timeout: 40000}, level);

// The browser's save line, imported by the desktop's `extruder save import`, gives the desktop
// game the same level.
function importOnDesktop(text, level) {
  const data = fs.mkdtempSync(path.join(require("os").tmpdir(), "extruder-web-desktop-"));
  childProcess.execFileSync(extruder, ["save", "import", "-", "--data", data], {input: text + "\n"});
  const out = childProcess.execFileSync(extruder, ["--headless", "--data", data], {input: "advance 2\nstate\n"});
  const lines = out.toString().trim().split("\n");
  assert.strictEqual(JSON.parse(lines[lines.length - 1]).upgrades.Count.level, level,
                     "the desktop reads the browser's save");
}

// The store reaches IndexedDB within a second of the frame that changed it.
const waitForSync = (page) => page.evaluate(() => new Promise((resolve) => {
  const seen = Module.extruderSyncs || 0;
  const check = () => ((Module.extruderSyncs || 0) > seen && !Module.extruderSyncing ? resolve() : setTimeout(check, 50));
  setTimeout(check, 50);
}));

async function main() {
  const puppeteer = web.puppeteerFrom(modules);
  const {server, url} = await serve(site);
  let first = await web.launch(puppeteer);
  let second = null;
  const pages = [];
  try {
    step("open the page at a phone's size");
    const page = await web.openPage(first.browser, url);
    pages.push(page);
    await web.waitForObject(page, "TapToPlay");
    const shape = (await web.layout(page)).window;
    assert.deepStrictEqual(shape, [360, 640], "the game fills the page");
    assert.strictEqual(await page.evaluate(() => document.getElementById("canvas").width), 720,
                       "the canvas draws at the device's pixel ratio");
    await page.screenshot({path: path.join(shots, "web-1-start.png")});

    step("tap to play, tap the board, buy a cap");
    const level = await startAndBuyCap(page);
    // Every haptic the game played (cuts, the purchase) reached navigator.vibrate.
    const haptics = (await web.state(page)).haptics;
    assert.ok(haptics.success >= 1, "the purchase plays the success haptic");
    assert.strictEqual(await page.evaluate(() => Module.extruderVibrations), haptics.light + haptics.success,
                       "each haptic vibrates the phone");
    await web.nextFrames(page, 10);
    await page.screenshot({path: path.join(shots, "web-2-cap-bought.png")});

    step("the sound plays, and a tap wakes it after the browser held it");
    await hearSound(page);

    step("reload: the cap is kept");
    await waitForSync(page);
    await page.reload();
    await waitForGame(page);
    assert.strictEqual(await capsUpgrade(page), level, "the cap's level survives a reload");

    step("export the save: clipboard and downloaded file");
    const downloads = fs.mkdtempSync(path.join(first.userDataDir, "downloads-"));
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads});
    await first.browser.defaultBrowserContext().overridePermissions(url, ["clipboard-read", "clipboard-write",
                                                                         "clipboard-sanitized-write"]);
    await web.touchObject(page, "Settings.Open");
    await web.touchObject(page, "Settings.Export");
    const file = path.join(downloads, "extruder-save.txt");
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
    const saved = fs.readFileSync(file, "utf8");
    assert.match(saved, /^extruder-save-v1:/, "the downloaded file holds the save text");
    assert.strictEqual(await page.evaluate(() => navigator.clipboard.readText()), saved,
                       "the clipboard holds the same text");
    await page.screenshot({path: path.join(shots, "web-3-exported.png")});
    if (extruder) {
      step("the desktop imports the browser's save");
      importOnDesktop(saved, level);
    }

    step("close the browser and start it again on the same profile: the cap is kept");
    await first.browser.close();
    first = await web.launch(puppeteer, first.userDataDir);
    const again = await web.openPage(first.browser, url);
    pages.push(again);
    await waitForGame(again);
    assert.strictEqual(await capsUpgrade(again), level, "the cap's level survives a browser restart");

    step("import it on a fresh profile, through the clipboard");
    second = await web.launch(puppeteer);
    const fresh = await web.openPage(second.browser, url);
    pages.push(fresh);
    await second.browser.defaultBrowserContext().overridePermissions(url, ["clipboard-read", "clipboard-write",
                                                                          "clipboard-sanitized-write"]);
    await web.waitForObject(fresh, "TapToPlay");
    await waitForGame(fresh);
    assert.ok((await capsUpgrade(fresh)) < level, "a fresh profile starts a new game");
    await fresh.evaluate((text) => navigator.clipboard.writeText(text), saved);
    await web.touchObject(fresh, "Settings.Open");
    await web.touchObject(fresh, "Settings.Import");
    await web.touchObject(fresh, "ImportConfirm.Replace");
    await waitForGame(fresh, level);
    await web.nextFrames(fresh, 10);
    await fresh.screenshot({path: path.join(shots, "web-4-imported.png")});

    step("the imported game survives a reload too");
    // Waiting at "Tap to play" the game writes nothing for minutes; in play its store is written,
    // and so synced, within a second, with the imported level in it.
    await web.touchObject(fresh, "TapToPlay");
    await waitForSync(fresh);
    await fresh.reload();
    await waitForGame(fresh);
    assert.strictEqual(await capsUpgrade(fresh), level, "the imported level is kept");
    const errors = [...page.extruderLog, ...fresh.extruderLog].filter((l) => /error|abort|exception/i.test(l));
    assert.deepStrictEqual(errors, [], "the page logs no errors");
    console.log("PASS: screenshots in " + shots);
  } catch (e) {
    for (const [i, p] of pages.entries()) await p.screenshot({path: path.join(shots, `web-failed-${i}.png`)}).catch(() => {});
    for (const p of pages) console.error("page log:\n  " + p.extruderLog.join("\n  "));
    throw e;
  } finally {
    await first.browser.close();
    if (second) await second.browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error("FAIL: " + (e && e.stack ? e.stack : e));
  process.exit(1);
});
