// The preview as a workbench, in Debian's Chromium: each control of the page changes what it should,
// the scrubber asks the host for another moment, the address reproduces the view, and the selected
// presentation's accessibility and a tapped button's payload are shown.
//
// Environment: TARNWELL_WIDGET (the host program), BROWSER_MODULES (the folder where `npm ci`
// installed playwright-core), BROWSER_ARTIFACTS (where screenshots go).

import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { launchChromium, startPreview } from "./preview-session.mjs";

const require = createRequire(path.join(process.env.BROWSER_MODULES ?? ".", "package.json"));
const { chromium } = require("playwright-core");

const host = process.env.TARNWELL_WIDGET;
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const artifacts = path.join(process.env.BROWSER_ARTIFACTS ?? path.join(os.tmpdir(), "tarnwell-browser-artifacts"), "workbench");
let preview;
let printed = "";
let address;
let browser;

// The preview as a newcomer starts it: no arguments but the zone, the examples and a demonstration
// container of its own.
async function startNewcomersPreview() {
  let started;
  ({ preview, address: started, printed } = await startPreview(host, ["--time-zone", "UTC", "preview", "--port", "0"]));
  return started;
}

async function open(query) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(`${address}${query}`, { waitUntil: "load" });
  await page.evaluate(() => document.fonts.ready);
  page.errors = errors;
  return page;
}

const frame = (page, state, presentation) =>
  page.locator(`[id="${state}--${presentation}"] .device`);
const text = async (locator) => (await locator.innerText()).replace(/\s+/g, " ");

before(async () => {
  fs.mkdirSync(artifacts, { recursive: true });
  address = await startNewcomersPreview();
  browser = await launchChromium(chromium);
});

after(async () => {
  await browser?.close();
  if (preview && preview.exitCode === null) preview.kill("SIGTERM");
});

