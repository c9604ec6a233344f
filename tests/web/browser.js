// Debian's Chromium, headless with WebGL 2 on SwiftShader, driven through puppeteer-core, and the
// page's own answers: where its interface is (window.extruderLayout), the game's state.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");

const chromium = process.env.EXTRUDER_CHROMIUM || "/usr/bin/chromium";

function puppeteerFrom(modules) {
  return require(path.resolve(modules, "puppeteer-core"));
}

// A browser on a profile of its own (a fresh folder unless one is given).
async function launch(puppeteer, profile) {
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "extruder-chromium-"));
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-renderer-backgrounding", "--disable-background-timer-throttling"];
  // Chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({executablePath: chromium, userDataDir, args, headless: true});
  return {browser, userDataDir};
}

// A phone's screen: portrait, touch, a pixel ratio of 2.
const phone = {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

async function openPage(browser, url, viewport = phone) {
  const page = await browser.newPage();
  const log = [];
  page.on("console", (m) => log.push(m.text()));
  page.on("pageerror", (e) => log.push("page error: " + e.message));
  await page.setViewport(viewport);
  await page.goto(url);
  page.extruderLog = log;
  return page;
}

const layout = (page) => page.evaluate(() => window.extruderLayout || null);
const state = (page) => page.evaluate(() => window.extruder.state());

// Waits until the layout shows the object, and gives its rectangle [x, y, w, h].
async function waitForObject(page, name, timeout = 20000) {
  await page.waitForFunction((n) => window.extruderLayout && window.extruderLayout.objects[n], {timeout}, name);
  return (await layout(page)).objects[name];
}

async function waitForGone(page, name, timeout = 10000) {
  await page.waitForFunction((n) => window.extruderLayout && !window.extruderLayout.objects[n], {timeout}, name);
}

const nextFrames = (page, n = 2) => page.evaluate((count) => new Promise((resolve) => {
  const step = (left) => (left <= 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
  step(count);
}), n);

// A finger down, held for a couple of frames, and up: the game sees the press and the release in
// frames of their own, as on a phone.
async function touch(page, x, y) {
  await page.touchscreen.touchStart(x, y);
  await nextFrames(page, 2);
  await page.touchscreen.touchEnd();
  await nextFrames(page, 2);
}

async function touchObject(page, name) {
  const r = await waitForObject(page, name);
  await touch(page, r[0] + r[2] / 2, r[1] + r[3] / 2);
}

// Closes whatever panels the game has opened over the board (missions, offers, offline
// earnings), each by its close button, as a player would.
async function closePanels(page) {
  for (let i = 0; i < 10; ++i) {
    const objects = (await layout(page)).objects;
    const close = Object.keys(objects).filter((n) => n.endsWith(".Close") && !n.startsWith("Settings."));
    if (close.length === 0) return;
    await touchObject(page, close[close.length - 1]);
    await nextFrames(page, 20);
  }
}

module.exports = {closePanels, puppeteerFrom, launch, openPage, layout, state, waitForObject, waitForGone, touch, touchObject,
                  nextFrames, phone};
