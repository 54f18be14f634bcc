#include "host/html/modifiers/boxes.hpp"

#include "host/html/css_values.hpp"

#include <algorithm>

namespace tarnwell::host {

Box paddingBox(const Box& inner, const ui::Padding& padding) {
    using ui::Edge;
    const double length = usable(padding.length) ? std::max(padding.length, 0.0) : 0;
    const auto side = [&](Edge edge) { return px(contains(padding.edges, edge) ? length : 0); };
    Box box = wrapper(inner, "padding",
                      "padding:" + side(Edge::top) + " " + side(Edge::trailing) + " " + side(Edge::bottom) + " " +
                          side(Edge::leading) + ";");
    if (box.widthCap) {
        *box.widthCap += (contains(padding.edges, Edge::leading) ? length : 0) +
                         (contains(padding.edges, Edge::trailing) ? length : 0);
    }
    return box;
}

}  // namespace tarnwell::host
