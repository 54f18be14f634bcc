// The layout rules of docs/layout.md, checked in Debian's Chromium over every case the examples
// and fixtures make: each state's presentations during its rest, after it and stale, and each Today
// entry in both families, each page at two widths. Prints a table of what it checked and fails on
// any failure.
//
// Environment: TARNWELL_WIDGET (the host program), BROWSER_MODULES (the folder where `npm ci`
// installed playwright-core), BROWSER_ARTIFACTS (where the failing pages' screenshots go).

import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { checkLayout, layoutSignature, rules } from "./layout-rules.mjs";

const require = createRequire(path.join(process.env.BROWSER_MODULES ?? ".", "package.json"));
const { chromium } = require("playwright-core");

const host = process.env.TARNWELL_WIDGET;
const artifacts = path.join(process.env.BROWSER_ARTIFACTS ?? path.join(os.tmpdir(), "tarnwell-browser-artifacts"), "layout");
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const referenceDate = 978307200;
const widths = [1280, 390];
const run = promisify(execFile);

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tarnwell-layout-"));
let browser;

const jsonFiles = (relative) => fs.readdirSync(path.join(root, relative))
  .filter((name) => name.endsWith(".json")).sort().map((name) => path.join(root, relative, name));

// The moments a state is seen at: during its rest and after it, or ten minutes and an hour into the
// workout when it has no rest; each once more with the state stale.
function activityCases(file) {
  let state = {};
  try { state = JSON.parse(fs.readFileSync(file, "utf8")); } catch { /* the page shows the decode error */ }
  const deadline = state?.rest?.deadline;
  const started = Number.isFinite(state?.startedAt) ? state.startedAt : 760000000;
  const moments = Number.isFinite(deadline)
    ? { "during the rest": deadline - 30, "after the rest": deadline + 30 }
    : { "10 min in": started + 600, "1 h in": started + 3600 };
  const first = Object.values(moments)[0];
  const cases = Object.entries(moments).map(([moment, now]) => ({ moment, now, stale: false }));
  cases.push({ moment: "stale", now: first, stale: true });
  return cases.map((c) => ({
    name: `${path.basename(file)}, ${c.moment}`,
    slug: `${path.basename(file, ".json")}-${c.moment.replaceAll(" ", "-")}`,
    args: ["--now", String(c.now), "render", "activity", "--state", file, ...(c.stale ? ["--stale"] : [])],
  }));
}

function todayCases(containers) {
  const cases = [];
  for (const request of ["placeholder", "snapshot", "timeline"]) {
    for (const family of ["small", "medium"]) {
      cases.push({
        name: `Today ${request} ${family}, ${path.basename(containers)}`,
        slug: `today-${path.basename(containers)}-${request}-${family}`,
        args: ["--containers", containers, "--now", "2026-01-04T08:00:00Z", "render", "today", request, "--family", family],
      });
    }
  }
  return cases;
}

const cases = [
  ...[...jsonFiles("examples/states"), ...jsonFiles("tests/fixtures/states")].flatMap(activityCases),
  ...["examples/containers", "examples/containers-long-names"].flatMap((c) => todayCases(path.join(root, c))),
];

// Renders run two at a time ahead of the browser.
const slots = [Promise.resolve(), Promise.resolve()];
let nextSlot = 0;
function render(each, file) {
  const slot = nextSlot++ % slots.length;
  slots[slot] = slots[slot].then(() =>
    run(host, ["--time-zone", "UTC", "--locale", "en_GB", ...each.args, "--output", file])
      .then(() => file, (error) => { throw new Error(`${each.name}: ${error.stderr || error.message}`); }));
  return slots[slot];
}

before(async () => {
  fs.mkdirSync(artifacts, { recursive: true });
  browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
});

