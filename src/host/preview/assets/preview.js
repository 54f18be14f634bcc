"use strict";
(() => {
  // The page was made for the moment in data-now (seconds since 2001); its clock runs on from there.
  const madeFor = Number(document.documentElement.dataset.now);
  const loadedAt = performance.now();
  const referenceDate = 978307200;
  const now = () => Number.isFinite(madeFor)
    ? madeFor + (performance.now() - loadedAt) / 1000
    : Date.now() / 1000 - referenceDate;

  const range = (element) => {
    const start = Number(element.dataset.start);
    const end = Number(element.dataset.end);
    if (element.dataset.start === undefined || element.dataset.end === undefined ||
        !Number.isFinite(start) || !Number.isFinite(end)) return null;
    return { start, end, last: Math.max(start, end), down: element.dataset.countsDown === "true" };
  };
  const held = (r, t) => Math.min(Math.max(t, r.start), r.last);
  const twoDigits = (n) => String(n).padStart(2, "0");

  function timerText(element, t) {
    const r = range(element);
    if (!r) return null;
    const seconds = Math.max(0, r.down ? Math.ceil(r.last - held(r, t)) : Math.floor(held(r, t) - r.start));
    const hours = Math.floor(seconds / 3600);
    const minutes = Math.floor((seconds % 3600) / 60);
    const rest = seconds % 60;
    if (hours > 0 && element.dataset.showsHours === "true") return `${hours}:${twoDigits(minutes)}:${twoDigits(rest)}`;
    return `${hours * 60 + minutes}:${twoDigits(rest)}`;
  }

  function progressFraction(element, t) {
    const r = range(element);
    if (!r) return null;
    if (r.end <= r.start) return r.down ? 0 : 1;
    const done = (held(r, t) - r.start) / (r.end - r.start);
    return Math.min(1, Math.max(0, r.down ? 1 - done : done));
  }

  function tick() {
    const t = now();
    for (const element of document.querySelectorAll("[data-timer]")) {
      const text = timerText(element, t);
      if (text !== null && element.textContent !== text) element.textContent = text;
    }
    for (const element of document.querySelectorAll("[data-progress]")) {
      const fraction = progressFraction(element, t);
      if (fraction === null) continue;
      const percent = `${Math.round(fraction * 10000) / 100}`;
      const fill = element.querySelector(".progress-fill");
      if (fill) fill.style.width = `${percent}%`;
      element.setAttribute("aria-valuenow", percent);
    }
  }

  // A text may shrink down to its minimum scale factor before it is cut.
  function fit(element) {
    const factor = Number(element.dataset.minScale);
    if (!(factor > 0 && factor < 1)) return;
    if (!element.dataset.baseSize) element.dataset.baseSize = String(parseFloat(getComputedStyle(element).fontSize));
    const base = Number(element.dataset.baseSize);
    const overflows = () =>
      element.scrollWidth > element.clientWidth + 0.5 || element.scrollHeight > element.clientHeight + 0.5;
    element.style.fontSize = `${base}px`;
    if (!overflows()) return;
    let fits = factor;
    let tooBig = 1;
    for (let step = 0; step < 10; step++) {
      const middle = (fits + tooBig) / 2;
      element.style.fontSize = `${base * middle}px`;
      if (overflows()) tooBig = middle; else fits = middle;
    }
    element.style.fontSize = `${base * fits}px`;
  }
  const fitAll = () => document.querySelectorAll("[data-min-scale]").forEach(fit);

  // Presentations taller than the phone allows are cut there; say so under the frame.
  function markOverflow() {
    for (const device of document.querySelectorAll(".device[data-max-height]")) {
      const note = device.parentElement.querySelector(".overflow-note");
      if (note) note.hidden = device.scrollHeight <= device.clientHeight + 0.5;
    }
  }

  function show(origin, text) {
    const item = origin.closest(".item");
    const answer = item && item.querySelector(".answer");
    if (!answer) return;
    answer.textContent = text;
    answer.hidden = false;
  }

  async function perform(button) {
    if (button.dataset.message !== undefined) return button.dataset.message;
    try {
      const response = await fetch("intent", {
        method: "POST",
        headers: { "Content-Type": "text/plain; charset=utf-8" },
        body: button.dataset.payload ?? "",
      });
      if (!response.ok) return `The preview host answered ${response.status}.`;
      const answer = await response.json();
      return answer.message;
    } catch {
      return "The preview host does not answer.";
    }
  }

  async function activate(target) {
    const answer = target.closest(".answer");
    if (answer) { answer.hidden = true; return true; }
    const button = target.closest("button[data-payload]");
    if (button) { show(button, await perform(button)); return true; }
    const destination = target.closest("[data-url]");
    if (destination) { show(destination, `Opens ${destination.dataset.url}`); return true; }
    return false;
  }

  document.addEventListener("click", (event) => {
    if (event.target instanceof Element) activate(event.target);
  });
  document.addEventListener("keydown", (event) => {
    if ((event.key === "Enter" || event.key === " ") && event.target instanceof Element &&
        event.target.matches("a.link[data-url]")) {
      event.preventDefault();
      activate(event.target);
    }
  });

  tick();
  setInterval(tick, 250);
  document.fonts.ready.then(() => { fitAll(); markOverflow(); });
  window.addEventListener("resize", fitAll);
})();
