import { now, timerSeconds } from "./clock.js";

const counted = (count, unit) => `${count} ${unit}${count === 1 ? "" : "s"}`;

// A duration as a screen reader speaks a timer: "1 minute, 5 seconds", "2 hours, 3 minutes".
export function spokenDuration(seconds) {
  const hours = Math.floor(seconds / 3600);
  const minutes = Math.floor((seconds % 3600) / 60);
  const rest = seconds % 60;
  const parts = [];
  if (hours > 0) parts.push(counted(hours, "hour"));
  if (minutes > 0) parts.push(counted(minutes, "minute"));
  if (rest > 0 || parts.length === 0) parts.push(counted(rest, "second"));
  return parts.join(", ");
}

// What assistive technology reads in a presentation, in reading order: a labelled element is
// read as its label (its content is not read again), a timer as its label and the time it shows,
// any other text as itself.
function readingOrder(root) {
  const entries = [];
  const visit = (element) => {
    const label = element.getAttribute("aria-label");
    if (label !== null) {
      const seconds = element.hasAttribute("data-timer") ? timerSeconds(element, now(element)) : null;
      if (seconds !== null) {
        entries.push(`${label}, ${spokenDuration(seconds)}`);
        return;
      }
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

let pane = null;
let shownFrame = null;

function readShownFrame() {
  const list = pane.querySelector("ol");
  const entries = readingOrder(shownFrame.querySelector(".device") ?? shownFrame);
  if (list.children.length === entries.length &&
      entries.every((entry, index) => list.children[index].textContent === entry)) return;
  list.replaceChildren(...entries.map((entry) => Object.assign(document.createElement("li"), { textContent: entry })));
}

// The pane opens under the presentation it reads, and reads its timers again as they run.
export function showAccessibility(frame, form) {
  if (!form) return;
  if (!pane) {
    pane = document.createElement("aside");
    pane.className = "accessibility-pane";
    pane.setAttribute("aria-label", "Accessibility of the selected presentation");
    setInterval(() => { if (shownFrame?.isConnected) readShownFrame(); }, 1000);
  }
  shownFrame = frame;
  const heading = document.createElement("h2");
  heading.textContent = "Accessibility, in reading order";
  const about = document.createElement("p");
  about.className = "note";
  const item = frame.closest(".item");
  about.textContent = `${item.querySelector(".label")?.textContent ?? ""}: ${frame.querySelector(".caption")?.textContent ?? ""}`;
  pane.replaceChildren(heading, about, document.createElement("ol"));
  readShownFrame();
  frame.append(pane);
  pane.scrollIntoView({ block: "nearest" });
}
