#pragma once

// The HTML of each modifier that draws: one function per kind, which wraps the box it modifies,
// each in the file named after it (modifier_padding.cpp, modifier_frames.cpp, ...). Modifiers that
// set the text environment are text_style.hpp's; image settings are read by the image, and widget
// settings by the device frame.

#include "host/html/html_box.hpp"
#include "host/html/html_render_options.hpp"
#include "platform/ui/element.hpp"

#include <string>

namespace tarnwell::host {

Box paddingBox(const Box& inner, const ui::Padding& padding);

// Frames (modifier_frames.cpp): a fixed size, bounds, a fraction of the enclosing size reader, or
// the content's ideal size.
Box frameBox(const Box& inner, const ui::Frame& frame);
Box flexibleFrameBox(const Box& inner, const ui::FlexibleFrame& frame);
Box relativeFrameBox(const Box& inner, const ui::RelativeFrame& frame);
Box fixedSizeBox(const Box& inner, const ui::FixedSize& fixedSize);

// `behind`: the background's content, already rendered as layers; none draws no background.
Box backgroundBox(const Box& inner, const std::string& behind);

// Effects (modifier_effects.cpp).
Box clippedBox(const Box& inner, const ui::Clipped& clipped);
Box grayscaleBox(const Box& inner, const ui::Grayscale& grayscale);
Box brightnessBox(const Box& inner, const ui::Brightness& brightness);
Box opacityBox(const Box& inner, const ui::Opacity& opacity);

Box gradientMaskBox(const Box& inner, const ui::GradientMask& mask);

// The accented rendering mode (modifier_accent.cpp): an element of the accent group is marked so
// that it takes the tint, an image that asks for it is desaturated; in full colour both are as
// they are.
Box accentGroupBox(const Box& inner, const ui::WidgetAccentable& accentable, WidgetRenderingMode mode);
Box desaturatedBox(const Box& inner, const ui::AccentedDesaturated& desaturated, WidgetRenderingMode mode);

}  // namespace tarnwell::host
