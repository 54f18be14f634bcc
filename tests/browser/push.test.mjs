// Push messages in the preview, in Debian's Chromium: a message posted to a row's push address
// changes what the row draws, an older one afterwards is dropped and logged so, and another site's
// page cannot post one.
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
import { startPreview } from "./preview-session.mjs";

const require = createRequire(path.join(process.env.BROWSER_MODULES ?? ".", "package.json"));
const { chromium } = require("playwright-core");

const host = process.env.TARNWELL_WIDGET;
const artifacts = process.env.BROWSER_ARTIFACTS ?? path.join(os.tmpdir(), "tarnwell-browser-artifacts");
const referenceDate = 978307200;
const examples = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../examples");

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tarnwell-push-"));
const now = Math.floor(Date.now() / 1000);
let preview;
let previewExit;
let address;
let otherSite;
let context;
let page;

// The example state during a rest with a minute and a half to go.
function restingState(exercise) {
  const state = JSON.parse(fs.readFileSync(path.join(examples, "states/rest-between-sets.json"), "utf8"));
  state.startedAt = now - referenceDate - 600;
  state.rest.deadline = now - referenceDate + 90;
  state.nextSet.exerciseName = exercise;
  state.rest.exerciseName = exercise;
  return state;
}

function message(timestamp, exercise) {
  return JSON.stringify({ aps: { timestamp, event: "update", "content-state": restingState(exercise) } });
}

async function startPushPreview(stateFile) {
  const started = await startPreview(host, ["--time-zone", "UTC", "preview", "--port", "0", stateFile]);
  preview = started.preview;
  previewExit = new Promise((resolve) => preview.on("exit", (code, signal) => resolve({ code, signal })));
  return started.address;
}

// Another site on this machine whose page posts a message to the preview.
function startOtherSite() {
  const server = http.createServer((request, response) => {
    const target = `${address}push/resting`;
    const body = message(now + 60, "Another site's exercise");
    response.writeHead(200, { "Content-Type": "text/html" });
    response.end(`<!DOCTYPE html><title>other</title><script>
      fetch(${JSON.stringify(target)}, { method: "POST", mode: "no-cors", body: ${JSON.stringify(body)} })
        .finally(() => { document.title = "posted"; });
    </script>`);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const row = () => page.locator('.item:has([data-presentation="lock-screen"])').first();
const lockScreen = () => row().locator('[data-presentation="lock-screen"] .device');
const logLines = async () => (await page.locator(".push-log li").allInnerTexts());

before(async () => {
  fs.mkdirSync(artifacts, { recursive: true });
  const stateFile = path.join(folder, "resting.json");
  fs.writeFileSync(stateFile, JSON.stringify(restingState("Bench press")));
  address = await startPushPreview(stateFile);
  otherSite = await startOtherSite();
  context = await chromium.launchPersistentContext(path.join(folder, "chromium-profile"), {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    viewport: { width: 1280, height: 1000 },
  });
  page = context.pages()[0] ?? await context.newPage();
  await page.goto(address, { waitUntil: "load" });
});

after(async () => {
  await context?.close();
  otherSite?.close();
  if (preview && preview.exitCode === null) preview.kill("SIGTERM");
  await previewExit;
  fs.rmSync(folder, { recursive: true, force: true });
});

// Posts from the gallery's own page, as the page's script would.
async function postFromThePage(body) {
  return page.evaluate(async (text) => {
    const answer = await fetch("/push/resting", { method: "POST", body: text });
    return { status: answer.status, text: await answer.text() };
  }, body);
}

test("the row shows its push address and a curl line to copy", async () => {
  assert.equal(await row().locator(".push-address").innerText(), `${address}push/resting`);
  assert.match(await row().locator(".push-curl").innerText(), new RegExp(`^curl .* ${address}push/resting$`));
  assert.match(await lockScreen().innerText(), /Bench press/);
});

test("a message changes the drawn exercise", async () => {
  const answer = await postFromThePage(message(now, "Overhead press"));
  assert.deepEqual(answer, { status: 200, text: '{"outcome":"applied","message":"applied"}' });
  await page.reload({ waitUntil: "load" });
  assert.match(await lockScreen().innerText(), /Overhead press/);
  assert.match((await logLines()).at(-1), new RegExp(`update, timestamp ${now}: applied$`));
  await row().screenshot({ path: path.join(artifacts, "push-applied.png") });
});

test("an older message afterwards leaves it and is logged as dropped", async () => {
  const answer = await postFromThePage(message(now - 60, "Squat"));
  assert.equal(answer.status, 200);
  await page.reload({ waitUntil: "load" });
  assert.match(await lockScreen().innerText(), /Overhead press/);
  assert.doesNotMatch(await lockScreen().innerText(), /Squat/);
  assert.match((await logLines()).at(-1), new RegExp(`update, timestamp ${now - 60}: dropped: older than the last message applied$`));
});

test("another site's page cannot post a message", async () => {
  const before = await logLines();
  const other = await context.newPage();
  await other.goto(`http://127.0.0.1:${otherSite.address().port}/`, { waitUntil: "load" });
  await other.waitForFunction(() => document.title === "posted");
  await other.close();
  await page.reload({ waitUntil: "load" });
  assert.doesNotMatch(await lockScreen().innerText(), /Another site/);
  assert.deepEqual(await logLines(), before);

  // What that page's request was answered.
  const refused = await fetch(`${address}push/resting`, {
    method: "POST", headers: { Origin: `http://127.0.0.1:${otherSite.address().port}` }, body: message(now + 120, "x"),
  });
  assert.equal(refused.status, 403);
});
