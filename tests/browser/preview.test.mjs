// The preview gallery in Debian's Chromium, as a person would use it: it loads cleanly, its timers
// run, a tapped button shows the extension's answer, and the server answers on 127.0.0.1 only.
//
// Environment: TARNWELL_WIDGET (the host program), BROWSER_MODULES (the folder where `npm ci`
// installed playwright-core), BROWSER_ARTIFACTS (where screenshots go).

import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const require = createRequire(path.join(process.env.BROWSER_MODULES ?? ".", "package.json"));
const { chromium } = require("playwright-core");

const host = process.env.TARNWELL_WIDGET;
const artifacts = process.env.BROWSER_ARTIFACTS ?? path.join(os.tmpdir(), "tarnwell-browser-artifacts");
const referenceDate = 978307200;
const examples = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../examples");

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tarnwell-browser-"));
let preview;
let previewExit;
let address;
let port;
let context;
let page;
const consoleErrors = [];

// A running rest with a minute and a half to go, and a Today file whose day is today.
function writeInputs() {
  const now = Date.now() / 1000;
  const state = JSON.parse(fs.readFileSync(path.join(examples, "states/rest-between-sets.json"), "utf8"));
  state.startedAt = now - referenceDate - 600;
  state.rest.deadline = now - referenceDate + 90;
  const stateFile = path.join(folder, "resting.json");
  fs.writeFileSync(stateFile, JSON.stringify(state));

  const shared = path.join(folder, "containers/group.com.tarnwell.app/TarnwellNative");
  fs.mkdirSync(shared, { recursive: true });
  const today = Math.floor(now / 86400) * 86400;
  fs.writeFileSync(path.join(shared, "TodayWidget.json"), JSON.stringify({
    days: [{
      date: today, kind: "workout", eyebrow: "WEEK 2 OF 6", title: "Browser day",
      detail: "Est. 30 min · 4 exercises", shortDetail: "30 min", colour: 0x7cd11b, photo: "chalk",
      weekDone: 1, weekTotal: 3,
    }],
    openURL: "tarnwell://today",
  }));
  return stateFile;
}

function startPreview(stateFile) {
  preview = spawn(host, ["--containers", path.join(folder, "containers"), "--time-zone", "UTC",
    "preview", "--port", "0", "--state", stateFile], { stdio: ["ignore", "pipe", "inherit"] });
  previewExit = new Promise((resolve) => preview.on("exit", (code, signal) => resolve({ code, signal })));
  return new Promise((resolve, reject) => {
    let printed = "";
    const timer = setTimeout(() => reject(new Error(`the preview printed no address: ${printed}`)), 20000);
    preview.stdout.on("data", (chunk) => {
      printed += chunk;
      const found = printed.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (found) {
        clearTimeout(timer);
        resolve({ address: found[0], port: Number(found[1]) });
      }
    });
    preview.on("exit", () => reject(new Error(`the preview ended: ${printed}`)));
  });
}

function connects(hostAddress, family) {
  return new Promise((resolve) => {
    const socket = net.connect({ host: hostAddress, port, family });
    socket.setTimeout(3000);
    socket.on("connect", () => { socket.destroy(); resolve(true); });
    socket.on("error", () => resolve(false));
    socket.on("timeout", () => { socket.destroy(); resolve(false); });
  });
}

before(async () => {
  fs.mkdirSync(artifacts, { recursive: true });
  ({ address, port } = await startPreview(writeInputs()));
  context = await chromium.launchPersistentContext(path.join(folder, "chromium-profile"), {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    viewport: { width: 1280, height: 1000 },
    deviceScaleFactor: 2,
  });
  page = context.pages()[0] ?? await context.newPage();
  page.on("console", (message) => { if (message.type() === "error") consoleErrors.push(`${message.text()} ${message.location().url ?? ""}`); });
  page.on("pageerror", (error) => consoleErrors.push(String(error)));
  await page.goto(address, { waitUntil: "load" });
  await page.evaluate(() => document.fonts.ready);
});

after(async () => {
  await context?.close();
  if (preview && preview.exitCode === null) preview.kill("SIGTERM");
  const ended = await previewExit;
  fs.rmSync(folder, { recursive: true, force: true });
  assert.equal(ended.code, 0, "the preview stops cleanly on SIGTERM");
});

test("the gallery loads without console errors", async () => {
  await page.waitForTimeout(1000);
  await page.screenshot({ path: path.join(artifacts, "gallery.png"), fullPage: true });
  assert.deepEqual(consoleErrors, []);
});

test("the medium Today card shows its title", async () => {
  // The strip shows today's entry of the timeline.
  const medium = page.locator('#today .item:not([hidden]) [data-presentation="medium-widget"] .device');
  assert.match(await medium.innerText(), /Browser day/);
  await medium.screenshot({ path: path.join(artifacts, "today-medium.png") });
  await page.locator('#today .item:not([hidden]) [data-presentation="small-widget"] .device')
    .screenshot({ path: path.join(artifacts, "today-small.png") });
});

test("the rest countdown runs down", async () => {
  const lockScreen = page.locator('[data-presentation="lock-screen"]').first();
  assert.equal(await page.locator('[data-presentation="lock-screen"]').count(), 1, "the gallery shows the state's lock screen");
  const countdown = lockScreen.getByRole("timer", { name: "Rest remaining" });
  const seconds = async () => {
    const [minutes, rest] = (await countdown.innerText()).trim().split(":").map(Number);
    return minutes * 60 + rest;
  };
  const first = await seconds();
  await page.waitForTimeout(1100);
  const second = await seconds();
  assert.ok(second < first, `${second} after ${first}`);
  await lockScreen.screenshot({ path: path.join(artifacts, "lock-screen.png") });
});

test("a tap on Skip shows the extension's answer", async () => {
  const lockScreen = page.locator('[data-presentation="lock-screen"]').first();
  assert.equal(await page.locator('[data-presentation="lock-screen"]').count(), 1, "the gallery shows the state's lock screen");
  await lockScreen.getByRole("button", { name: "Skip rest" }).click();
  const answer = page.locator(".item", { has: lockScreen }).locator(".answer");
  await answer.waitFor({ state: "visible" });
  assert.equal((await answer.locator("p").innerText()).trim(), "Open this workout in Tarnwell to continue.");
  await page.locator(".item", { has: lockScreen }).screenshot({ path: path.join(artifacts, "skip-answer.png") });
});

test("Download PNG saves the picture of a presentation", async () => {
  const item = page.locator(".item", { has: page.locator('[data-presentation="lock-screen"]') }).first();
  assert.equal(await item.count(), 1, "the gallery shows the state's row");
  const [download] = await Promise.all([
    page.waitForEvent("download", { timeout: 90000 }),
    item.locator(".pictures").getByRole("link", { name: "lock screen" }).click(),
  ]);
  assert.equal(download.suggestedFilename(), "resting-lock-screen.png");
  const file = path.join(artifacts, "download-lock-screen.png");
  await download.saveAs(file);
  const bytes = fs.readFileSync(file);
  assert.equal(bytes.subarray(0, 8).toString("latin1"), "\x89PNG\r\n\x1a\n");
  // Two device pixels per point: the lock screen on its wallpaper is 388 points wide.
  assert.equal(bytes.readUInt32BE(16), 776);
});

test("the server answers on 127.0.0.1 only", async () => {
  assert.equal(await connects("127.0.0.1", 4), true);
  assert.equal(await connects("127.0.0.2", 4), false);
  assert.equal(await connects("::1", 6), false);
});
