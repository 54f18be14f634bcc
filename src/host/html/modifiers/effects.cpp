#include "host/html/modifiers/boxes.hpp"

#include "host/html/css_values.hpp"

#include <algorithm>

namespace tarnwell::host {

namespace {

// The brightness filter adds to every colour component, which CSS's own `brightness()` cannot do;
// an SVG filter beside the box does, under an id that depends only on the amount.
std::string brightnessFilter(double amount, std::string& id) {
    const std::string value = cssNumber(std::clamp(amount, -1.0, 1.0));
    id = "brightness-" + value;
    std::replace(id.begin(), id.end(), '.', '_');
    std::string functions;
    for (const char* channel : {"R", "G", "B"}) {
        functions += std::string("<feFunc") + channel + R"( type="linear" slope="1" intercept=")" + value + "\"/>";
    }
    return R"(<svg class="filter-definition" width="0" height="0" aria-hidden="true"><filter id=")" + id +
           R"(" color-interpolation-filters="sRGB"><feComponentTransfer>)" + functions +
           "</feComponentTransfer></filter></svg>";
}

}  // namespace

Box clippedBox(const Box& inner, const ui::Clipped&) {
    return wrapper(inner, "clipped", "overflow:hidden;");
}

Box grayscaleBox(const Box& inner, const ui::Grayscale& grayscale) {
    const double amount = usable(grayscale.amount) ? std::clamp(grayscale.amount, 0.0, 1.0) : 0;
    return wrapper(inner, "grayscale", "filter:grayscale(" + cssNumber(amount) + ");");
}

Box brightnessBox(const Box& inner, const ui::Brightness& brightness) {
    if (!usable(brightness.amount) || brightness.amount == 0) return inner;
    std::string id;
    const std::string definition = brightnessFilter(brightness.amount, id);
    Box box = wrapper(inner, "brightness", "filter:url(#" + id + ");");
    box.inner = definition + box.inner;
    return box;
}

Box opacityBox(const Box& inner, const ui::Opacity& opacity) {
    const double value = usable(opacity.value) ? std::clamp(opacity.value, 0.0, 1.0) : 1;
    return wrapper(inner, "opacity", "opacity:" + cssNumber(value) + ";");
}

}  // namespace tarnwell::host