test("without arguments the examples are shown during their rests, and the preview says when", async () => {
  assert.match(printed, /The example states are shown at .*, during their rests/);
  const page = await open("");
  assert.match(await page.locator(".subtitle").innerText(), /Shown for .*, the middle of the example states' rests/);
  assert.equal(await frame(page, "rest-between-sets.json", "lock-screen").getByRole("button", { name: "Skip rest" }).count(), 1);
  await page.close();
});

// One row per control: the query that sets it, and what must then be seen.
const controls = [
  ["displayLocale=de gives German titles", "?displayLocale=de", async (page) => {
    const lock = await text(frame(page, "rest-between-sets.json", "lock-screen"));
    assert.match(lock, /Pause läuft/);
    assert.match(lock, /Überspringen/);
  }],
  ["locale=de moves the phone's own words only", "?locale=de", async (page) => {
    const lock = await text(frame(page, "rest-between-sets.json", "lock-screen"));
    assert.match(lock, /Resting/, "the display language stays the state's");
    assert.match(lock, /\bPause\b/);
    assert.match(await text(frame(page, "add-exercise.json", "lock-screen")), /Sätze/);
  }],
  ["accent=pink tints the keyline and Skip", "?accent=pink", async (page) => {
    const island = frame(page, "rest-between-sets.json", "expanded-island");
    const keyline = await island.evaluate((device) => getComputedStyle(device).boxShadow);
    assert.match(keyline, /rgb\(252, 152, 214\)/);
    const skip = island.getByRole("button", { name: "Skip rest" });
    const fill = await skip.evaluate((button) =>
      [...button.querySelectorAll("*")].map((e) => getComputedStyle(e).backgroundColor).find((c) => c.startsWith("rgb(252, 152, 214")));
    assert.ok(fill, "Skip is filled pink");
  }],
  ["attributes=foreign shows the unavailable view", "?attributes=foreign", async (page) => {
    assert.match(await text(frame(page, "rest-between-sets.json", "expanded-island")), /Workout unavailable/);
    assert.match(await text(frame(page, "rest-between-sets.json", "lock-screen")), /WORKOUT UNAVAILABLE/);
  }],
  ["stale=1 shows no rest countdown", "?stale=1", async (page) => {
    assert.equal(await frame(page, "rest-between-sets.json", "lock-screen").getByRole("timer", { name: "Rest remaining" }).count(), 0);
  }],
  ["mode=accented tints the Today card's title and turns the rest monochrome", "?mode=accented", async (page) => {
    const card = page.locator('#today-0 [data-presentation="medium-widget"] .device');
    assert.match(await card.getAttribute("class"), /\baccented\b/);
    const colours = await card.evaluate((device) => ({
      title: getComputedStyle(device.querySelector(".accent-group .text")).color,
      other: getComputedStyle([...device.querySelectorAll(".text")].find((t) => !t.closest(".accent-group"))).color,
    }));
    assert.equal(colours.title, "rgb(127, 178, 255)");
    assert.equal(colours.other, "rgba(255, 255, 255, 0.9)");
  }],
  ["family=small shows the small Today widget only", "?family=small", async (page) => {
    assert.ok(await page.locator('[data-presentation="small-widget"]').count() > 0);
    assert.equal(await page.locator('[data-presentation="medium-widget"]').count(), 0);
  }],
];

for (const [name, query, check] of controls) {
  test(`control: ${name}`, async () => {
    const page = await open(query);
    await check(page);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test("the Today widget's entries are a strip, and a click shows one and names it in the address", async () => {
  const page = await open("");
  const strip = page.getByRole("navigation", { name: "Today widget entries" });
  const shown = () => page.locator("#today .item:not([hidden])");
  assert.equal(await shown().count(), 1);
  assert.equal(await shown().getAttribute("id"), "today-0");
  await strip.getByRole("button", { name: "Placeholder" }).click();
  assert.equal(await shown().getAttribute("id"), "today-placeholder");
  assert.match(page.url(), /#today-placeholder$/);
  assert.equal(await strip.getByRole("button", { pressed: true }).innerText(), "Placeholder");
  await page.close();
});

// The strip names each entry as its full label does (its title), shortened: a placeholder or
// snapshot by its kind, a timeline entry by its date, the day alone from midnight.
test("each button of the Today strip is its entry's label, shortened", async () => {
  const page = await open("");
  const buttons = await page.locator("#today .strip button").evaluateAll((all) => all.map((b) => [b.textContent, b.title]));
  const shortened = (label) => label.includes(": From ")
    ? label.slice(0, label.indexOf(":"))
    : label.replace(/^From /, "").replace(/, 00:00:00 \([^)]*\)/, "").replace(/, no planned day$/, " (no day)");
  assert.deepEqual(buttons.map(([shown]) => shown), buttons.map(([, label]) => shortened(label)));
  const names = buttons.map(([shown]) => shown);
  assert.ok(names.includes("Snapshot for the widget gallery"), names.join(" | "));
  assert.ok(names.some((name) => /^\w{3} \d{1,2} \w{3} \d{4}$/.test(name)), `a day alone: ${names.join(" | ")}`);
  assert.ok(names.some((name) => / \(no day\)$/.test(name)), `an entry with no planned day: ${names.join(" | ")}`);
  await page.close();
});

test("the gallery with its scrubbers and editors is no wider than the window", async () => {
  for (const width of [1280, 390]) {
    const page = await open("");
    await page.setViewportSize({ width, height: 900 });
    const [scroll, client] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    assert.ok(scroll <= client, `${scroll} px of page in a ${client} px window`);
    await page.close();
  }
});

test("a control chosen in the page's form goes into the address", async () => {
  const page = await open("");
  await Promise.all([page.waitForURL(/accent=pink/), page.selectOption('select[name="accent"]', "pink")]);
  assert.match(await frame(page, "rest-between-sets.json", "expanded-island").evaluate((d) => getComputedStyle(d).boxShadow), /252, 152, 214/);
  await page.close();
});

test("scrubbing past the rest's end asks the host again, and the rest's buttons go", async () => {
  const page = await open("");
  const row = page.locator('[id="rest-between-sets.json"]');
  const skip = frame(page, "rest-between-sets.json", "lock-screen").getByRole("button", { name: "Skip rest" });
  assert.equal(await skip.count(), 1);
  await row.getByRole("button", { name: "Rest's end" }).click();
  await row.getByRole("button", { name: "+15 s" }).click();
  await skip.waitFor({ state: "detached" });
  assert.match(await row.locator(".scrubber output").innerText(), /rest ended 15 s/);
  await row.getByRole("button", { name: "-15 s" }).click();
  await row.getByRole("button", { name: "-15 s" }).click();
  await skip.waitFor({ state: "attached" });
  await page.screenshot({ path: path.join(artifacts, "scrubbed.png") });
  await page.close();
});

test("a copied address opened in a new page shows the same view", async () => {
  const page = await open("?accent=blue&displayLocale=fr");
  await page.locator('[id="german.json--expanded-island"] > .caption').click();
  const copied = page.url();
  assert.match(copied, /state=german\.json/);
  assert.match(copied, /presentation=expanded-island/);
  // Timers are read with the time they show, which runs on from when each page opened.
  const read = async (shown) => (await shown.locator(".accessibility-pane li").allInnerTexts()).map((entry) => entry.replace(/, \d+ (hour|minute|second).*$/, ", TIME"));
  const order = await read(page);
  const again = await open(copied.slice(address.length));
  assert.equal(await again.locator(".frame.selected").getAttribute("id"), "german.json--expanded-island");
  assert.deepEqual(await read(again), order);
  // Timers run on from when each page opened; everything else is the same.
  const still = (device) => device.locator(".text:not(.timer)").allInnerTexts();
  assert.deepEqual(await still(frame(again, "german.json", "expanded-island")), await still(frame(page, "german.json", "expanded-island")));
  await page.close();
  await again.close();
});

test("the selected presentation's accessibility reads in order, and a tap shows its payload", async () => {
  const page = await open("?state=rest-between-sets.json&presentation=lock-screen");
  const order = await page.locator(".accessibility-pane li").allInnerTexts();
  const timer = order.findIndex((entry) => entry.startsWith("Rest remaining"));
  const skip = order.findIndex((entry) => entry.startsWith("Skip rest"));
  assert.ok(timer >= 0 && skip > timer, order.join(" | "));
  await frame(page, "rest-between-sets.json", "lock-screen").getByRole("button", { name: "Skip rest" }).click();
  const answer = page.locator('[id="rest-between-sets.json"] .answer');
  await answer.waitFor({ state: "visible" });
  assert.equal((await answer.locator("p").innerText()).trim(), "Open this workout in Tarnwell to continue.");
  assert.match(await answer.locator(".payload").innerText(), /"action": "skipRest"/);
  await page.close();
});

test("an edit that does not decode shows the key path and keeps the last good drawing; a valid one redraws", async () => {
  const page = await open("");
  const row = page.locator('[id="rest-between-sets.json"]');
  const pane = row.locator(".editor[data-document=state]");
  await pane.locator("summary").click();
  const area = pane.locator("textarea");
  const verdict = pane.locator(".verdict");
  const original = await area.inputValue();
  const lock = frame(page, "rest-between-sets.json", "lock-screen");
  const before = await text(lock);

  await area.fill(original.replace('"ownerID": "owner-5c2e"', '"ownerID": 5'));
  await page.waitForFunction(() => document.querySelector('[id="rest-between-sets.json"] .editor[data-document=state] .verdict').dataset.kind === "error");
  assert.match(await verdict.innerText(), /^Line 2: ownerID: wrong type/);
  assert.equal((await text(lock)).replace(/\d+:\d+/g, ""), before.replace(/\d+:\d+/g, ""));

  await area.fill(original.replaceAll("Bench press", "Floor press"));
  await page.waitForFunction(() => document.querySelector('[id="rest-between-sets.json"] .editor[data-document=state] .verdict').dataset.kind === "good");
  assert.match(await text(frame(page, "rest-between-sets.json", "lock-screen")), /Floor press/);
  await page.close();
});

test("the attributes pane draws the row under the attributes it holds, and names the key of one that does not decode", async () => {
  const page = await open("");
  const row = page.locator('[id="rest-between-sets.json"]');
  const pane = row.locator(".editor[data-document=attributes]");
  await pane.locator("summary").click();
  const area = pane.locator("textarea");
  const original = await area.inputValue();
  const attributes = JSON.parse(original);
  const kind = () => page.evaluate(() => document.querySelector('[id="rest-between-sets.json"] .editor[data-document=attributes] .verdict').dataset.kind);

  await area.fill(JSON.stringify({ ...attributes, ownerID: `another-${attributes.ownerID}` }));
  await page.waitForFunction(() => document.querySelector('[id="rest-between-sets.json"] .editor[data-document=attributes] .verdict').dataset.kind === "good");
  assert.match(await text(frame(page, "rest-between-sets.json", "lock-screen")), /Workout unavailable/);

  await area.fill("{\n}");
  await page.waitForFunction(() => document.querySelector('[id="rest-between-sets.json"] .editor[data-document=attributes] .verdict').dataset.kind === "error");
  assert.match(await pane.locator(".verdict").innerText(), /ownerID: /);
  assert.match(await text(frame(page, "rest-between-sets.json", "lock-screen")), /Workout unavailable/, "the last good drawing stays");

  await area.fill(original);
  await page.waitForFunction(() => document.querySelector('[id="rest-between-sets.json"] .editor[data-document=attributes] .verdict').dataset.kind === "good");
  assert.doesNotMatch(await text(frame(page, "rest-between-sets.json", "lock-screen")), /Workout unavailable/);
  assert.equal(await kind(), "good");
  await page.close();
});

test("the Today snapshot pane redraws the widget's entries from an edit and keeps the entry shown", async () => {
  const page = await open("");
  const pane = page.locator("#today > .editor[data-document=snapshot]");
  await pane.locator("summary").click();
  const area = pane.locator("textarea");
  const original = await area.inputValue();
  const shown = () => page.evaluate(() => [...document.querySelectorAll("#today .item")].find((item) => !item.hidden)?.id);
  const before = await shown();

  await area.fill('{"days": 3}');
  await page.waitForFunction(() => document.querySelector("#today > .editor .verdict").dataset.kind === "error");
  assert.match(await pane.locator(".verdict").innerText(), /^Line 1: days: /);

  await area.fill(original.replace(/"title": ?"[^"]*"/g, '"title":"Pull day"'));
  await page.waitForFunction(() => document.querySelector("#today > .editor .verdict").dataset.kind === "good");
  assert.equal(await shown(), before);
  assert.match(await text(page.locator(`[id="${before}"]`)), /Pull day/);
  assert.equal(await page.locator("#today > .strip").count(), 1);
  await page.close();
});

// A preview of a copy of one state and of the example container, so that saving writes nothing of
// the repository's.
async function previewOfACopy(folder) {
  const state = path.join(folder, "resting.json");
  fs.copyFileSync(path.join(root, "examples/states/rest-between-sets.json"), state);
  const containers = path.join(folder, "containers");
  fs.cpSync(path.join(root, "examples/containers"), containers, { recursive: true });
  const snapshot = path.join(containers, "group.com.tarnwell.app/TarnwellNative/TodayWidget.json");
  const { preview: own, address: url } = await startPreview(host,
    ["--time-zone", "UTC", "--now", "760001250", "--containers", containers, "preview", "--port", "0", "--state", state]);
  return { own, url, state, snapshot };
}

test("Save writes the edited state or snapshot to its file; a page of another origin can neither save nor tap", async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tarnwell-workbench-"));
  const { own, url, state, snapshot } = await previewOfACopy(folder);
  // Another site's page, served from another port of this machine.
  const other = http.createServer((request, response) => {
    response.setHeader("Content-Type", "text/html");
    response.end("<!DOCTYPE html><title>elsewhere</title>");
  });
  await new Promise((resolve) => other.listen(0, "127.0.0.1", resolve));
  try {
    const original = fs.readFileSync(state, "utf8");
    const originalSnapshot = fs.readFileSync(snapshot, "utf8");
    // What the page itself saves below, so that only the origin tells the two apart.
    const edited = original.replaceAll("Bench press", "Floor press");
    const editedSnapshot = originalSnapshot.replace(/"title": ?"[^"]*"/, '"title":"Pull day"');
    const intent = JSON.stringify({
      action: "skipRest", draftFingerprint: "rev-17", editorID: "9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",
      exerciseID: "0E9D8C7B-6A5F-4E3D-9C2B-1A0F9E8D7C6B", ownerID: "owner-5c2e", restDeadline: 760001290.5,
      revisionID: "5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C", scopeID: "1F6E2D3C-4B5A-4968-8776-655443322110",
    });
    const elsewhere = await browser.newPage();
    // The page cannot read a no-cors answer; the browser still sees its status.
    const statuses = new Map();
    elsewhere.on("response", (response) => {
      if (response.url().startsWith(url)) statuses.set(new URL(response.url()).pathname + new URL(response.url()).search, response.status());
    });
    await elsewhere.goto(`http://127.0.0.1:${other.address().port}/`);
    const tries = [
      ["/save?state=resting.json", edited],
      ["/save?document=snapshot", editedSnapshot],
      ["/intent", intent],
    ];
    await elsewhere.evaluate(async ([target, list]) => {
      for (const [address, body] of list) {
        try {
          await fetch(new URL(address, target), { method: "POST", mode: "no-cors", body });
        } catch {
          // a refusal the page cannot see is still a refusal
        }
      }
    }, [url, tries]);
    for (const [address] of tries) assert.equal(statuses.get(address), 403, `${address} from another origin`);
    assert.equal(fs.readFileSync(state, "utf8"), original, "another origin saved nothing");
    assert.equal(fs.readFileSync(snapshot, "utf8"), originalSnapshot, "another origin saved no snapshot");
    await elsewhere.close();

    const page = await browser.newPage();
    await page.goto(url, { waitUntil: "load" });
    const row = page.locator('[id="resting.json"]');
    const pane = row.locator(".editor[data-document=state]");
    await pane.locator("summary").click();
    await pane.locator("textarea").fill(edited);
    await page.waitForFunction(() => document.querySelector('[id="resting.json"] .editor[data-document=state] .verdict').dataset.kind === "good");
    assert.equal(fs.readFileSync(state, "utf8"), original, "nothing is written before Save");
    await row.getByRole("button", { name: "Save to resting.json" }).click();
    await page.waitForFunction(() => /Saved/.test(document.querySelector('[id="resting.json"] .editor[data-document=state] .verdict').textContent));
    assert.equal(fs.readFileSync(state, "utf8"), edited);

    const today = page.locator("#today > .editor[data-document=snapshot]");
    await today.locator("summary").click();
    await today.locator("textarea").fill(editedSnapshot);
    await page.waitForFunction(() => document.querySelector("#today > .editor .verdict").dataset.kind === "good");
    assert.equal(fs.readFileSync(snapshot, "utf8"), originalSnapshot, "nothing is written before Save");
    await today.getByRole("button", { name: /^Save to / }).click();
    await page.waitForFunction(() => /Saved/.test(document.querySelector("#today > .editor .verdict").textContent));
    assert.equal(fs.readFileSync(snapshot, "utf8"), editedSnapshot);
    await page.close();
  } finally {
    other.close();
    own.kill("SIGTERM");
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
