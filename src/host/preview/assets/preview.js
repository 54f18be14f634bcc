"use strict";
(() => {
  // The page was made for the moment in data-now (seconds since 2001); its clock runs on from there.
  const madeFor = Number(document.documentElement.dataset.now);
  const loadedAt = performance.now();
  const referenceDate = 978307200;
  // A picture's page (data-still-clock) shows that moment only, whenever the picture is taken.
  const still = document.documentElement.hasAttribute("data-still-clock");
  const now = () => Number.isFinite(madeFor)
    ? madeFor + (still ? 0 : (performance.now() - loadedAt) / 1000)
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
    let relayout = false;
    for (const element of document.querySelectorAll("[data-timer]")) {
      const text = timerText(element, t);
      if (text === null || element.textContent === text) continue;
      // A timer keeps its ideal width; when that changes, so may the room around it.
      if (element.textContent.length !== text.length) relayout = true;
      element.textContent = text;
    }
    for (const element of document.querySelectorAll("[data-progress]")) {
      const fraction = progressFraction(element, t);
      if (fraction === null) continue;
      const percent = `${Math.round(fraction * 10000) / 100}`;
      const fill = element.querySelector(".progress-fill");
      if (fill) fill.style.width = `${percent}%`;
      element.setAttribute("aria-valuenow", percent);
    }
    if (relayout && layoutReady) layout();
  }

  // The layout pass: what CSS alone cannot say of the toolkit's text and stack layout
  // (docs/layout.md). It starts from the renderer's styles each time, so its result depends only on
  // the fonts in use when it last ran, never on the order in which they arrived.
  const pixels = (value) => {
    const number = parseFloat(value);
    return Number.isFinite(number) ? number : 0;
  };
  const minimumScale = (text) => {
    const factor = Number(text.dataset.minScale);
    return factor > 0 && factor < 1 ? factor : 1;
  };
  const renderedMinWidth = new WeakMap();
  const renderedMaxWidth = new WeakMap();
  const leastWidth = new WeakMap();
  const renderedFontSize = new WeakMap();

  // The width of characters start..end of a text's content at its current size, over all its lines.
  function textWidth(text, start, end) {
    const node = text.firstChild;
    if (!node || node.nodeType !== Node.TEXT_NODE || end <= start) return 0;
    const range = document.createRange();
    range.setStart(node, start);
    range.setEnd(node, end);
    let width = 0;
    for (const rectangle of range.getClientRects()) width += rectangle.width;
    return width;
  }
  const idealWidth = (text) => textWidth(text, 0, text.textContent.length);
  function widestWord(text) {
    let widest = 0;
    // Lines break at spaces and after hyphens.
    for (const word of text.textContent.matchAll(/[^\s\-\u2010]+[-\u2010]?|[-\u2010]/g)) {
      widest = Math.max(widest, textWidth(text, word.index, word.index + word[0].length));
    }
    return widest;
  }

  // The least width a text takes: a timer its ideal width; a text with digits of equal width its
  // ideal width at its least scale; a text with a line limit nothing, since it is cut at the end;
  // any other text its widest word at its least scale, since it breaks only between words.
  function textMinimum(text) {
    if (text.classList.contains("timer")) return idealWidth(text);
    if (text.classList.contains("keeps-width")) return idealWidth(text) * minimumScale(text);
    if (text.dataset.lineLimit !== undefined) return 0;
    return widestWord(text) * minimumScale(text);
  }

  // The least width of a box, from its children up: a row the sum of its children's and its gaps,
  // anything else the widest child's; a width of its own holds whatever its content. Each box
  // gets its least width as its CSS minimum, so that a row squeezes only what can give way.
  function minimumWidth(box, room) {
    const style = getComputedStyle(box);
    if (style.position === "absolute" || style.display === "none") return 0;
    const insets = pixels(style.paddingLeft) + pixels(style.paddingRight) +
      pixels(style.borderLeftWidth) + pixels(style.borderRightWidth);
    // A frame's own width holds whatever its content: points, a share of the size reader, or the
    // content's ideal width; a width of 100% only fills the room offered.
    const width = box.style.width;
    const ownWidth = width.endsWith("px") ? pixels(width)
      : width.endsWith("cqw") || width === "max-content" ? box.getBoundingClientRect().width : null;
    let least;
    if (box.classList.contains("text")) {
      // A word wider than all the room there is breaks after all, rather than push past the frame.
      least = Math.min(textMinimum(box), Math.max(room, 0));
    } else if (box instanceof SVGElement || (box.tagName === "IMG" && !box.classList.contains("resizable"))) {
      return box.getBoundingClientRect().width;
    } else {
      const inner = (ownWidth ?? room) - insets;
      const children = [...box.children].map((child) => minimumWidth(child, inner));
      const row = style.display.endsWith("flex") && style.flexDirection === "row";
      least = insets + (row
        ? children.reduce((sum, each) => sum + each, 0) + pixels(style.columnGap) * Math.max(children.length - 1, 0)
        : Math.max(0, ...children));
      if (ownWidth !== null) least = ownWidth;
    }
    least = Math.max(least, pixels(renderedMinWidth.get(box)));
    if (least > 0) box.style.minWidth = `${Math.ceil(least * 100) / 100}px`;
    leastWidth.set(box, least);
    return least;
  }

  // In a row, a child that gives way (it may shrink but not grow) takes at most what the others
  // leave it at their least widths, as the toolkit offers it the room the others leave. Without
  // this, a row whose growing children start from nothing would push it past the row's end.
  function capGivingWay(row) {
    const style = getComputedStyle(row);
    const children = [...row.children].filter((child) => getComputedStyle(child).position !== "absolute");
    const room = row.clientWidth - pixels(style.paddingLeft) - pixels(style.paddingRight) -
      pixels(style.columnGap) * Math.max(children.length - 1, 0);
    const leastOfAll = children.reduce((sum, child) => sum + (leastWidth.get(child) ?? 0), 0);
    for (const child of children) {
      const childStyle = getComputedStyle(child);
      if (!(Number(childStyle.flexGrow) === 0 && Number(childStyle.flexShrink) > 0)) continue;
      const own = leastWidth.get(child) ?? 0;
      const cap = Math.max(room - (leastOfAll - own), own);
      const rendered = renderedMaxWidth.get(child);
      const bound = rendered && rendered.endsWith("px") ? Math.min(cap, pixels(rendered)) : cap;
      child.style.maxWidth = `${Math.floor(bound * 100) / 100}px`;
    }
  }

  // Whether a text takes more room than it has: wider than its box on one line, more lines than
  // its limit, or a word broken. (A glyph reaching past its line's height is not more room.)
  function overflows(text) {
    if (text.scrollWidth > text.clientWidth + 0.5) return true;
    if (text.classList.contains("keeps-width") || text.dataset.lineLimit === "1") return false;
    const lineHeight = pixels(getComputedStyle(text).lineHeight);
    if (text.scrollHeight > text.clientHeight + lineHeight / 2) return true;
    // The layout's own unit is a 64th of a pixel: a word within that of the width may break.
    return widestWord(text) > text.getBoundingClientRect().width - 1 / 32;
  }

  // A text with a minimum scale factor shrinks, down to that factor, until it fits; only then is it cut.
  function fit(text) {
    const factor = minimumScale(text);
    const base = pixels(renderedFontSize.get(text));
    if (factor === 1 || !(base > 0) || !overflows(text)) return;
    let fits = factor;
    let tooBig = 1;
    for (let step = 0; step < 12; step++) {
      const middle = (fits + tooBig) / 2;
      text.style.fontSize = `${base * middle}px`;
      if (overflows(text)) tooBig = middle; else fits = middle;
    }
    text.style.fontSize = `${base * fits}px`;
  }

  // The visible part of an element: its box, cut by every box between it and the frame that
  // clips what it holds.
  function visibleBox(element, device) {
    let { left, top, right, bottom } = element.getBoundingClientRect();
    for (let clip = element.parentElement; clip && clip !== device; clip = clip.parentElement) {
      const style = getComputedStyle(clip);
      if (style.overflowX === "visible" && style.overflowY === "visible") continue;
      const bounds = clip.getBoundingClientRect();
      left = Math.max(left, bounds.left);
      top = Math.max(top, bounds.top);
      right = Math.min(right, bounds.right);
      bottom = Math.min(bottom, bounds.bottom);
    }
    return { left, top, right, bottom };
  }

  // Whether the frame cuts something it draws: a text, an image, a shape or a control whose
  // visible part reaches past the frame.
  function drawsPast(device) {
    const frame = device.getBoundingClientRect();
    for (const element of device.querySelectorAll("*")) {
      if (element instanceof SVGElement && element.tagName !== "svg") continue;
      if (element.childElementCount > 0 && !element.classList.contains("text")) continue;
      const box = visibleBox(element, device);
      if (box.right - box.left < 0.5 || box.bottom - box.top < 0.5) continue;
      if (box.left < frame.left - 0.5 || box.right > frame.right + 0.5 ||
          box.top < frame.top - 0.5 || box.bottom > frame.bottom + 0.5) return true;
    }
    return false;
  }

  // A presentation larger than the phone allows (taller than its maximum height, or drawing past
  // its frame) is cut there, as the phone cuts it: the frame is marked and the note under it says so.
  function markClipped(device) {
    let clipped = false;
    if (device.dataset.maxHeight !== undefined) {
      const kept = device.style.maxHeight;
      device.style.maxHeight = "none";
      const natural = device.getBoundingClientRect().height;
      device.style.maxHeight = kept;
      device.dataset.naturalHeight = String(Math.round(natural * 10) / 10);
      clipped = natural > Number(device.dataset.maxHeight) + 0.5;
    }
    clipped = clipped || drawsPast(device);
    device.classList.toggle("clipped", clipped);
    const note = device.closest(".frame")?.querySelector(".overflow-note");
    if (note) note.hidden = !clipped;
  }

  let layoutReady = false;
  function layout() {
    layoutReady = true;
    for (const device of document.querySelectorAll(".device")) {
      for (const box of device.querySelectorAll("*")) {
        if (!renderedMinWidth.has(box)) renderedMinWidth.set(box, box.style.minWidth);
        if (!renderedMaxWidth.has(box)) renderedMaxWidth.set(box, box.style.maxWidth);
        box.style.minWidth = renderedMinWidth.get(box);
        box.style.maxWidth = renderedMaxWidth.get(box);
      }
      for (const text of device.querySelectorAll(".text[data-min-scale]")) {
        if (!renderedFontSize.has(text)) renderedFontSize.set(text, text.style.fontSize || getComputedStyle(text).fontSize);
        text.style.fontSize = renderedFontSize.get(text);
        text.dataset.baseSize = String(pixels(renderedFontSize.get(text)));
      }
    }
    for (const device of document.querySelectorAll(".device")) {
      const style = getComputedStyle(device);
      const room = device.clientWidth - pixels(style.paddingLeft) - pixels(style.paddingRight);
      for (const child of device.children) minimumWidth(child, room);
    }
    document.querySelectorAll(".device .hstack").forEach(capGivingWay);
    document.querySelectorAll(".device .text[data-min-scale]").forEach(fit);
    document.querySelectorAll(".device").forEach(markClipped);
    document.documentElement.dataset.laidOut = String(Number(document.documentElement.dataset.laidOut ?? 0) + 1);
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
  if (!still) setInterval(tick, 250);
  layout();
  document.fonts.ready.then(layout);
  document.fonts.addEventListener("loadingdone", layout);
  window.addEventListener("resize", layout);
})();
