#pragma once

#include <array>

namespace tarnwell::ui {

struct Point {
    double x = 0;
    double y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The workout mark: a hexagon with flat top and bottom edges and points at the left and right,
// following the rectangle's proportions. Corners in drawing order, starting top left.
constexpr std::array<Point, 6> hexagonOutline(Rect r) {
    return {{
        {r.x + 0.25 * r.width, r.y},
        {r.x + 0.75 * r.width, r.y},
        {r.x + r.width, r.y + 0.5 * r.height},
        {r.x + 0.75 * r.width, r.y + r.height},
        {r.x + 0.25 * r.width, r.y + r.height},
        {r.x, r.y + 0.5 * r.height},
    }};
}

}  // namespace tarnwell::ui
