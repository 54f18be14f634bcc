// The layout rules of docs/layout.md as checks over one loaded page. `checkLayout` runs inside the
// page (it is passed to page.evaluate), so it uses nothing from outside itself.

export const rules = ["lines", "words", "scale", "timers", "frame", "page"];

export function checkLayout() {
  const failures = [];
  let elements = 0;
  const describe = (element) => ({
    presentation: element.closest(".frame")?.dataset.presentation ?? "page",
    text: element.textContent.trim().slice(0, 48),
  });
  const fail = (rule, element, detail) => failures.push({ rule, ...describe(element), detail });

  // Lines are told apart by their tops; runs of one line differ by less than half a line.
  const lineCount = (rectangles, lineHeight) => {
    const tops = rectangles.map((r) => r.top).sort((a, b) => a - b);
    let count = 0;
    let last = -Infinity;
    for (const top of tops) {
      if (top - last > lineHeight / 2) count++;
      last = top;
    }
    return count;
  };
  const rectanglesOf = (node, start, end, within) => {
    const range = document.createRange();
    range.setStart(node, start);
    range.setEnd(node, end);
    return [...range.getClientRects()].filter((r) => r.width > 0 &&
      (!within || (r.top < within.bottom - 1 && r.bottom > within.top + 1)));
  };
  const visibleBox = (element, device) => {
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
  };

  for (const device of document.querySelectorAll(".device")) {
    const clipped = device.classList.contains("clipped");
    const frame = device.getBoundingClientRect();
    for (const text of device.querySelectorAll(".text")) {
      elements++;
      const node = text.firstChild;
      if (!node || node.nodeType !== Node.TEXT_NODE || text.textContent.trim() === "") continue;
      const style = getComputedStyle(text);
      const size = parseFloat(style.fontSize);
      const lineHeight = parseFloat(style.lineHeight) || size * 1.2;
      const box = text.getBoundingClientRect();
      const lines = lineCount(rectanglesOf(node, 0, node.length, box), lineHeight);

      const limit = Number(text.dataset.lineLimit);
      if (limit > 0 && lines > limit) fail("lines", text, `${lines} lines, limit ${limit}`);

      const factor = Number(text.dataset.minScale) > 0 ? Number(text.dataset.minScale) : 1;
      const base = Number(text.dataset.baseSize) || size;
      if (size / base < factor - 0.001) fail("scale", text, `scale ${(size / base).toFixed(3)} below ${factor}`);

      if (text.classList.contains("timer") &&
          (lines !== 1 || text.scrollWidth > text.clientWidth + 0.5)) {
        fail("timers", text, `${lines} lines, ${text.scrollWidth} wide in ${text.clientWidth}`);
      }

      for (const word of node.textContent.matchAll(/[^\s\-\u2010]+[-\u2010]?|[-\u2010]/g)) {
        const pieces = rectanglesOf(node, word.index, word.index + word[0].length);
        if (lineCount(pieces, lineHeight) < 2) continue;
        const atLeastScale = pieces.reduce((sum, r) => sum + r.width, 0) * (base * factor) / size;
        if (atLeastScale <= box.width) fail("words", text, `"${word[0]}" broken in ${box.width.toFixed(1)} px`);
      }
    }
    if (clipped) continue;
    for (const element of device.querySelectorAll("*")) {
      if (element instanceof SVGElement && element.tagName !== "svg") continue;
      if (element.childElementCount > 0 && !element.classList.contains("text")) continue;
      const seen = visibleBox(element, device);
      if (seen.right - seen.left < 0.5 || seen.bottom - seen.top < 0.5) continue;
      if (seen.left < frame.left - 0.5 || seen.right > frame.right + 0.5 ||
          seen.top < frame.top - 0.5 || seen.bottom > frame.bottom + 0.5) {
        fail("frame", element, "outside its unmarked frame");
      }
    }
  }

  const width = document.documentElement.clientWidth;
  for (const frame of document.querySelectorAll(".frame")) {
    elements++;
    const box = frame.querySelector(".wallpaper, .device")?.getBoundingClientRect();
    if (box && (box.left < -0.5 || box.right > width + 0.5)) {
      fail("page", frame, `from ${box.left.toFixed(1)} to ${box.right.toFixed(1)} in ${width} px`);
    }
  }
  return { elements, failures };
}
