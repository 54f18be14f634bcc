// The workbench's index: every section and row of the page, a column beside them or, where the
// window is a phone's, a menu behind a button; each row's entry says what its "Fit" pane counts once
// the page is laid out.
export function pageIndex() {
  const index = document.querySelector("nav.index");
  if (!index) return;
  const toggle = index.querySelector(".index-toggle");
  const setOpen = (open) => {
    index.classList.toggle("open", open);
    toggle.setAttribute("aria-expanded", String(open));
  };
  toggle.addEventListener("click", () => setOpen(!index.classList.contains("open")));
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && index.classList.contains("open")) {
      setOpen(false);
      toggle.focus();
    }
  });
  index.addEventListener("click", (event) => {
    const link = event.target instanceof Element && event.target.closest("a[data-row]");
    if (!link) return;
    revealRow(link.dataset.row);
    setOpen(false);
  });
  // The layout pass counts each row's fit and then marks the page laid out.
  new MutationObserver(() => indexFitCounts(index))
    .observe(document.documentElement, { attributes: true, attributeFilter: ["data-laid-out"] });
  indexFitCounts(index);
}

// A Today entry that the strip hides is shown before the page goes to it.
function revealRow(anchor) {
  const row = document.getElementById(anchor);
  if (row?.hidden) document.querySelector(`#today .strip button[data-item="${CSS.escape(anchor)}"]`)?.click();
}

function indexFitCounts(index) {
  for (const link of index.querySelectorAll("a[data-row]")) {
    const target = document.getElementById(link.dataset.row);
    const row = target?.matches(".item") ? target : target?.querySelector(".item");
    const pane = row?.querySelector(":scope > .fit-pane");
    let counts = link.parentElement.querySelector(".index-fit");
    if (!pane) {
      counts?.remove();
      continue;
    }
    if (!counts) {
      counts = Object.assign(document.createElement("span"), { className: "index-fit" });
      link.after(counts);
    }
    counts.textContent = pane.dataset.counts;
    counts.dataset.cut = pane.dataset.cut;
  }
}

// "Side by side" shows the row of the presentation last clicked: a state's by its name, which the
// selection keeps in the form, or a Today entry's by its anchor.
export function varySubject(form) {
  const today = form.elements.namedItem("today");
  const subject = form.querySelector(".vary-subject");
  if (!today || !subject) return;
  const chosen = () => {
    const item = document.querySelector(".frame.selected")?.closest(".item");
    if (!item) return null;
    if (!item.closest("#today")) return { today: "", name: item.querySelector(".label")?.textContent ?? "" };
    // On a page of variants the entry is the page's already.
    return item.id ? { today: item.id, name: item.id } : null;
  };
  document.addEventListener("click", () => {
    const row = chosen();
    if (row) subject.textContent = `of ${row.name}`;
  });
  // Before the form's own handler reads its fields: the document's capturing listener runs first.
  document.addEventListener(
    "submit",
    (event) => {
      const row = event.target === form ? chosen() : null;
      if (row) today.value = row.today;
    },
    true,
  );
}
