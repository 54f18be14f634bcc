// Golden pictures: what `tarnwell-widget render ... --format png` draws for every example state and
// for the Today widget's requests, compared pixel by pixel with tests/pictures/NAME.png.
//
// Environment: TARNWELL_WIDGET (the host program), BROWSER_MODULES (where `npm ci` installed
// pixelmatch and pngjs), PICTURES (the folder of golden pictures), BROWSER_ARTIFACTS (where a
// failing comparison leaves its pictures), TARNWELL_UPDATE_PICTURES=1 to rewrite the golden
// pictures that differ instead of failing (scripts/test --update-pictures).

import { before, test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath, pathToFileURL } from "node:url";

const require = createRequire(path.join(process.env.BROWSER_MODULES ?? ".", "package.json"));
const { PNG } = require("pngjs");
// pixelmatch is an ES module only.
const { default: pixelmatch } = await import(pathToFileURL(require.resolve("pixelmatch")).href);

const host = process.env.TARNWELL_WIDGET;
const here = path.dirname(fileURLToPath(import.meta.url));
const examples = path.resolve(here, "../../examples");
const golden = process.env.PICTURES ?? path.resolve(here, "../pictures");
const artifacts = path.join(process.env.BROWSER_ARTIFACTS ?? path.join(os.tmpdir(), "tarnwell-browser-artifacts"),
  "pictures");
const updating = process.env.TARNWELL_UPDATE_PICTURES === "1";

// pixelmatch's threshold 0.1 (its default) lets a pixel's colour move by a tenth of the largest
// perceptual distance before it counts as different, and pixels it finds anti-aliased never
// count. Same Chromium, same fonts: the renders are identical from run to run, so the few pixels
// allowed past that are slack for a rounding in a glyph's edge, far fewer than any change of a
// padding, a colour or a text makes.
const threshold = 0.1;
const differingPixelsAllowed = 8;
// Chromium launches at a time.
const parallel = 2;

const common = ["--time-zone", "UTC", "--locale", "en_GB"];
// A rest with 41 seconds to go in the example states; a Monday with planned days after it in the
// example container.
const activityMoment = "2025-01-31T07:27:30Z";
const todayMoment = "2026-01-05T10:00:00Z";

function cases() {
  const list = [];
  for (const file of fs.readdirSync(path.join(examples, "states")).filter((name) => name.endsWith(".json")).sort()) {
    list.push({
      name: path.basename(file, ".json"),
      arguments: [...common, "--now", activityMoment, "render", "activity", "--state", path.join(examples, "states", file)],
    });
  }
  for (const request of ["placeholder", "snapshot", "timeline"]) {
    for (const family of ["small", "medium"]) {
      list.push({
        name: `today-${request}-${family}`,
        arguments: [...common, "--now", todayMoment, "--containers", path.join(examples, "containers"),
          "render", "today", request, "--family", family],
      });
    }
  }
  return list;
}

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tarnwell-pictures-"));
const renders = new Map();

function render(picture) {
  const output = path.join(folder, `${picture.name}.png`);
  return new Promise((resolve) => {
    execFile(host, [...picture.arguments, "--format", "png", "--scale", "2", "--output", output],
      { timeout: 120000 }, (error, stdout, stderr) => {
        resolve(error ? { error: `${error.message.trim()} ${stderr.trim()}` } : { file: output });
      });
  });
}

// Every render, at most `parallel` at a time.
async function renderAll(list) {
  const waiting = [...list];
  const worker = async () => {
    for (let picture = waiting.shift(); picture; picture = waiting.shift()) renders.set(picture.name, await render(picture));
  };
  await Promise.all(Array.from({ length: parallel }, worker));
}

function compare(actualFile, expectedFile) {
  const actual = PNG.sync.read(fs.readFileSync(actualFile));
  if (!fs.existsSync(expectedFile)) return { actual, problem: "there is no golden picture" };
  const expected = PNG.sync.read(fs.readFileSync(expectedFile));
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return { actual, problem: `it is ${actual.width} × ${actual.height} pixels, the golden one ${expected.width} × ${expected.height}` };
  }
  const diff = new PNG({ width: actual.width, height: actual.height });
  const differing = pixelmatch(actual.data, expected.data, diff.data, actual.width, actual.height, { threshold });
  if (differing <= differingPixelsAllowed) return { actual };
  return { actual, diff, problem: `${differing} pixels differ (at most ${differingPixelsAllowed} may)` };
}

const list = cases();

before(async () => {
  const started = Date.now();
  await renderAll(list);
  console.log(`rendered ${list.length} pictures in ${((Date.now() - started) / 1000).toFixed(1)} s`);
});

for (const picture of list) {
  test(`the picture ${picture.name}`, () => {
    const rendered = renders.get(picture.name);
    assert.ok(rendered?.file, `render failed: ${rendered?.error}`);
    const expectedFile = path.join(golden, `${picture.name}.png`);
    const { diff, problem } = compare(rendered.file, expectedFile);
    if (!problem) return;
    if (updating) {
      fs.copyFileSync(rendered.file, expectedFile);
      console.log(`updated ${path.relative(process.cwd(), expectedFile)}: ${problem}`);
      return;
    }
    fs.mkdirSync(artifacts, { recursive: true });
    const actualCopy = path.join(artifacts, `${picture.name}.actual.png`);
    fs.copyFileSync(rendered.file, actualCopy);
    let diffNote = "";
    if (diff) {
      const diffFile = path.join(artifacts, `${picture.name}.diff.png`);
      fs.writeFileSync(diffFile, PNG.sync.write(diff));
      diffNote = `, the differences in ${diffFile}`;
    }
    assert.fail(`${picture.name}.png: ${problem}; the new picture is in ${actualCopy}${diffNote}` +
      " (scripts/test --update-pictures takes it as the golden one)");
  });
}

test("every golden picture is one the test makes", () => {
  const made = new Set(list.map((picture) => `${picture.name}.png`));
  const left = fs.readdirSync(golden).filter((name) => name.endsWith(".png") && !made.has(name));
  if (updating) {
    for (const name of left) {
      fs.rmSync(path.join(golden, name));
      console.log(`removed ${name}: no render makes it`);
    }
    return;
  }
  assert.deepEqual(left, [], "golden pictures that no render makes");
});

test("cleans up", () => fs.rmSync(folder, { recursive: true, force: true }));
