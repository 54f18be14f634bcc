#include "host/html/symbol_images.hpp"

namespace tarnwell::host {

namespace {

std::string_view strokeWidth(ui::Font::Weight weight) {
    switch (weight) {
    case ui::Font::Weight::regular:
        return "1.9";
    case ui::Font::Weight::medium:
        return "2.2";
    case ui::Font::Weight::semibold:
        return "2.5";
    case ui::Font::Weight::bold:
        return "2.9";
    }
    return "1.9";
}

std::string_view pathOf(std::string_view name) {
    if (name == "checkmark") return "M4.5 12.8 9.6 17.8 19.5 6.2";
    if (name == "arrow.up.right") return "M6.5 17.5 17.5 6.5M8.8 6.5h8.7v8.7";
    return "M6.5 5h11a1.5 1.5 0 0 1 1.5 1.5v11a1.5 1.5 0 0 1-1.5 1.5h-11A1.5 1.5 0 0 1 5 17.5v-11A1.5 1.5 0 0 1 6.5 5z";
}

}  // namespace

std::string symbolSVG(std::string_view name, ui::Font::Weight weight) {
    return std::string(
               R"(<svg class="symbol-glyph" viewBox="0 0 24 24" width="1em" height="1em" aria-hidden="true">)") +
           R"(<path d=")" + std::string(pathOf(name)) + R"(" fill="none" stroke="currentColor" stroke-width=")" +
           std::string(strokeWidth(weight)) + R"(" stroke-linecap="round" stroke-linejoin="round"/></svg>)";
}

}  // namespace tarnwell::host
