#include "host/html/modifiers/boxes.hpp"

namespace tarnwell::host {

Box accentGroupBox(const Box& inner, const ui::WidgetAccentable&, WidgetRenderingMode mode) {
    return mode == WidgetRenderingMode::accented ? wrapper(inner, "accent-group", "") : inner;
}

Box desaturatedBox(const Box& inner, const ui::AccentedDesaturated&, WidgetRenderingMode mode) {
    return mode == WidgetRenderingMode::accented ? wrapper(inner, "desaturated", "") : inner;
}

}  // namespace tarnwell::host
