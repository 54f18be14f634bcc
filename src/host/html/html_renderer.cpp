#include "host/html/html_renderer.hpp"

#include "host/html/content/boxes.hpp"
#include "host/html/html_box.hpp"
#include "host/html/modifiers/boxes.hpp"
#include "host/html/text_style.hpp"
#include "platform/overloaded.hpp"

#include <vector>

namespace tarnwell::host {

namespace {

using namespace ui;

// What assistive technology takes a labelled element for, when its box has no role of its own.
std::string_view accessibilityRole(const Content& content) {
    return std::visit(platform::Overloaded{
                          [](const Empty&) { return "group"; },
                          [](const VStack&) { return "group"; },
                          [](const HStack&) { return "group"; },
                          [](const ZStack&) { return "group"; },
                          [](const SizeReader&) { return "group"; },
                          [](const Spacer&) { return "group"; },
                          [](const Text&) { return "img"; },
                          [](const TimerText&) { return "timer"; },
                          [](const TimerProgress&) { return "group"; },
                          [](const Image&) { return "img"; },
                          [](const Shape&) { return "img"; },
                          [](const Button&) { return "group"; },
                          [](const Link&) { return "group"; },
                      },
                      content);
}

// The walk over the tree: the text environment around each modifier, the element's content, its
// accessibility, and its modifiers wrapped around it in the order applied.
class Renderer {
public:
    explicit Renderer(const HTMLRenderOptions& options) : options_(options) {}

    // The whole element, modifiers and all, as one box; its placement is left to the parent.
    Box build(const Element& element, const TextEnvironment& outside, Arrangement parent) const {
        // around[i] is the environment around modifier i: the modifiers outside it applied to the parent's.
        const std::size_t count = element.modifiers.size();
        std::vector<TextEnvironment> around(count + 1);
        around[count] = outside;
        for (std::size_t i = count; i-- > 0;) around[i] = applied(around[i + 1], element.modifiers[i]);

        Box box = content(element, around[0], parent);
        // Assistive technology reads the element itself: the button, the timer, the stack.
        const bool hasRole = box.tag != "div" || box.attributes.find(" role=") != std::string::npos;
        if (element.accessibilityLabel) {
            box.attributes += attribute("aria-label", *element.accessibilityLabel);
            if (!hasRole) box.attributes += attribute("role", accessibilityRole(element.content));
        } else if (element.accessibilityCombined && !hasRole) {
            box.attributes += attribute("role", "group");
        }
        for (std::size_t i = 0; i < count; ++i) box = modified(box, element.modifiers[i], around[i + 1]);
        return box;
    }

private:
    Box content(const Element& element, const TextEnvironment& environment, Arrangement parent) const {
        // The container with the element's children laid out as it places them, leaving out those
        // that draw nothing; it fills the room along an axis when a child does.
        const auto holding = [&](ContainerBox container) {
            Box& box = container.box;
            for (const Element& child : element.children) {
                if (std::holds_alternative<Empty>(child.content)) continue;
                const Box built = build(child, environment, container.children.arrangement);
                box.greed.horizontal = box.greed.horizontal || built.greed.horizontal;
                box.greed.vertical = box.greed.vertical || built.greed.vertical;
                box.truncates = box.truncates || built.truncates;
                box.inner += serialize(built, container.children);
            }
            return box;
        };
        const platform::Date now = options_.now;
        return std::visit(
            platform::Overloaded{
                [](const Empty&) { return emptyBox(); },
                [&](const VStack& stack) { return holding(vstackBox(stack)); },
                [&](const HStack& stack) { return holding(hstackBox(stack)); },
                [&](const ZStack& stack) { return holding(zstackBox(stack)); },
                [&](const SizeReader& reader) { return holding(sizeReaderBox(reader)); },
                [&](const Spacer& spacer) { return spacerBox(spacer, parent); },
                [&](const Text& text) { return textBox(text, environment); },
                [&](const TimerText& timer) { return timerBox(timer, environment, now); },
                [&](const TimerProgress& progress) { return progressBox(progress, environment, now); },
                [&](const Image& image) { return imageBox(image, element.modifiers, environment, options_); },
                [](const Shape& shape) { return shapeBox(shape); },
                [&](const Button& button) { return holding(buttonBox(button, environment, options_)); },
                [&](const Link& link) { return holding(linkBox(link)); },
            },
            element.content);
    }

    // `inner` wrapped by the modifier; `around` is the environment the modifier sits in.
    Box modified(const Box& inner, const Modifier& modifier, const TextEnvironment& around) const {
        return std::visit(
            platform::Overloaded{
                [&](const Padding& m) { return paddingBox(inner, m); },
                [&](const Frame& m) { return frameBox(inner, m); },
                [&](const FlexibleFrame& m) { return flexibleFrameBox(inner, m); },
                [&](const RelativeFrame& m) { return relativeFrameBox(inner, m); },
                [&](const FixedSize& m) { return fixedSizeBox(inner, m); },
                [&](const Background& m) { return backgroundBox(inner, layers(m.content, around)); },
                [&](const Clipped& m) { return clippedBox(inner, m); },
                [&](const Grayscale& m) { return grayscaleBox(inner, m); },
                [&](const Brightness& m) { return brightnessBox(inner, m); },
                [&](const Opacity& m) { return opacityBox(inner, m); },
                [&](const GradientMask& m) { return gradientMaskBox(inner, m); },
                // Fonts, colours and the like reach the texts through the environment.
                [&](const FontModifier&) { return inner; },
                [&](const Foreground&) { return inner; },
                [&](const Tint&) { return inner; },
                [&](const Tracking&) { return inner; },
                [&](const LineSpacing&) { return inner; },
                [&](const LineLimit&) { return inner; },
                [&](const MinimumScaleFactor&) { return inner; },
                [&](const MonospacedDigit&) { return inner; },
                [&](const MultilineTextAlignment&) { return inner; },
                [&](const EnvironmentLocale&) { return inner; },
                [&](const PlainButtonStyle&) { return inner; },
                // Image settings are read by the image.
                [&](const Resizable&) { return inner; },
                [&](const ScaledToFill&) { return inner; },
                // Widget settings are the device frame's; in the accented mode the accent
                // group and desaturated images are marked for the stylesheet.
                [&](const WidgetAccentable& m) { return accentGroupBox(inner, m, options_.renderingMode); },
                [&](const AccentedDesaturated& m) { return desaturatedBox(inner, m, options_.renderingMode); },
                [&](const WidgetURL&) { return inner; },
                [&](const ActivityBackgroundTint&) { return inner; },
                [&](const ActivitySystemActionForeground&) { return inner; },
                [&](const ContainerBackground&) { return inner; },
            },
            modifier);
    }

    // Elements in layers of one grid cell, leaving out those that draw nothing.
    std::string layers(const std::vector<Element>& elements, const TextEnvironment& environment) const {
        std::string html;
        for (const Element& element : elements) {
            if (std::holds_alternative<Empty>(element.content)) continue;
            html += serialize(build(element, environment, Arrangement::layers), {Arrangement::layers});
        }
        return html;
    }

    const HTMLRenderOptions& options_;
};

}  // namespace

std::string renderHTML(const Element& element, const HTMLRenderOptions& options, Alignment alignment) {
    if (std::holds_alternative<Empty>(element.content)) return "";
    const Renderer renderer(options);
    return serialize(renderer.build(element, TextEnvironment{}, Arrangement::layers), {Arrangement::layers, alignment});
}

}  // namespace tarnwell::host
