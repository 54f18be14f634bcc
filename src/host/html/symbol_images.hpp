#pragma once

#include "platform/ui/element.hpp"

#include <string>
#include <string_view>

namespace tarnwell::host {

// The symbol image of that name as inline SVG one em square, drawn in the current text colour with
// a stroke that follows the font's weight: "checkmark" and "arrow.up.right"; any other name draws
// an empty rounded square, as a missing symbol would show.
std::string symbolSVG(std::string_view name, ui::Font::Weight weight);

}  // namespace tarnwell::host
