/*
 * Holds the preview page's whole stylesheet as one string compiled into the program. Its rules
 * fall into three layers: the page's own furniture (form, rows, captions, answers), the device
 * frames measured in points as CSS pixels, and the classes that view descriptions are drawn with
 * inside a frame. The class names are a contract with the markup, so renaming one here without the
 * other side silently loses its styling. Colours and fonts shared between layers are custom
 * properties on the root element.
 */
#include "host/preview/preview_stylesheet.hpp"

namespace tarnwell::host {

// The view refers to a string literal, so it stays valid for the life of the process. The raw
// string ends only at its closing CSS delimiter, so quotes and parentheses need no escapes, and a
// C++ comment inside would become part of the stylesheet. Some numbers depend on each other: an
// answer's left offset of 214px is the 190px label plus the 24px column gap, which lines it up
// with the first frame, and the compact island's 18.5px radius is half its 37px height. Frames use
// minmax(0, 1fr) tracks and zero minimum sizes so that long content shrinks instead of stretching
// them.
std::string_view previewStylesheet() {
    return R"CSS(
:root {
  --system-font: "Tarnwell System", "Inter", system-ui, sans-serif;
  --condensed-font: "Tarnwell Condensed", "Roboto Condensed", "DejaVu Sans Condensed", sans-serif-condensed, sans-serif;
  --default-tint: rgb(10, 132, 255);
  color-scheme: dark;
}
* { box-sizing: border-box; }
body {
  margin: 0; padding: 24px 32px 48px; background: #101114; color: #e8e8ea;
  font: 14px/1.4 var(--system-font);
}
h1 { font-size: 20px; font-weight: 650; margin: 0 0 4px; }
h2 { font-size: 15px; font-weight: 600; margin: 32px 0 12px; color: #fff; }
.subtitle, .note { color: #9a9aa2; font-size: 13px; margin: 0 0 8px; }
.error { color: #ff8a80; font-family: ui-monospace, monospace; font-size: 12px; white-space: pre-wrap; }
form.control {
  display: flex; flex-wrap: wrap; align-items: center; gap: 8px 14px; margin: 12px 0 4px;
  padding: 10px 14px; background: #1c1d22; border-radius: 10px; width: fit-content;
}
form.control input[type=text] { width: 230px; font: inherit; padding: 3px 6px; }
form.control button, form.control a { font: inherit; color: #9fcbff; }
.items { display: flex; flex-direction: column; gap: 18px; }
.item { position: relative; display: flex; flex-wrap: wrap; align-items: flex-start; gap: 12px 24px; }
.item > .label { flex: 0 0 190px; color: #c8c8cc; font-size: 13px; padding-top: 6px; }
.frame { display: flex; flex-direction: column; gap: 6px; }
.frame > .caption { color: #8e8e96; font-size: 12px; }
.frame > .destination { color: #6e6e76; font-size: 11px; max-width: 364px; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
.answer {
  position: absolute; z-index: 10; top: -6px; left: 214px; max-width: 360px; padding: 10px 14px;
  background: rgba(58, 58, 64, 0.97); color: #fff; border-radius: 14px; font-size: 13px;
  box-shadow: 0 6px 24px rgba(0, 0, 0, 0.5); cursor: pointer;
}
.answer[hidden] { display: none; }
.overflow-note { color: #ffb74d; font-size: 11px; }

/* Device frames, in points. */
.device { position: relative; display: grid; grid-template: minmax(0, 1fr) / minmax(0, 1fr); overflow: hidden; color: #fff; }
.device.widget { border-radius: 22px; }
.device.lock-screen { border-radius: 24px; }
.wallpaper { padding: 12px; border-radius: 30px; background: linear-gradient(160deg, #3a4a6b, #6b4a5a 55%, #2b2f3a); width: fit-content; }
.island { background: #000; color: #fff; }
.island.expanded { border-radius: 44px; padding: 12px 12px 16px; grid-template: auto minmax(0, 1fr) / minmax(0, 1fr) 126px minmax(0, 1fr); column-gap: 0; row-gap: 6px; }
.island.expanded > .region { display: grid; grid-template: minmax(0, 1fr) / minmax(0, 1fr); min-width: 0; min-height: 0; }
.island.expanded > .leading { grid-area: 1 / 1; }
.island.expanded > .trailing { grid-area: 1 / 3; }
.island.expanded > .bottom { grid-area: 2 / 1 / 3 / 4; }
.island.compact { height: 37px; border-radius: 18.5px; padding: 0 12px; grid-template: minmax(0, 1fr) / auto 126px auto; align-items: center; width: fit-content; }
.island.compact > .region { display: grid; grid-template: minmax(0, 1fr) / minmax(0, 1fr); min-width: 24px; height: 37px; align-items: center; }
.island.minimal { width: 37px; height: 37px; border-radius: 50%; }

/* View descriptions (html_renderer.cpp). */
.g { display: grid; grid-template: minmax(0, 1fr) / minmax(0, 1fr); }
.vstack { display: flex; flex-direction: column; }
.hstack { display: flex; flex-direction: row; }
.device * { min-width: 0; min-height: 0; }
.size-reader { container-type: size; }
.text { margin: 0; overflow-wrap: break-word; }
.symbol { display: flex; align-items: center; justify-content: center; line-height: 1; }
.symbol-glyph { display: block; }
.progress { height: 4px; border-radius: 2px; background: rgba(120, 120, 128, 0.36); overflow: hidden; }
.progress-fill { height: 100%; border-radius: 2px; }
.image { display: block; }
.image.resizable { width: 100%; height: 100%; object-fit: fill; }
.image.resizable.fills { object-fit: cover; }
.button { font: inherit; color: inherit; background: none; border: 0; padding: 0; margin: 0; text-align: inherit; cursor: pointer; }
.button.bordered { background: rgba(255, 255, 255, 0.14); border-radius: 8px; padding: 6px 12px; }
.button:focus-visible, .link:focus-visible { outline: 2px solid #9fcbff; outline-offset: 2px; }
.link { color: inherit; text-decoration: none; cursor: pointer; }
.background { position: absolute; inset: 0; z-index: 0; }
.filter-definition { position: absolute; width: 0; height: 0; }
)CSS";
}

}  // namespace tarnwell::host
