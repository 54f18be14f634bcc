#pragma once

// The vocabulary of view descriptions: every element and modifier, as free functions. Elements
// compose with `|`, which applies a modifier (in order) or sets an accessibility property:
//
//     ui::text(title) | ui::font(ui::Font::named("DINCondensed-Bold", 26)) | ui::padding(ui::Edge::top, 5)

#include "platform/date.hpp"
#include "platform/ui/colour.hpp"
#include "platform/ui/element.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnwell::ui {

using Elements = std::vector<Element>;

// Children for a container, moved in (a braced list would copy every subtree), with room for
// `room` children in all, for a list that takes more later: growing it would move every child
// already in it.
template <class... Children>
Elements elementsWithRoom(std::size_t room, Children&&... children) {
    Elements list;
    list.reserve(std::max(room, sizeof...(children)));
    (list.push_back(std::forward<Children>(children)), ...);
    return list;
}

// The same with room for these children alone.
template <class... Children>
Elements elements(Children&&... children) {
    return elementsWithRoom(0, std::forward<Children>(children)...);
}

// ---- Containers ----------------------------------------------------------------------------------

Element vstack(HorizontalAlignment alignment, std::optional<double> spacing, Elements children);
Element hstack(VerticalAlignment alignment, std::optional<double> spacing, Elements children);
Element zstack(Alignment alignment, Elements children);
Element sizeReader(Elements children);

// ---- Leaves --------------------------------------------------------------------------------------

Element empty();
Element spacer(std::optional<double> minLength = std::nullopt);
Element text(std::string text);
struct TimerTextOptions {
    bool countsDown = true;
    bool showsHours = true;
};
Element timerText(platform::Date start, platform::Date end, TimerTextOptions options);
struct TimerProgressOptions {
    bool countsDown = true;
};
Element timerProgress(platform::Date start, platform::Date end, TimerProgressOptions options = {});
Element symbolImage(std::string name);
Element bundleImage(std::string name);
Element filledShape(Shape::Kind kind, Colour fill, double cornerRadius = 0,
                    Shape::CornerStyle style = Shape::CornerStyle::circular);

// ---- Controls ------------------------------------------------------------------------------------

Element button(std::string intentType, std::string payload, Element label);
Element link(std::string url, Element label);

// ---- Modifiers -----------------------------------------------------------------------------------

Modifier padding(Edge edges, double length);
Modifier frame(std::optional<double> width, std::optional<double> height, Alignment alignment = Alignment::center);
Modifier flexibleFrame(FlexibleFrame frame);
Modifier relativeFrame(std::optional<double> widthFraction, std::optional<double> heightFraction,
                       Alignment alignment = Alignment::center);
Modifier fixedSize(FixedSize axes);

Modifier font(Font font);
Modifier foreground(Colour colour);
Modifier tint(Colour colour);
Modifier tracking(double value);
Modifier lineSpacing(double value);
Modifier lineLimit(int lines);
Modifier minimumScaleFactor(double value);
Modifier monospacedDigit();
Modifier multilineTextAlignment(TextAlignment alignment);

Modifier background(Element content);
Modifier clipped();
Modifier resizable();
Modifier scaledToFill();
Modifier grayscale(double amount);
Modifier brightness(double amount);
Modifier opacity(double value);
Modifier gradientMask(std::vector<GradientStop> stops, UnitPoint start, UnitPoint end);
Modifier widgetAccentable();
Modifier accentedDesaturated();
Modifier environmentLocale(std::string identifier);
Modifier plainButtonStyle();

Modifier widgetURL(std::string url);
Modifier activityBackgroundTint(Colour colour);
Modifier activitySystemActionForeground(Colour colour);
Modifier containerBackground(Colour colour, Alignment alignment = Alignment::center);

// ---- Accessibility -------------------------------------------------------------------------------

struct AccessibilityLabel {
    std::string label;
};
struct AccessibilityCombined {};

AccessibilityLabel accessibilityLabel(std::string label);
AccessibilityCombined accessibilityCombined();

// ---- Composition ---------------------------------------------------------------------------------

// An element being built (a temporary, or one given up with std::move) takes the modifier in place
// and is moved once into the result, rather than into a parameter and again out of it.
Element operator|(Element&& element, Modifier modifier);
Element operator|(Element&& element, AccessibilityLabel label);
Element operator|(Element&& element, AccessibilityCombined combined);
// A named element keeps what it is: the result is a copy with the modifier.
Element operator|(const Element& element, Modifier modifier);
Element operator|(const Element& element, AccessibilityLabel label);
Element operator|(const Element& element, AccessibilityCombined combined);

Element& operator|=(Element& element, Modifier modifier);
Element& operator|=(Element& element, AccessibilityLabel label);

}  // namespace tarnwell::ui
