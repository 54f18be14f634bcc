import { tick } from "./clock.js";
import { layout } from "./layout.js";
import { anchorFrames, select } from "./selection.js";

// The row of `item` at `moment`, drawn by the host as the gallery would draw it then, with every
// control of the page.
export async function showRowAt(item, moment) {
  const address = new URL(location.href);
  address.hash = "";
  address.searchParams.set("now", String(moment));
  let page;
  try {
    const response = await fetch(address, { headers: { Accept: "text/html" } });
    if (!response.ok) return;
    page = new DOMParser().parseFromString(await response.text(), "text/html");
  } catch {
    return;
  }
  const fresh = page.getElementById(item.id);
  if (!fresh) return;
  replaceFrames(item, [...fresh.querySelectorAll(":scope > .frame, :scope > .error")]);
}

// The row's presentations replaced by `parts`, the selection kept.
export function replaceFrames(item, parts) {
  const selected = item.querySelector(".frame.selected")?.dataset.presentation;
  for (const old of item.querySelectorAll(":scope > .frame, :scope > .error")) old.remove();
  const before = item.querySelector(":scope > .editor") ?? item.querySelector(":scope > .answer");
  for (const part of parts) item.insertBefore(document.adoptNode(part), before);
  anchorFrames();
  const again = selected && item.querySelector(`.frame[data-presentation="${CSS.escape(selected)}"]`);
  if (again) select(again, false);
  layout();
  tick();
}
