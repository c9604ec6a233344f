// The browser version's figures, in headless Chromium with SwiftShader (not a test: the figures
// depend on the machine):
//   - bytes transferred for the page and everything it loads, gzip-compressed as a server sends;
//   - milliseconds from opening the page to the first frame that shows the board;
//   - median and 95th-percentile frame time at 540 x 960 on a late boosted board (map index 6,
//     every upgrade at its top, the four boosts running): between animation frames, and the
//     game's own work in each;
//   - with --hour, the balance after a scripted hour of that late board with a tap a second
//     (real touches, the rest of each second in fixed steps), beside the headless runner's.
//
//   node bench/web/measure.js BUILD_WEB NODE_MODULES EXTRUDER_BINARY [--hour]
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {serve} = require("../../tests/web/serve.js");
const web = require("../../tests/web/browser.js");

const [site, modules, extruder, ...flags] = process.argv.slice(2);
const hour = flags.includes("--hour");
const lateBoard = ["pref unlockedMapCountKey int 7", "pref mapKey int 6", "pref unlockKey6 int 29",
                   "pref speedKey6 int 29", "pref incomeKey6 int 29", "restart", "advance 2"];

function runner(lines) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "extruder-measure-"));
  const out = childProcess.execFileSync(extruder, ["--headless", "--fresh", "--data", dir],
                                        {input: lines.join("\n") + "\n", maxBuffer: 1 << 28}).toString();
  return {dir, out};
}

// The late board's save; `boosted` adds the four boosts as offered already, ready to run.
function lateSave(boosted) {
  const offered = boosted ? ["AutoClick", "Colored", "DK", "DI"].map((k) => `pref FirstTime${k} int 1`) : [];
  const {dir} = runner([...offered, ...lateBoard, "press Settings.Open", "press Settings.Export"]);
  return fs.readFileSync(path.join(dir, "clipboard.txt"), "utf8").trim();
}

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
};

async function importSave(page, text) {
  await page.browserContext().overridePermissions(page.url(), ["clipboard-read", "clipboard-write",
                                                               "clipboard-sanitized-write"]);
  await page.evaluate((t) => navigator.clipboard.writeText(t), text);
  await web.touchObject(page, "Settings.Open");
  await web.touchObject(page, "Settings.Import");
  await web.touchObject(page, "ImportConfirm.Replace");
  await page.waitForFunction(() => window.extruder.state().map === 6, {timeout: 20000});
}

// Each boost: its button, then the rewarded screen's "Watch" once its countdown has run.
async function startBoosts(page) {
  for (const boost of ["AutoClick", "ColoredPasta", "DoubleKnife", "DoubleIncome"]) {
    await web.closePanels(page);
    const objects = (await web.layout(page)).objects;
    if (!objects["Boost." + boost]) continue;
    await web.touchObject(page, "Boost." + boost);
    for (let i = 0; i < 100; ++i) {
      const now = (await web.layout(page)).objects;
      if (now["FirstTime." + boost + ".Get"]) await web.touchObject(page, "FirstTime." + boost + ".Get");
      else if (now["Ad.Watch"]) await web.touchObject(page, "Ad.Watch");
      else if (i > 5) break;
      await new Promise((r) => setTimeout(r, 200));
    }
  }
}

async function main() {
  const puppeteer = web.puppeteerFrom(modules);
  const {server, url, stats} = await serve(site);
  const {browser} = await web.launch(puppeteer);
  try {
    const page = await web.openPage(browser, url, {width: 540, height: 960, deviceScaleFactor: 1});
    await page.waitForFunction(() => window.extruderFirstBoardMs, {timeout: 30000});
    const firstBoard = await page.evaluate(() => window.extruderFirstBoardMs);
    console.log(`transferred: ${stats.bytes} bytes (gzip) ${JSON.stringify(stats.files)}`);
    console.log(`first frame of the board: ${firstBoard.toFixed(0)} ms after the page was opened`);

    await web.waitForObject(page, "TapToPlay");
    await importSave(page, lateSave(true));
    await web.touchObject(page, "TapToPlay");
    await startBoosts(page);
    const boosts = (await web.state(page)).boosts;
    console.log("boosts: " + JSON.stringify(boosts));
    await web.closePanels(page);
    // A tap a second over the board for ten seconds, the frames of the last ten seconds kept.
    const spot = [540 / 1080 * 540, 960 - 1000 / 1920 * 960];
    await page.evaluate(() => window.extruder.frameTimes());
    for (let i = 0; i < 10; ++i) {
      await web.touch(page, spot[0], spot[1]);
      await new Promise((r) => setTimeout(r, 1000));
    }
    const times = await page.evaluate(() => window.extruder.frameTimes());
    const last = (list) => list.slice(-Math.min(list.length, 540));
    const iv = last(times.intervals), work = last(times.work);
    console.log(`frames at 540x960 on the late boosted board: ${iv.length}; between frames median ` +
                `${percentile(iv, 0.5).toFixed(2)} ms, 95th ${percentile(iv, 0.95).toFixed(2)} ms; ` +
                `game's work median ${percentile(work, 0.5).toFixed(2)} ms, 95th ${percentile(work, 0.95).toFixed(2)} ms`);
    // The game's step alone, without drawing: what of the frame is the simulation's.
    const stepMs = await page.evaluate(() => {
      const t0 = performance.now();
      window.extruder.fixedSteps(120);
      return (performance.now() - t0) / 120;
    });
    console.log(`game step alone (no drawing): ${stepMs.toFixed(2)} ms a frame`);
    await page.screenshot({path: path.join(os.tmpdir(), "extruder-web-late.png")});

    if (hour) await scriptedHour(browser, url, spot);
  } finally {
    await browser.close();
    server.close();
  }
}

// The same hour in the browser and in the headless runner: the late board, started, then each
// second a tap over the board and play to the end of that second.
async function scriptedHour(browser, url, spot) {
  const seconds = 3600;
  const page = await web.openPage(browser, url, {width: 540, height: 960, deviceScaleFactor: 1});
  await web.waitForObject(page, "TapToPlay");
  await importSave(page, lateSave(false));
  const started = Date.now();
  for (let s = 0; s < seconds; ++s) {
    const before = (await web.state(page)).time;
    await web.touch(page, spot[0], spot[1]);
    const used = (await web.state(page)).time - before;
    await page.evaluate((n) => window.extruder.fixedSteps(n), Math.max(0, Math.round((1 - used) * 60)));
  }
  const browserState = await web.state(page);
  const script = [...lateBoard];
  for (let s = 0; s < seconds; ++s) script.push("tap", "frames 58");
  script.push("state");
  const lines = runner(script).out.trim().split("\n");
  const headless = JSON.parse(lines[lines.length - 1]);
  const value = (b) => b.m * Math.pow(10, b.e);
  const diff = Math.abs(value(browserState.balance) - value(headless.balance)) / value(headless.balance);
  console.log(`scripted hour (${((Date.now() - started) / 1000).toFixed(0)} s in the browser): browser ` +
              `${browserState.balance.text} after ${browserState.time.toFixed(1)} s, headless ` +
              `${headless.balance.text} after ${headless.time.toFixed(1)} s; difference ${(100 * diff).toFixed(3)} %`);
}

main().catch((e) => {
  console.error(e && e.stack ? e.stack : e);
  process.exit(1);
});
