"use strict";
(() => {
  // The page was made for the moment in data-now (seconds since 2001); its clock runs on from there.
  const madeFor = Number(document.documentElement.dataset.now);
  const loadedAt = performance.now();
  const referenceDate = 978307200;
  // A picture's page (data-still-clock) shows that moment only, whenever the picture is taken.
  const still = document.documentElement.hasAttribute("data-still-clock");
  const pageNow = () => Number.isFinite(madeFor)
    ? madeFor + (still ? 0 : (performance.now() - loadedAt) / 1000)
    : Date.now() / 1000 - referenceDate;
  // A row moved to another moment by its scrubber keeps that moment while paused, and runs on from
  // it while playing.
  const rowClocks = new WeakMap();
  const now = (element) => {
    const row = element.closest(".item");
    const clock = rowClocks.get(row);
    if (clock) return clock.playing ? clock.moment + (performance.now() - clock.setAt) / 1000 : clock.moment;
    const rowMoment = Number(row?.dataset.now);
    return row?.dataset.now !== undefined && Number.isFinite(rowMoment)
      ? rowMoment + (performance.now() - loadedAt) / 1000
      : pageNow();
  };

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
    let relayout = false;
    for (const element of document.querySelectorAll("[data-timer]")) {
      const text = timerText(element, now(element));
      if (text === null || element.textContent === text) continue;
      // A timer keeps its ideal width; when that changes, so may the room around it.
      if (element.textContent.length !== text.length) relayout = true;
      element.textContent = text;
    }
    for (const element of document.querySelectorAll("[data-progress]")) {
      const fraction = progressFraction(element, now(element));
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
  // the fonts in use when it last ran, never on the order in which they arrived. It lays out only
  // the presentations that are shown: a hidden one has no width to measure, and is laid out when it
  // is shown. Every length is measured in fractions of a pixel (rectangles, never the integer
  // scroll and client sizes); "fits" allows the layout's own unit, a 64th of a pixel.
  const layoutUnit = 1 / 64;
  const upToUnit = (length) => Math.ceil(length / layoutUnit - 1e-6) * layoutUnit;
  const pixels = (value) => {
    const number = parseFloat(value);
    return Number.isFinite(number) ? number : 0;
  };
  const minimumScale = (text) => {
    const factor = Number(text.dataset.minScale);
    return factor > 0 && factor < 1 ? factor : 1;
  };
  const shown = (element) => element.getClientRects().length > 0;
  const renderedMinWidth = new WeakMap();
  const renderedMaxWidth = new WeakMap();
  const leastWidth = new WeakMap();
  const renderedFontSize = new WeakMap();

  // The width inside a box's paddings and borders.
  function contentWidth(box) {
    const style = getComputedStyle(box);
    return box.getBoundingClientRect().width - pixels(style.paddingLeft) - pixels(style.paddingRight) -
      pixels(style.borderLeftWidth) - pixels(style.borderRightWidth);
  }

  // The lines of a list of rectangles: runs whose tops lie within half a run's height are one line,
  // which reaches from the leftmost run to the rightmost.
  function lineExtents(rectangles) {
    const lines = [];
    for (const r of [...rectangles].filter((each) => each.width > 0).sort((a, b) => a.top - b.top)) {
      const last = lines[lines.length - 1];
      if (last && r.top - last.top < Math.max(r.height, 1) / 2) {
        last.left = Math.min(last.left, r.left);
        last.right = Math.max(last.right, r.right);
        last.bottom = Math.max(last.bottom, r.bottom);
      } else {
        lines.push({ top: r.top, bottom: r.bottom, left: r.left, right: r.right });
      }
    }
    return lines;
  }

  // The width of characters start..end of a text's content at its current size, over all its lines.
  function textWidth(text, start, end) {
    const node = text.firstChild;
    if (!node || node.nodeType !== Node.TEXT_NODE || end <= start) return 0;
    const range = document.createRange();
    range.setStart(node, start);
    range.setEnd(node, end);
    return lineExtents(range.getClientRects()).reduce((sum, line) => sum + line.right - line.left, 0);
  }
  // The width of a text on one line at its current size: measured on a hidden copy beside it, since
  // a text cut with an ellipsis reports only what it shows.
  function idealWidth(text) {
    const copy = text.cloneNode(true);
    copy.style.cssText += ";position:absolute;visibility:hidden;white-space:pre;width:max-content;" +
      "min-width:0;max-width:none;display:block;-webkit-line-clamp:none;";
    text.parentElement.append(copy);
    const width = copy.getBoundingClientRect().width;
    copy.remove();
    return width;
  }
  function widestWord(text) {
    let widest = 0;
    // Lines break at spaces and after hyphens.
    for (const word of text.textContent.matchAll(/[^\s\-\u2010]+[-\u2010]?|[-\u2010]/g)) {
      widest = Math.max(widest, textWidth(text, word.index, word.index + word[0].length));
    }
    return widest;
  }
  const keepsOneLine = (text) =>
    text.classList.contains("timer") || text.classList.contains("keeps-width") || text.dataset.lineLimit === "1";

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
    if (least > 0) box.style.minWidth = `${upToUnit(least)}px`;
    leastWidth.set(box, least);
    return least;
  }

  // In a row, a child that gives way (it may shrink but not grow) takes at most what the others
  // leave it at their least widths, as the toolkit offers it the room the others leave. Without
  // this, a row whose growing children start from nothing would push it past the row's end.
  function capGivingWay(row) {
    const style = getComputedStyle(row);
    const children = [...row.children].filter((child) => getComputedStyle(child).position !== "absolute");
    const room = contentWidth(row) - pixels(style.columnGap) * Math.max(children.length - 1, 0);
    const leastOfAll = children.reduce((sum, child) => sum + (leastWidth.get(child) ?? 0), 0);
    for (const child of children) {
      const childStyle = getComputedStyle(child);
      if (!(Number(childStyle.flexGrow) === 0 && Number(childStyle.flexShrink) > 0)) continue;
      const own = leastWidth.get(child) ?? 0;
      const cap = Math.max(room - (leastOfAll - own), own);
      const rendered = renderedMaxWidth.get(child);
      const bound = rendered && rendered.endsWith("px") ? Math.min(cap, pixels(rendered)) : cap;
      child.style.maxWidth = `${upToUnit(bound)}px`;
    }
  }

  // Whether a text takes more room than it has: wider than its box on one line, more lines than
  // its limit, or a word broken. (A glyph reaching past its line's height is not more room.)
  function overflows(text) {
    const room = contentWidth(text) + layoutUnit;
    if (keepsOneLine(text)) return idealWidth(text) > room;
    if (widestWord(text) > room) return true;
    const lineHeight = pixels(getComputedStyle(text).lineHeight);
    return text.scrollHeight > text.clientHeight + lineHeight / 2;
  }

  // A text with a minimum scale factor shrinks, down to that factor, until it fits; only then is it
  // cut, at exactly that factor.
  function fit(text) {
    const factor = minimumScale(text);
    const base = pixels(renderedFontSize.get(text));
    if (factor === 1 || !(base > 0) || !overflows(text)) return;
    text.style.fontSize = `${base * factor}px`;
    if (overflows(text)) return;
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

  // How far the boxes reach past each edge of the frame, as much as is seen of them.
  function reachPast(device, boxes) {
    const frame = device.getBoundingClientRect();
    const past = { top: 0, bottom: 0, left: 0, right: 0 };
    for (const element of boxes) {
      const box = visibleBox(element, device);
      if (box.right - box.left < layoutUnit || box.bottom - box.top < layoutUnit) continue;
      past.top = Math.max(past.top, frame.top - box.top);
      past.bottom = Math.max(past.bottom, box.bottom - frame.bottom);
      past.left = Math.max(past.left, frame.left - box.left);
      past.right = Math.max(past.right, box.right - frame.right);
    }
    return past;
  }
  // What a frame draws: texts, images, shapes and controls.
  const drawn = (device) => [...device.querySelectorAll("*")].filter((element) =>
    !(element instanceof SVGElement && element.tagName !== "svg") &&
    (element.childElementCount === 0 || element.classList.contains("text")) && !element.closest(".redaction"));
  const inFlow = (device) => [...device.children].filter((child) => getComputedStyle(child).position !== "absolute");

  const points = (length) => `${Math.round(length * 10) / 10} pt`;

  // A presentation larger than the phone allows (taller than its maximum height, or drawing past
  // its frame) is cut there, as the phone cuts it: the frame is marked, each edge that cuts is
  // drawn, and the note under it says by how much and where.
  function markClipped(device) {
    const content = reachPast(device, inFlow(device));
    const seen = reachPast(device, drawn(device));
    const past = Object.fromEntries(Object.keys(content).map((edge) => [edge, Math.max(content[edge], seen[edge])]));
    const cut = Object.fromEntries(Object.entries(past).map(([edge, length]) => [edge, length > layoutUnit]));
    let taller = 0;
    if (device.dataset.maxHeight !== undefined) {
      const kept = device.style.maxHeight;
      device.style.maxHeight = "none";
      const natural = device.getBoundingClientRect().height;
      device.style.maxHeight = kept;
      device.dataset.naturalHeight = String(Math.round(natural * 10) / 10);
      taller = natural - Number(device.dataset.maxHeight);
    }
    const clipped = taller > layoutUnit || Object.values(cut).some(Boolean);
    device.classList.toggle("clipped", clipped);
    for (const edge of Object.keys(cut)) device.classList.toggle(`cut-${edge}`, cut[edge]);
    const note = device.closest(".frame")?.querySelector(".overflow-note");
    if (!note) return;
    note.hidden = !clipped;
    if (!clipped) return;
    const where = Object.keys(cut).filter((edge) => cut[edge]).map((edge) => `${points(past[edge])} at the ${edge}`);
    const emptyOnly = Object.values(seen).every((length) => length <= layoutUnit) ? ", where it draws nothing" : "";
    const cuts = where.length > 0 ? `the phone cuts ${where.join(" and ")}${emptyOnly}`
      : "it reaches into the frame's padding, and nothing is cut";
    note.textContent = taller > layoutUnit
      ? `Taller than ${device.dataset.maxHeight} pt by ${points(taller)}: ${cuts}.`
      : `Larger than its frame: ${cuts}.`;
  }

  // A placeholder as the widget host draws it: each line of text a rounded bar of its size in the
  // text's colour, faint, with no glyph drawn (the stylesheet hides them and greys the images).
  function redact(device) {
    device.querySelector(":scope > .redaction")?.remove();
    if (!device.classList.contains("redacted")) return;
    const layer = document.createElement("div");
    layer.className = "redaction";
    layer.setAttribute("aria-hidden", "true");
    const origin = device.getBoundingClientRect();
    for (const text of device.querySelectorAll(".text")) {
      const node = text.firstChild;
      if (!node || node.nodeType !== Node.TEXT_NODE) continue;
      const range = document.createRange();
      range.selectNodeContents(text);
      const visible = visibleBox(text, device);
      const lines = lineExtents(range.getClientRects());
      for (const [index, line] of lines.entries()) {
        const bar = document.createElement("div");
        const left = Math.max(line.left, visible.left);
        const right = Math.min(line.right, visible.right);
        // Lines set tighter than their glyphs' height keep a gap between their bars.
        const bottom = index + 1 < lines.length ? Math.min(line.bottom, lines[index + 1].top - 2) : line.bottom;
        if (right - left < layoutUnit || line.top >= visible.bottom || bottom <= visible.top) continue;
        bar.style.cssText = `left:${left - origin.left}px;top:${line.top - origin.top}px;` +
          `width:${right - left}px;height:${bottom - line.top}px;background:${getComputedStyle(text).color}`;
        layer.append(bar);
      }
    }
    device.append(layer);
  }

  function layoutDevice(device) {
    device.querySelector(":scope > .redaction")?.remove();
    for (const box of device.querySelectorAll("*")) {
      if (!renderedMinWidth.has(box)) renderedMinWidth.set(box, box.style.minWidth);
      if (!renderedMaxWidth.has(box)) renderedMaxWidth.set(box, box.style.maxWidth);
      box.style.minWidth = renderedMinWidth.get(box);
      box.style.maxWidth = renderedMaxWidth.get(box);
    }
    for (const text of device.querySelectorAll(".text[data-min-scale]")) {
      if (!renderedFontSize.has(text)) renderedFontSize.set(text, text.style.fontSize || getComputedStyle(text).fontSize);
      text.style.fontSize = renderedFontSize.get(text);
    }
    const room = contentWidth(device);
    for (const child of device.children) minimumWidth(child, room);
    device.querySelectorAll(".hstack").forEach(capGivingWay);
    device.querySelectorAll(".text[data-min-scale]").forEach(fit);
    markClipped(device);
    device.querySelectorAll(".text").forEach((text) => recordFit(text, device));
    redact(device);
  }

  // How a text came out of the layout, for the fit report (docs/fit.md): "clipped" when the frame
  // cuts it, "truncated" when it is cut at its end, "wrapped" onto more lines where it has no line
  // limit, "shrunk" below its size, else "fits"; with the scale it reached, its lines, and the
  // points it lacks when cut.
  function recordFit(text, device) {
    if (text.firstChild?.nodeType !== Node.TEXT_NODE || text.textContent.trim() === "") return;
    const size = pixels(getComputedStyle(text).fontSize);
    const base = Number(text.dataset.fontSize) || size;
    const scale = base > 0 ? size / base : 1;
    const range = document.createRange();
    range.selectNodeContents(text);
    const box = text.getBoundingClientRect();
    const lines = lineExtents([...range.getClientRects()].filter((r) => r.top < box.bottom - 1 && r.bottom > box.top + 1)).length;
    const past = reachPast(device, [text]);
    const clipped = Math.max(past.top, past.bottom, past.left, past.right);
    const lacking = keepsOneLine(text) ? idealWidth(text) - contentWidth(text) : 0;
    const cut = keepsOneLine(text) ? lacking > layoutUnit
      : text.scrollHeight > text.clientHeight + pixels(getComputedStyle(text).lineHeight) / 2;
    const outcome = clipped > layoutUnit ? "clipped" : cut ? "truncated"
      : lines > 1 && text.dataset.lineLimit === undefined ? "wrapped" : scale < 0.9995 ? "shrunk" : "fits";
    text.dataset.fit = outcome;
    text.dataset.fitScale = String(Math.round(scale * 1000) / 1000);
    text.dataset.fitLines = String(lines);
    if (outcome === "clipped") text.dataset.fitShort = String(Math.round(clipped * 10) / 10);
    else if (outcome === "truncated") text.dataset.fitShort = String(Math.round(Math.max(lacking, 0) * 10) / 10);
    else delete text.dataset.fitShort;
  }

  // Every laid-out text's outcome, for a program that reads the page after its layout (the host's
  // `fit`): JSON in a script element of its own, rewritten after each layout.
  function writeFitReport() {
    const report = [...document.querySelectorAll(".text[data-fit]")].filter(shown).map((text) => ({
      item: text.closest(".item")?.id ?? null,
      presentation: text.closest(".frame")?.dataset.presentation ?? null,
      region: ["leading", "trailing", "bottom"].find((name) => text.closest(".region")?.classList.contains(name)) ?? null,
      text: text.textContent,
      outcome: text.dataset.fit,
      scale: Number(text.dataset.fitScale),
      lines: Number(text.dataset.fitLines),
      short: text.dataset.fitShort === undefined ? null : Number(text.dataset.fitShort),
    }));
    let holder = document.getElementById("fit-report");
    if (!holder) {
      holder = Object.assign(document.createElement("script"), { type: "application/json", id: "fit-report" });
      document.body.append(holder);
    }
    // Escaped so that no text can end the script element it is kept in.
    holder.textContent = JSON.stringify({ texts: report }).replaceAll("<", "\\u003c");
  }

  const presentationNames = {
    "lock-screen": "lock screen", "expanded-island": "expanded island", "compact-island": "compact island",
    "minimal-island": "minimal island", "small-widget": "small widget", "medium-widget": "medium widget",
  };
  // A row's "Fit" pane: each of its texts that does not fit as it is, linked to its presentation.
  function fitPane(item) {
    if (!shown(item)) return;
    const texts = [...item.querySelectorAll(".text[data-fit]")].filter((text) => text.dataset.fit !== "fits" && shown(text));
    let pane = item.querySelector(":scope > .fit-pane");
    if (texts.length === 0) { pane?.remove(); return; }
    if (!pane) {
      pane = Object.assign(document.createElement("details"), { className: "fit-pane" });
      item.append(pane);
    }
    const counts = {};
    for (const text of texts) counts[text.dataset.fit] = (counts[text.dataset.fit] ?? 0) + 1;
    const summary = document.createElement("summary");
    summary.textContent = `Fit: ${Object.entries(counts).map(([outcome, count]) => `${count} ${outcome}`).join(", ")}`;
    const list = document.createElement("ul");
    for (const text of texts) {
      const frame = text.closest(".frame");
      const line = document.createElement("li");
      line.dataset.fit = text.dataset.fit;
      const link = Object.assign(document.createElement("a"), {
        href: frame?.id ? `#${frame.id}` : "#",
        textContent: presentationNames[frame?.dataset.presentation] ?? frame?.dataset.presentation ?? "",
      });
      const scale = text.dataset.fit === "wrapped" ? ` onto ${text.dataset.fitLines} lines` : ` at ${text.dataset.fitScale}`;
      const short = text.dataset.fitShort === undefined ? "" : `, ${text.dataset.fitShort} pt short`;
      line.append(link, `: ${text.dataset.fit}${scale}${short}: “${text.textContent}”`);
      list.append(line);
    }
    pane.replaceChildren(summary, list);
  }

  let layoutReady = false;
  function layout() {
    layoutReady = true;
    for (const device of document.querySelectorAll(".device")) {
      if (shown(device)) layoutDevice(device);
    }
    if (document.documentElement.hasAttribute("data-fit-report")) writeFitReport();
    if (document.querySelector("form.control")) document.querySelectorAll(".item").forEach(fitPane);
    document.documentElement.dataset.laidOut = String(Number(document.documentElement.dataset.laidOut ?? 0) + 1);
  }

  // The answer in a bubble over the row; for a button, the payload it sent beside it.
  function show(origin, text, payload) {
    const item = origin.closest(".item");
    const answer = item && item.querySelector(".answer");
    if (!answer) return;
    const message = document.createElement("p");
    message.textContent = text;
    answer.replaceChildren(message);
    if (payload !== undefined) {
      const sent = document.createElement("pre");
      sent.className = "payload";
      try { sent.textContent = JSON.stringify(JSON.parse(payload), null, 2); } catch { sent.textContent = payload; }
      answer.append(sent);
    }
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
    if (button) { show(button, await perform(button), button.dataset.payload ?? ""); return true; }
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

  // The workbench of the served gallery: anchors, the selected presentation, its accessibility, and
  // a scrubber per state that asks the host for the row at another moment.
  const form = document.querySelector("form.control");

  function anchorFrames() {
    for (const frame of document.querySelectorAll(".item[id] .frame[data-presentation]")) {
      frame.id = `${frame.closest(".item").id}--${frame.dataset.presentation}`;
    }
  }

  // What assistive technology reads in a presentation, in reading order: a labelled element is
  // read as its label (its content is not read again), any other text as itself.
  function readingOrder(root) {
    const entries = [];
    const visit = (element) => {
      const label = element.getAttribute("aria-label");
      if (label !== null) {
        const role = element.getAttribute("role") ?? (element.tagName === "BUTTON" ? "button" : element.tagName === "A" ? "link" : "");
        entries.push(role ? `${label} (${role})` : label);
        return;
      }
      if (element.classList.contains("text") && element.textContent.trim() !== "") {
        entries.push(element.textContent.trim());
        return;
      }
      for (const child of element.children) visit(child);
    };
    visit(root);
    return entries;
  }

  let inspector = null;
  function inspect(frame) {
    if (!form) return;
    if (!inspector) {
      inspector = document.createElement("aside");
      inspector.className = "inspector";
      inspector.setAttribute("aria-label", "Accessibility of the selected presentation");
      form.after(inspector);
    }
    const heading = document.createElement("h2");
    heading.textContent = "Accessibility, in reading order";
    const about = document.createElement("p");
    about.className = "note";
    const item = frame.closest(".item");
    about.textContent = `${item.querySelector(".label")?.textContent ?? ""}: ${frame.querySelector(".caption")?.textContent ?? ""}`;
    const list = document.createElement("ol");
    for (const entry of readingOrder(frame.querySelector(".device") ?? frame)) {
      const line = document.createElement("li");
      line.textContent = entry;
      list.append(line);
    }
    inspector.replaceChildren(heading, about, list);
  }

  function setField(name, value) {
    const field = form?.elements.namedItem(name);
    if (field) field.value = value;
  }

  // Selects a presentation: marked, named in the address (state and presentation for a state's
  // row, the anchor for any), and its accessibility shown.
  function select(frame, scroll) {
    for (const selected of document.querySelectorAll(".frame.selected")) selected.classList.remove("selected");
    frame.classList.add("selected");
    const item = frame.closest(".item");
    const stateRow = !item.closest("#today");
    const address = new URL(location.href);
    address.searchParams.delete("state");
    address.searchParams.delete("presentation");
    if (stateRow) {
      address.searchParams.set("state", item.querySelector(".label").textContent);
      address.searchParams.set("presentation", frame.dataset.presentation);
    }
    address.hash = frame.id;
    history.replaceState(null, "", address);
    setField("state", address.searchParams.get("state") ?? "");
    setField("presentation", address.searchParams.get("presentation") ?? "");
    inspect(frame);
    if (scroll) frame.scrollIntoView({ block: "center" });
  }

  function selectFromAddress() {
    const address = new URL(location.href);
    let frame = address.hash ? document.getElementById(decodeURIComponent(address.hash.slice(1))) : null;
    const state = address.searchParams.get("state");
    const presentation = address.searchParams.get("presentation");
    if (!frame && state) {
      const item = [...document.querySelectorAll(".item")].find((row) => row.querySelector(".label")?.textContent === state);
      frame = item?.querySelector(`.frame[data-presentation="${CSS.escape(presentation ?? "lock-screen")}"]`) ??
        item?.querySelector(".frame");
    }
    if (frame?.classList.contains("frame")) select(frame, true);
  }

  // The row of `item` at `moment`, drawn by the host as the gallery would draw it then, with every
  // control of the page.
  async function showRowAt(item, moment) {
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
  function replaceFrames(item, parts) {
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
  function rowPanes(item) {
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
  function snapshotPane(section) {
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

  function scrubber(item) {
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

  // The Today widget's entries as a strip: the placeholder, the snapshots, then each timeline
  // entry by its date; the one chosen is shown, and the address names it.
  function todayStrip(section, chosenID) {
    const items = [...section.querySelectorAll(".item[id]")];
    if (items.length === 0) return;
    const strip = document.createElement("nav");
    strip.className = "strip";
    strip.setAttribute("aria-label", "Today widget entries");
    const show = (chosen, named) => {
      for (const item of items) item.hidden = item !== chosen;
      for (const button of strip.children) button.setAttribute("aria-pressed", String(button.dataset.item === chosen.id));
      if (layoutReady) layout();
      if (named) {
        const address = new URL(location.href);
        address.hash = chosen.id;
        history.replaceState(null, "", address);
      }
    };
    for (const item of items) {
      const button = Object.assign(document.createElement("button"), { type: "button" });
      button.dataset.item = item.id;
      const label = item.querySelector(".label").textContent;
      button.textContent = label.includes(": From ")
        ? label.slice(0, label.indexOf(":"))
        : label.replace(/^From /, "").replace(/, 00:00:00 \([^)]*\)/, "").replace(/, no planned day$/, " (no day)");
      button.title = label;
      button.addEventListener("click", () => show(item, true));
      strip.append(button);
    }
    section.querySelector(".items").before(strip);
    const wanted = chosenID ?? decodeURIComponent(location.hash.slice(1)).split("--")[0];
    show(items.find((item) => item.id === wanted) ?? items.find((item) => item.id === "today-0") ?? items[0], false);
  }

  if (form) {
    anchorFrames();
    const today = document.getElementById("today");
    if (today) todayStrip(today);
    document.querySelectorAll(".item[data-scrub-from]").forEach(scrubber);
    document.querySelectorAll(".item").forEach(rowPanes);
    if (today) snapshotPane(today);
    // A choice from a list shows at once; typed fields wait for Show.
    for (const field of form.querySelectorAll("select, input[type=checkbox]")) {
      field.addEventListener("change", () => form.requestSubmit());
    }
    // Outlines on the drawings, the page's own: shrunk texts in one colour, cut or clipped in another.
    const cuts = Object.assign(document.createElement("input"), { type: "checkbox" });
    cuts.addEventListener("change", () => document.documentElement.classList.toggle("show-cuts", cuts.checked));
    const cutsLabel = document.createElement("label");
    cutsLabel.append(cuts, " Show cuts");
    form.querySelector("button[type=submit]")?.before(cutsLabel);
    document.addEventListener("click", (event) => {
      const caption = event.target instanceof Element && event.target.closest(".frame > .caption, .frame > .device");
      if (caption && !event.target.closest("button, a")) select(caption.closest(".frame"), false);
    });
    selectFromAddress();
  }

  tick();
  if (!still) setInterval(tick, 250);
  layout();
  document.fonts.ready.then(layout);
  document.fonts.addEventListener("loadingdone", layout);
  window.addEventListener("resize", layout);
})();
