import { now, pageNow, rowClocks } from "./clock.js";
import { showRowAt } from "./rows.js";

// A state's row at any moment of its workout: a range from its start to a minute past its rest's
// end, steps of 15 seconds, its rest's end, the page's moment, and playing on from where it is.
export function scrubber(item) {
  const from = Number(item.dataset.scrubFrom);
  const to = Number(item.dataset.scrubTo);
  const restEnd = item.dataset.restEnd === undefined ? null : Number(item.dataset.restEnd);
  const bar = document.createElement("div");
  bar.className = "scrubber";
  const range = Object.assign(document.createElement("input"),
    { type: "range", min: String(from), max: String(to), step: "1", value: String(Math.min(Math.max(now(item), from), to)) });
  range.setAttribute("aria-label", `Moment shown for ${item.querySelector(".label").textContent}`);
  const shown = document.createElement("output");
  const button = (label, action) => {
    const control = Object.assign(document.createElement("button"), { type: "button", textContent: label });
    control.addEventListener("click", action);
    return control;
  };
  const label = (moment) => {
    const seconds = Math.round(moment - from);
    const sign = restEnd === null ? "" : ` (${moment <= restEnd ? "rest ends in" : "rest ended"} ${Math.abs(Math.round(restEnd - moment))} s)`;
    shown.textContent = `${Math.floor(seconds / 60)} min ${seconds % 60} s into the workout${sign}`;
  };
  let pending = null;
  const moveTo = (moment, playing = false) => {
    const clamped = Math.min(Math.max(moment, from), to);
    range.value = String(clamped);
    label(clamped);
    rowClocks.set(item, { moment: clamped, setAt: performance.now(), playing });
    clearTimeout(pending);
    pending = setTimeout(() => showRowAt(item, clamped), playing ? 0 : 120);
  };
  let player = null;
  const play = button("Play", () => {
    if (player) {
      clearInterval(player);
      player = null;
      play.textContent = "Play";
      moveTo(Number(range.value));
      return;
    }
    play.textContent = "Pause";
    const started = Number(range.value);
    const startedAt = performance.now();
    player = setInterval(() => {
      const moment = started + Math.floor((performance.now() - startedAt) / 1000);
      if (moment >= to) play.click();
      else if (moment !== Number(range.value)) moveTo(moment, true);
    }, 250);
  });
  range.addEventListener("input", () => moveTo(Number(range.value)));
  bar.append(range, button("-15 s", () => moveTo(Number(range.value) - 15)),
    button("+15 s", () => moveTo(Number(range.value) + 15)));
  if (restEnd !== null) bar.append(button("Rest's end", () => moveTo(restEnd)));
  bar.append(button("Now", () => moveTo(pageNow())), play, shown);
  label(Number(range.value));
  item.querySelector(".label").after(bar);
}
