#pragma once

// The view environment that reaches the texts inside an element (font, colour, tracking, line
// limit, scale factor, alignment, locale), set by modifiers where the innermost setting wins, and
// resolved onto each text as CSS.

#include "host/html/html_box.hpp"
#include "platform/ui/element.hpp"

#include <optional>
#include <string>

namespace tarnwell::host {

struct TextEnvironment {
    ui::Font font = ui::Font::system(17);
    std::optional<ui::Colour> foreground;
    std::optional<ui::Colour> tint;
    double tracking = 0;
    double lineSpacing = 0;
    std::optional<int> lineLimit;
    double minimumScaleFactor = 1;
    bool monospacedDigit = false;
    ui::TextAlignment alignment = ui::TextAlignment::leading;
    std::optional<std::string> locale;
    bool plainButtons = false;
};

// The environment inside `modifier`, given the one around it.
TextEnvironment applied(TextEnvironment environment, const ui::Modifier& modifier);

// The font, letter and line spacing, alignment and colour as CSS declarations.
std::string fontStyle(const TextEnvironment& environment);

// Whether a text may break into lines between its words, or always keeps to one line at its ideal
// width (timers, and texts with digits of equal width, whose width must not jump as they change).
enum class TextWrapping { betweenWords, never };

// A box showing `content` in the environment's style: its line limit, and what the page script's
// layout pass needs (the line limit, the minimum scale factor, whether it wraps).
Box styledText(std::string classes, std::string_view content, const TextEnvironment& environment,
               TextWrapping wrapping);

}  // namespace tarnwell::host
