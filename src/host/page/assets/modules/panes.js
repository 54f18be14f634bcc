import { tick } from "./clock.js";
import { layout } from "./layout.js";
import { replaceFrames } from "./rows.js";
import { anchorFrames } from "./selection.js";
import { todayStrip } from "./today_strip.js";

// The line of a key path ("nextSet.entered.reps") in a JSON text: each key looked for after the
// one before it; for a text that is not JSON, the line the browser's own parser stops at.
function lineOf(text, path) {
  let at = 0;
  if (path) {
    for (const key of path.split(".")) {
      if (/^\d+$/.test(key)) continue;
      const found = text.indexOf(JSON.stringify(key), at);
      if (found < 0) break;
      at = found;
    }
  } else {
    try { JSON.parse(text); } catch (error) {
      const position = /position (\d+)/.exec(String(error.message));
      if (position) at = Number(position[1]);
    }
  }
  return text.slice(0, at).split("\n").length;
}

// The page's address with another route, for the row named `state` (none for the Today widget).
function routeAddress(route, state) {
  const target = new URL(location.href);
  target.pathname = `/${route}`;
  target.hash = "";
  if (state) target.searchParams.set("state", state);
  else target.searchParams.delete("state");
  return target;
}

async function post(address, body) {
  try {
    const response = await fetch(address, {
      method: "POST", headers: { "Content-Type": "text/plain; charset=utf-8" }, body,
    });
    const type = response.headers.get("Content-Type") ?? "";
    return { ok: response.ok, status: response.status,
      answer: type.startsWith("application/json") ? await response.json() : { message: (await response.text()).trim() } };
  } catch {
    return { ok: false, status: 0, answer: { message: "The preview host does not answer." } };
  }
}

function say(box, text, kind) {
  const verdict = box.querySelector(".verdict");
  verdict.textContent = text;
  verdict.dataset.kind = kind;
}

// Panes whose edits are drawn by the host as one types: `renderAddress` and `content` give where
// and what they post, `shown` puts the drawing in place, `saveAddress` is where Save posts a
// pane's text. An edit that does not decode keeps the last good drawing and says, in the pane it
// concerns, where and why. Nothing is written until Save.
function panes({ boxes, renderAddress, content, shown, saveAddress }) {
  let edits = 0;
  let pending = null;
  const check = async () => {
    const mine = ++edits;
    const { ok, status, answer } = await post(renderAddress(), JSON.stringify(content()));
    if (mine !== edits) return;
    const blamed = boxes.find((box) => box.dataset.document === answer.document) ?? boxes[0];
    if (!ok) return say(blamed, answer.message || `The preview host answered ${status}.`, "error");
    if (answer.html === undefined) {
      return say(blamed, `Line ${lineOf(blamed.querySelector("textarea").value, answer.path)}: ${answer.message}`, "error");
    }
    shown(answer.html);
    for (const box of boxes) say(box, "Decodes: shown as it stands (not saved).", "good");
  };
  for (const box of boxes) {
    box.querySelector("textarea").addEventListener("input", () => {
      box.dataset.edited = "";
      clearTimeout(pending);
      pending = setTimeout(check, 200);
    });
    box.querySelector("button.save")?.addEventListener("click", async () => {
      const { ok, status, answer } = await post(saveAddress(), box.querySelector("textarea").value);
      say(box, answer.message || `The preview host answered ${status}.`, ok ? "good" : "error");
    });
  }
}

// A state's row: its state and, once edited, its attributes, drawn together.
export function rowPanes(item) {
  const boxes = [...item.querySelectorAll(":scope > .editor")];
  if (boxes.length === 0) return;
  const name = item.querySelector(".label").textContent;
  const area = (kind) => item.querySelector(`:scope > .editor[data-document=${kind}] textarea`);
  // The attributes come from the host on one line and go back to no file: shown spread out.
  const attributesArea = area("attributes");
  if (attributesArea) {
    try { attributesArea.value = JSON.stringify(JSON.parse(attributesArea.value), null, 2); } catch { /* shown as it came */ }
    attributesArea.rows = attributesArea.value.split("\n").length + 1;
  }
  panes({
    boxes,
    renderAddress: () => routeAddress("render", name),
    content: () => ({
      state: area("state").value,
      // Once edited, the attributes are drawn as they stand; until then, as the controls make them.
      attributes: attributesArea?.closest(".editor").dataset.edited !== undefined ? attributesArea.value : undefined,
    }),
    shown: (html) => {
      const parts = document.createElement("template");
      parts.innerHTML = html;
      replaceFrames(item, [...parts.content.children]);
    },
    saveAddress: () => routeAddress("save", name),
  });
}

// The Today snapshot: each edit draws the whole section again from a container of the request's
// own, the entry shown kept.
export function snapshotPane(section) {
  const box = section.querySelector(":scope > .editor[data-document=snapshot]");
  if (!box) return;
  panes({
    boxes: [box],
    renderAddress: () => routeAddress("render", null),
    content: () => ({ snapshot: box.querySelector("textarea").value }),
    shown: (html) => {
      const chosen = section.querySelector(".strip [aria-pressed=true]")?.dataset.item;
      section.querySelector(":scope > .strip")?.remove();
      const items = section.querySelector(":scope > .items");
      items.innerHTML = html;
      anchorFrames();
      todayStrip(section, chosen);
      layout();
      tick();
    },
    saveAddress: () => {
      const address = routeAddress("save", null);
      address.searchParams.set("document", "snapshot");
      return address;
    },
  });
}