after(async () => {
  await browser?.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

test("every text and frame of every case keeps the layout rules", async () => {
  const failuresByRule = Object.fromEntries([...rules, "errors"].map((rule) => [rule, 0]));
  const failures = [];
  let elements = 0;
  let pages = 0;
  const page = await browser.newPage({ viewport: { width: widths[0], height: 900 } });
  // Errors count from the moment a case's page starts to load, and once: with the first width.
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  const rendered = cases.map((each, index) => render(each, path.join(folder, `case-${index}.html`)));
  for (const [index, each] of cases.entries()) {
    const file = await rendered[index];
    await page.setViewportSize({ width: widths[0], height: 900 });
    errors.length = 0;
    await page.goto(`file://${file}`, { waitUntil: "load" });
    await page.evaluate(() => document.fonts.ready);
    for (const width of widths) {
      // A new width lays the page out again; the page's own pass runs on the resize.
      if (width !== widths[0]) {
        await page.setViewportSize({ width, height: 900 });
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
      }
      const result = await page.evaluate(checkLayout);
      pages++;
      elements += result.elements;
      const raised = errors.splice(0).map((e) => ({ rule: "errors", presentation: "", text: e }));
      for (const failure of [...result.failures, ...raised]) {
        failuresByRule[failure.rule]++;
        failures.push(`${each.name} at ${width} px, ${failure.presentation}: ${failure.rule}: "${failure.text}" ${failure.detail ?? ""}`);
      }
      if (result.failures.length > 0 || raised.length > 0) {
        await page.screenshot({ path: path.join(artifacts, `${each.slug}-${width}.png`), fullPage: true });
      }
    }
  }
  await page.close();
  const table = [
    `layout checks: ${cases.length} cases, ${pages} pages, ${elements} elements checked`,
    "rule     failures",
    ...Object.entries(failuresByRule).map(([rule, count]) => `${rule.padEnd(8)} ${String(count).padStart(8)}`),
  ].join("\n");
  console.log(table);
  assert.deepEqual(failures, [], `${table}\n${failures.join("\n")}`);
});

// The served gallery, whose address is printed on its standard output once it listens.
async function startGallery(args) {
  const server = spawn(host, args, { stdio: ["ignore", "pipe", "inherit"] });
  const address = await new Promise((resolve, reject) => {
    let printed = "";
    const timer = setTimeout(() => reject(new Error(`the preview printed no address: ${printed}`)), 20000);
    server.stdout.on("data", (chunk) => {
      printed += chunk;
      const found = printed.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) { clearTimeout(timer); resolve(found[0]); }
    });
    server.on("exit", () => { clearTimeout(timer); reject(new Error(`the preview ended: ${printed}`)); });
  });
  return { server, address };
}

// An entry looks the same however it was reached: picked in the strip after another was shown,
// or opened by its address. Each Today entry of both containers, at both widths.
test("every Today entry is drawn the same when picked in the strip and when opened by its address", async () => {
  const differences = [];
  let compared = 0;
  for (const containers of ["examples/containers", "examples/containers-long-names"]) {
    const { server, address } = await startGallery(["--containers", path.join(root, containers), "--time-zone", "UTC",
      "--locale", "en_GB", "--now", "2026-01-04T08:00:00Z", "preview", "--port", "0",
      path.join(root, "examples/states/rest-between-sets.json")]);
    try {
      for (const width of widths) {
        const page = await browser.newPage({ viewport: { width, height: 900 } });
        const errors = [];
        page.on("pageerror", (error) => errors.push(String(error)));
        const settled = () => page.evaluate(() => document.fonts.ready.then(() =>
          new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)))));
        await page.goto(address, { waitUntil: "load" });
        await settled();
        const entries = await page.locator("#today .strip button").evaluateAll((buttons) => buttons.map((b) => b.dataset.item));
        assert.ok(entries.length > 1, `${containers}: the strip shows ${entries.length} entries`);
        const picked = {};
        for (const entry of entries) {
          await page.locator(`#today .strip button[data-item="${entry}"]`).click();
          await settled();
          picked[entry] = await page.evaluate(layoutSignature, "#today .item:not([hidden])");
        }
        for (const entry of entries) {
          await page.goto("about:blank");
          await page.goto(`${address}#${entry}`, { waitUntil: "load" });
          await settled();
          const opened = await page.evaluate(layoutSignature, "#today .item:not([hidden])");
          compared++;
          assert.ok(opened.length > 0, `${containers} ${entry}: nothing shown`);
          if (JSON.stringify(opened) !== JSON.stringify(picked[entry])) {
            differences.push(`${containers} ${entry} at ${width} px: picked ${JSON.stringify(picked[entry])}\n  opened ${JSON.stringify(opened)}`);
          }
        }
        assert.deepEqual(errors, [], `${containers} at ${width} px: errors on the page`);
        await page.close();
      }
    } finally {
      server.kill("SIGTERM");
    }
  }
  console.log(`entries: ${compared} Today entries compared, ${differences.length} drawn differently`);
  assert.deepEqual(differences, []);
});
