import { plainAddress } from "./address.js";
import { hasLaidOut, layout } from "./layout.js";

// The Today widget's entries as a strip: the placeholder, the snapshots, then each timeline
// entry by its date; the one chosen is shown, and the address names it.
export function todayStrip(section, chosenID) {
  const items = [...section.querySelectorAll(".item[id]")];
  if (items.length === 0) return;
  const strip = document.createElement("nav");
  strip.className = "strip";
  strip.setAttribute("aria-label", "Today widget entries");
  const show = (chosen, named) => {
    for (const item of items) item.hidden = item !== chosen;
    for (const button of strip.children) button.setAttribute("aria-pressed", String(button.dataset.item === chosen.id));
    if (hasLaidOut()) layout();
    if (named) {
      const address = new URL(location.href);
      address.hash = chosen.id;
      history.replaceState(null, "", plainAddress(address));
    }
  };
  for (const item of items) {
    const button = Object.assign(document.createElement("button"), { type: "button" });
    button.dataset.item = item.id;
    const label = item.querySelector(".label").textContent;
    button.textContent = item.dataset.shortLabel ?? label;
    button.title = label;
    button.addEventListener("click", () => show(item, true));
    strip.append(button);
  }
  section.querySelector(".items").before(strip);
  const wanted = chosenID ?? decodeURIComponent(location.hash.slice(1)).split("--")[0];
  show(items.find((item) => item.id === wanted) ?? items.find((item) => item.id === "today-0") ?? items[0], false);
}
