// `tarnwell-widget fit` in Debian's Chromium: what it reports of a name too long for the lock
// screen, of a state whose texts all fit, and of a pseudo-language, with its exit statuses.
//
// Environment: TARNWELL_WIDGET (the host program), BROWSER_MODULES (the folder where `npm ci`
// installed playwright-core).

import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const require = createRequire(path.join(process.env.BROWSER_MODULES ?? ".", "package.json"));
const { chromium } = require("playwright-core");
let browser;
before(async () => {
  browser = await chromium.launch({ executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"] });
});
after(async () => { await browser?.close(); });

const host = process.env.TARNWELL_WIDGET;
const examples = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../examples/states");

const fit = (...args) => {
  const run = spawnSync(host, ["--time-zone", "UTC", "--locale", "en", "fit", ...args], { encoding: "utf8", timeout: 240000 });
  return { status: run.status, out: run.stdout, err: run.stderr, lines: () => run.stdout.trim().split("\n").map((l) => JSON.parse(l)) };
};

test("a 60-character German workout name is reported truncated on the lock screen, with its shortfall, and exits 1", () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tarnwell-fit-"));
  const state = JSON.parse(fs.readFileSync(path.join(examples, "german.json"), "utf8"));
  state.workoutName = "Oberkörpertraining mit Langhantel und Kurzhantel für Fortges";
  assert.equal([...state.workoutName].length, 60);
  const file = path.join(folder, "german-long.json");
  fs.writeFileSync(file, JSON.stringify(state));
  try {
    const run = fit(file, "--display-locale", "de", "--format", "jsonl");
    assert.equal(run.status, 1, run.err);
    const title = run.lines().find((line) => line.presentation === "lock-screen" && line.text.startsWith("OBERKÖRPER"));
    assert.equal(title.outcome, "truncated");
    assert.equal(title.key, null);
    assert.equal(title.displayLocale, "de");
    assert.ok(title.short > 100, `short by ${title.short} pt`);
    // A table's text names its key; a state's name none.
    assert.deepEqual(run.lines().find((line) => line.text === "Überspringen" && line.presentation === "lock-screen"),
      { state: "german-long.json", presentation: "lock-screen", displayLocale: "de", text: "Überspringen",
        key: "captured.skip", outcome: "fits", scale: 1, lines: 1 });
    const table = fit(file, "--display-locale", "de");
    assert.equal(table.status, 1);
    assert.match(table.out, /^german-long\.json · de · lock-screen\n  truncated at 1, [\d.]+ pt short: "OBERKÖRPER/m);
    assert.match(table.out, /\d+ texts: \d+ fit, \d+ shrunk, 0 wrapped, [1-9]\d* truncated, 0 clipped\n$/);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test("a state whose texts all fit exits 0, and a pseudo-language's texts are found by their keys", () => {
  const state = path.join(examples, "rest-between-sets.json");
  const english = fit(state, "--display-locale", "en", "--format", "jsonl");
  assert.equal(english.status, 0, english.err);
  const presentations = new Set(english.lines().map((line) => line.presentation));
  assert.deepEqual([...presentations].sort(), ["compact-trailing", "expanded", "lock-screen"]);
  assert.ok(english.lines().every((line) => line.outcome === "fits"), english.out);

  const pseudo = fit(state, "--display-locale", "en-XA", "--format", "jsonl");
  const skip = pseudo.lines().find((line) => line.key === "captured.skip" && line.presentation === "lock-screen");
  assert.equal(skip?.text, "[Šķîþ one]");
  assert.equal(skip?.displayLocale, "en-XA");
});

test("a usage error exits 2", () => {
  assert.equal(fit("--format", "xml").status, 2);
});

// The report and the page agree: each text that `fit` reports is drawn so on the page that
// `render` makes of the same state, in the same display language (outlined by "Show cuts"). Timers
// are left out: the page's clock runs on.
test("what fit reports of each text is what the page draws", async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tarnwell-fit-page-"));
  try {
    for (const [state, locale] of [["long-names-german.json", "de"], ["add-exercise.json", "en-XA"], ["superset.json", "en-XL"]]) {
      const file = path.join(examples, state);
      const reported = fit(file, "--display-locale", locale, "--format", "jsonl").lines()
        .filter((line) => line.presentation !== "minimal" && !/^\d+(:\d\d)+$/.test(line.text))
        .map((line) => `${line.text}: ${line.outcome} ${line.scale}${line.short === undefined ? "" : ` ${line.short}`}`);
      const pageFile = path.join(folder, `${state}.html`);
      const run = spawnSync(host, ["--time-zone", "UTC", "--locale", "en", "render", "activity", "--state", file,
        "--display-locale", locale, "--output", pageFile], { encoding: "utf8" });
      assert.equal(run.status, 0, run.stderr);
      const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
      await page.goto(`file://${pageFile}`, { waitUntil: "load" });
      await page.evaluate(() => document.fonts.ready.then(() => new Promise((resolve) => requestAnimationFrame(resolve))));
      const drawn = await page.evaluate(() => [...document.querySelectorAll(".text[data-fit]")]
        .filter((text) => !text.closest("[data-presentation=minimal-island]") && !text.classList.contains("timer"))
        .map((text) => `${text.textContent}: ${text.dataset.fit} ${Number(text.dataset.fitScale)}` +
          `${text.dataset.fitShort === undefined ? "" : ` ${Number(text.dataset.fitShort)}`}`));
      await page.close();
      assert.deepEqual(drawn, reported, `${state} in ${locale}`);
      assert.ok(reported.length > 10, `${state}: ${reported.length} texts`);
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// Every example in every display language, pseudo-languages too: fit's report, from one Chromium,
// is what the served gallery draws of the same states at the same moment.
test("for every example and display language, fit reports what the gallery draws", async () => {
  const locales = ["en", "de", "es", "fr", "en-XA", "en-XL"];
  const common = ["--time-zone", "UTC", "--locale", "en", "--now", "760001250"];
  const run = spawnSync(host, [...common, "fit", ...locales.flatMap((l) => ["--display-locale", l]), "--format", "jsonl"],
    { encoding: "utf8", timeout: 300000 });
  assert.equal(run.status, 1, run.stderr);
  const described = (text, outcome, scale, short) => `${text}: ${outcome} ${scale}${short === undefined ? "" : ` ${short}`}`;
  const reported = {};
  for (const line of run.stdout.trim().split("\n").map((each) => JSON.parse(each))) {
    if (line.presentation === "minimal" || /^\d+(:\d\d)+$/.test(line.text)) continue;
    (reported[`${line.state} in ${line.displayLocale}`] ??= []).push(described(line.text, line.outcome, line.scale, line.short));
  }
  const server = spawn(host, [...common, "preview", "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  try {
    const address = await new Promise((resolve, reject) => {
      let printed = "";
      const timer = setTimeout(() => reject(new Error(`no address: ${printed}`)), 20000);
      server.stdout.on("data", (chunk) => {
        printed += chunk;
        const found = printed.match(/http:\/\/127\.0\.0\.1:\d+\//);
        if (found) { clearTimeout(timer); resolve(found[0]); }
      });
    });
    const drawn = {};
    const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
    for (const locale of locales) {
      await page.goto(`${address}?displayLocale=${encodeURIComponent(locale)}`, { waitUntil: "load" });
      await page.evaluate(() => document.fonts.ready.then(() => new Promise((resolve) => requestAnimationFrame(resolve))));
      const rows = await page.evaluate(() => [...document.querySelectorAll(".item")]
        .filter((item) => item.querySelector(":scope > .label")?.textContent.endsWith(".json"))
        .map((item) => ({
          state: item.querySelector(":scope > .label").textContent,
          texts: [...item.querySelectorAll(".text[data-fit]")]
            .filter((text) => !text.closest("[data-presentation=minimal-island]") && !text.classList.contains("timer"))
            .map((text) => [text.textContent, text.dataset.fit, Number(text.dataset.fitScale),
              text.dataset.fitShort === undefined ? undefined : Number(text.dataset.fitShort)]),
        })));
      for (const row of rows) drawn[`${row.state} in ${locale}`] = row.texts.map((each) => described(...each));
    }
    await page.close();
    assert.equal(Object.keys(drawn).length, 13 * locales.length);
    assert.deepEqual(Object.keys(reported).sort(), Object.keys(drawn).sort());
    // The same texts with the same outcomes; the scale and the shortfall to their last digit, as the
    // halving of the scale may end a 4096th of the range apart in another page.
    const parts = (each) => /^(.*): (\w+) ([\d.]+)(?: ([\d.]+))?$/s.exec(each).slice(1);
    for (const shown of Object.keys(drawn)) {
      const [pageTexts, reportTexts] = [drawn[shown].sort(), reported[shown].sort()].map((list) => list.map(parts));
      assert.deepEqual(pageTexts.map(([text, outcome]) => `${text}: ${outcome}`),
        reportTexts.map(([text, outcome]) => `${text}: ${outcome}`), shown);
      for (const [index, [text, , scale, short]] of pageTexts.entries()) {
        assert.ok(Math.abs(Number(scale) - Number(reportTexts[index][2])) <= 0.0011, `${shown}: ${text} at ${scale}`);
        assert.ok(Math.abs(Number(short ?? 0) - Number(reportTexts[index][3] ?? 0)) <= 0.11, `${shown}: ${text} ${short} pt short`);
      }
    }
  } finally {
    server.kill("SIGTERM");
  }
});
