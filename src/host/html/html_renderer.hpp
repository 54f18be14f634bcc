#pragma once

// View descriptions as HTML for the preview: stacks become flex boxes, layers and frames become
// one-cell grids, and the environment (fonts, colours, line limits) is resolved here onto each
// text. The markup relies on the preview's stylesheet and page script (preview_page.hpp).

#include "host/html/html_render_options.hpp"
#include "platform/ui/element.hpp"

#include <string>

namespace tarnwell::host {

// The element as one HTML box that takes the room it is offered as the element would, placed in
// that room by `alignment` where it does not fill it.
std::string renderHTML(const ui::Element& element, const HTMLRenderOptions& options,
                       ui::Alignment alignment = ui::Alignment::center);

// The CSS `linear-gradient()` of a gradient mask, exact where the gradient runs along an axis or
// the box is square.
std::string linearGradientCSS(const ui::GradientMask& mask);

}  // namespace tarnwell::host
