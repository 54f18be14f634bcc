// What the layout pass measures (docs/layout.md). Every length is measured in fractions of a pixel
// (rectangles, never the integer scroll and client sizes); "fits" allows the layout's own unit, a
// 64th of a pixel.
export const layoutUnit = 1 / 64;
export const upToUnit = (length) => Math.ceil(length / layoutUnit - 1e-6) * layoutUnit;
export const pixels = (value) => {
  const number = parseFloat(value);
  return Number.isFinite(number) ? number : 0;
};
export const minimumScale = (text) => {
  const factor = Number(text.dataset.minScale);
  return factor > 0 && factor < 1 ? factor : 1;
};
export const shown = (element) => element.getClientRects().length > 0;

// The width inside a box's paddings and borders.
export function contentWidth(box) {
  const style = getComputedStyle(box);
  return box.getBoundingClientRect().width - pixels(style.paddingLeft) - pixels(style.paddingRight) -
    pixels(style.borderLeftWidth) - pixels(style.borderRightWidth);
}

// The lines of a list of rectangles: runs whose tops lie within half a run's height are one line,
// which reaches from the leftmost run to the rightmost.
export function lineExtents(rectangles) {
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
export function idealWidth(text) {
  const copy = text.cloneNode(true);
  copy.style.cssText += ";position:absolute;visibility:hidden;white-space:pre;width:max-content;" +
    "min-width:0;max-width:none;display:block;-webkit-line-clamp:none;";
  text.parentElement.append(copy);
  const width = copy.getBoundingClientRect().width;
  copy.remove();
  return width;
}
export function widestWord(text) {
  let widest = 0;
  // Lines break at spaces and after hyphens.
  for (const word of text.textContent.matchAll(/[^\s\-\u2010]+[-\u2010]?|[-\u2010]/g)) {
    widest = Math.max(widest, textWidth(text, word.index, word.index + word[0].length));
  }
  return widest;
}
export const keepsOneLine = (text) =>
  text.classList.contains("timer") || text.classList.contains("keeps-width") || text.dataset.lineLimit === "1";

// The least width a text takes: a timer its ideal width; a text with digits of equal width its
// ideal width at its least scale; a text with a line limit nothing, since it is cut at the end;
// any other text its widest word at its least scale, since it breaks only between words.
export function textMinimum(text) {
  if (text.classList.contains("timer")) return idealWidth(text);
  if (text.classList.contains("keeps-width")) return idealWidth(text) * minimumScale(text);
  if (text.dataset.lineLimit !== undefined) return 0;
  return widestWord(text) * minimumScale(text);
}

// The visible part of an element: its box, cut by every box between it and the frame that
// clips what it holds.
export function visibleBox(element, device) {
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
export function reachPast(device, boxes) {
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
