#include "host/html/content/boxes.hpp"

#include "host/html/symbol_images.hpp"

#include <algorithm>
#include <variant>

namespace tarnwell::host {

namespace {

template <class M>
bool has(const std::vector<ui::Modifier>& modifiers) {
    return std::any_of(modifiers.begin(), modifiers.end(),
                       [](const ui::Modifier& m) { return std::holds_alternative<M>(m); });
}

}  // namespace

Box imageBox(const ui::Image& image, const std::vector<ui::Modifier>& modifiers, const TextEnvironment& environment,
             const HTMLRenderOptions& options) {
    Box box;
    if (image.source == ui::Image::Source::symbol) {
        box.classes = "symbol";
        box.style = fontStyle(environment);
        box.inner = symbolSVG(image.name, environment.font.weight);
        return box;
    }
    const bool resizable = has<ui::Resizable>(modifiers);
    const bool fills = has<ui::ScaledToFill>(modifiers);
    const std::string address = options.imageAddress ? options.imageAddress(image.name) : std::string();
    box.tag = "img";
    box.classes = std::string("image") + (resizable ? " resizable" : "") + (fills ? " fills" : "");
    box.attributes = attribute("src", address) + attribute("alt", "") + attribute("data-image", image.name);
    box.greed = {resizable, resizable};
    return box;
}

}  // namespace tarnwell::host
