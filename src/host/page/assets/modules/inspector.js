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
export function inspect(frame, form) {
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
