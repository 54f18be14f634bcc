#include "host/html/css_values.hpp"
#include "host/html/html_renderer.hpp"
#include "host/html/modifiers/boxes.hpp"

#include <cmath>
#include <numbers>

namespace tarnwell::host {

Box gradientMaskBox(const Box& inner, const ui::GradientMask& mask) {
    if (mask.stops.empty()) return inner;
    const std::string gradient = linearGradientCSS(mask);
    return wrapper(inner, "gradient-mask", "-webkit-mask-image:" + gradient + ";mask-image:" + gradient + ";");
}

std::string linearGradientCSS(const ui::GradientMask& mask) {
    const auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
    const double startX = finite(mask.start.x), startY = finite(mask.start.y);
    const double dx = finite(mask.end.x) - startX, dy = finite(mask.end.y) - startY;
    const double length = std::hypot(dx, dy);
    if (length == 0 || !std::isfinite(length)) {
        // No direction: the last colour everywhere.
        const std::string colour = cssColour(mask.stops.empty() ? ui::Colour{} : mask.stops.back().colour);
        return "linear-gradient(" + colour + "," + colour + ")";
    }
    // CSS angles run clockwise from "to top". The gradient line passes through the box's centre
    // and is as long as the box's extent along it; in a unit square that is |sin| + |cos|.
    const double ux = dx / length, uy = dy / length;
    const double degrees = std::atan2(ux, -uy) * 180 / std::numbers::pi;
    const double extent = std::abs(ux) + std::abs(uy);
    std::string gradient = "linear-gradient(" + cssNumber(degrees) + "deg";
    for (const ui::GradientStop& stop : mask.stops) {
        const double t = finite(stop.location);
        const double along = ((startX + t * dx - 0.5) * ux + (startY + t * dy - 0.5) * uy) / extent + 0.5;
        gradient += ',';
        gradient += cssColour(stop.colour);
        gradient += ' ';
        gradient += cssNumber(along * 100);
        gradient += '%';
    }
    return gradient + ")";
}

}  // namespace tarnwell::host
