#include "host/html/modifiers/boxes.hpp"

#include "host/html/css_values.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarnwell::host {

namespace {

// A frame that sets a length along an axis takes that length there, whatever room it is offered.
Box fixedAlong(Box box, bool width, bool height) {
    if (width) {
        box.greed.horizontal = false;
        box.fixedWidth = true;
        box.widthCap.reset();
    }
    if (height) box.greed.vertical = false;
    return box;
}

}  // namespace

Box frameBox(const Box& inner, const ui::Frame& frame) {
    std::string style;
    const bool width = frame.width && usable(*frame.width);
    const bool height = frame.height && usable(*frame.height);
    if (width) style += "width:" + px(std::max(*frame.width, 0.0)) + ";";
    if (height) style += "height:" + px(std::max(*frame.height, 0.0)) + ";";
    Box box = wrapper(inner, "frame", style, frame.alignment);
    return fixedAlong(std::move(box), width, height);
}

Box flexibleFrameBox(const Box& inner, const ui::FlexibleFrame& frame) {
    std::string style;
    const auto bound = [&](std::string_view property, const std::optional<double>& value) {
        if (value && usable(*value)) style += std::string(property) + ":" + px(std::max(*value, 0.0)) + ";";
    };
    bound("min-width", frame.minWidth);
    bound("max-width", frame.maxWidth);
    bound("min-height", frame.minHeight);
    bound("max-height", frame.maxHeight);
    Box box = wrapper(inner, "flexible-frame", style, frame.alignment);
    // A frame with a maximum grows to the room offered, up to that maximum.
    if (frame.maxWidth && !std::isnan(*frame.maxWidth)) {
        box.greed.horizontal = true;
        box.fixedWidth = false;
        box.widthCap.reset();
        if (usable(*frame.maxWidth)) box.widthCap = std::max(*frame.maxWidth, 0.0);
    }
    if (frame.maxHeight && !std::isnan(*frame.maxHeight)) box.greed.vertical = true;
    return box;
}

Box relativeFrameBox(const Box& inner, const ui::RelativeFrame& frame) {
    // Container query units measure the nearest size reader, which is a size container.
    std::string style;
    const bool width = frame.widthFraction && usable(*frame.widthFraction);
    const bool height = frame.heightFraction && usable(*frame.heightFraction);
    if (width) style += "width:" + cssNumber(std::max(*frame.widthFraction, 0.0) * 100) + "cqw;";
    if (height) style += "height:" + cssNumber(std::max(*frame.heightFraction, 0.0) * 100) + "cqh;";
    Box box = wrapper(inner, "relative-frame", style, frame.alignment);
    return fixedAlong(std::move(box), width, height);
}

Box fixedSizeBox(const Box& inner, const ui::FixedSize& fixedSize) {
    std::string style;
    if (fixedSize.horizontal) style += "width:max-content;";
    if (fixedSize.vertical) style += "height:max-content;";
    Box box = wrapper(inner, "fixed-size", style);
    if (fixedSize.horizontal) {
        box.greed.horizontal = false;
        box.fixedWidth = true;
    }
    if (fixedSize.vertical) box.greed.vertical = false;
    return box;
}

}  // namespace tarnwell::host
