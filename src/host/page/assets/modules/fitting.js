import { contentWidth, idealWidth, keepsOneLine, layoutUnit, minimumScale, pixels, textMinimum, upToUnit, widestWord } from "./measure.js";

// What the layout pass sets on boxes and texts: least widths, the room a row gives way, and the
// size a text shrinks to. Each pass starts again from what the renderer set.
const renderedMinWidth = new WeakMap();
const renderedMaxWidth = new WeakMap();
const leastWidth = new WeakMap();
const renderedFontSize = new WeakMap();

export function restoreRendered(device) {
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
}

// The least width of a box, from its children up: a row the sum of its children's and its gaps,
// anything else the widest child's; a width of its own holds whatever its content. Each box
// gets its least width as its CSS minimum, so that a row squeezes only what can give way.
export function minimumWidth(box, room) {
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
export function capGivingWay(row) {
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
export function fit(text) {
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
