#include "platform/ui/elements.hpp"

#include <utility>

namespace tarnwell::ui {

namespace {

Element leaf(Content content) {
    return Element{.content = std::move(content),
                   .children = {},
                   .modifiers = {},
                   .accessibilityLabel = std::nullopt,
                   .accessibilityCombined = false};
}

Element container(Content content, Elements children) {
    return Element{.content = std::move(content),
                   .children = std::move(children),
                   .modifiers = {},
                   .accessibilityLabel = std::nullopt,
                   .accessibilityCombined = false};
}

}  // namespace

Element vstack(HorizontalAlignment alignment, std::optional<double> spacing, Elements children) {
    return container(VStack{alignment, spacing}, std::move(children));
}
Element hstack(VerticalAlignment alignment, std::optional<double> spacing, Elements children) {
    return container(HStack{alignment, spacing}, std::move(children));
}
Element zstack(Alignment alignment, Elements children) {
    return container(ZStack{alignment}, std::move(children));
}
Element sizeReader(Elements children) {
    return container(SizeReader{}, std::move(children));
}

Element empty() {
    return leaf(Empty{});
}
Element spacer(std::optional<double> minLength) {
    return leaf(Spacer{minLength});
}
Element text(std::string text) {
    return leaf(Text{std::move(text)});
}
Element timerText(platform::Date start, platform::Date end, TimerTextOptions options) {
    return leaf(TimerText{start, end, options.countsDown, options.showsHours});
}
Element timerProgress(platform::Date start, platform::Date end, TimerProgressOptions options) {
    return leaf(TimerProgress{start, end, options.countsDown});
}
Element symbolImage(std::string name) {
    return leaf(Image{Image::Source::symbol, std::move(name)});
}
Element bundleImage(std::string name) {
    return leaf(Image{Image::Source::bundle, std::move(name)});
}
Element filledShape(Shape::Kind kind, Colour fill, double cornerRadius, Shape::CornerStyle style) {
    return leaf(Shape{kind, fill, cornerRadius, style});
}

Element button(std::string intentType, std::string payload, Element label) {
    return container(Button{std::move(intentType), std::move(payload)}, elements(std::move(label)));
}
Element link(std::string url, Element label) {
    return container(Link{std::move(url)}, elements(std::move(label)));
}

Modifier padding(Edge edges, double length) {
    return Padding{edges, length};
}
Modifier frame(std::optional<double> width, std::optional<double> height, Alignment alignment) {
    return Frame{width, height, alignment};
}
Modifier flexibleFrame(FlexibleFrame frame) {
    return frame;
}
Modifier relativeFrame(std::optional<double> widthFraction, std::optional<double> heightFraction, Alignment alignment) {
    return RelativeFrame{widthFraction, heightFraction, alignment};
}
Modifier fixedSize(FixedSize axes) {
    return axes;
}

Modifier font(Font font) {
    return FontModifier{std::move(font)};
}
Modifier foreground(Colour colour) {
    return Foreground{colour};
}
Modifier tint(Colour colour) {
    return Tint{colour};
}
Modifier tracking(double value) {
    return Tracking{value};
}
Modifier lineSpacing(double value) {
    return LineSpacing{value};
}
Modifier lineLimit(int lines) {
    return LineLimit{lines};
}
Modifier minimumScaleFactor(double value) {
    return MinimumScaleFactor{value};
}
Modifier monospacedDigit() {
    return MonospacedDigit{};
}
Modifier multilineTextAlignment(TextAlignment alignment) {
    return MultilineTextAlignment{alignment};
}

Modifier background(Element content) {
    return Background{elements(std::move(content))};
}
Modifier clipped() {
    return Clipped{};
}
Modifier resizable() {
    return Resizable{};
}
Modifier scaledToFill() {
    return ScaledToFill{};
}
Modifier grayscale(double amount) {
    return Grayscale{amount};
}
Modifier brightness(double amount) {
    return Brightness{amount};
}
Modifier opacity(double value) {
    return Opacity{value};
}
Modifier gradientMask(std::vector<GradientStop> stops, UnitPoint start, UnitPoint end) {
    return GradientMask{std::move(stops), start, end};
}
Modifier widgetAccentable() {
    return WidgetAccentable{};
}
Modifier accentedDesaturated() {
    return AccentedDesaturated{};
}
Modifier environmentLocale(std::string identifier) {
    return EnvironmentLocale{std::move(identifier)};
}
Modifier plainButtonStyle() {
    return PlainButtonStyle{};
}

Modifier widgetURL(std::string url) {
    return WidgetURL{std::move(url)};
}
Modifier activityBackgroundTint(Colour colour) {
    return ActivityBackgroundTint{colour};
}
Modifier activitySystemActionForeground(Colour colour) {
    return ActivitySystemActionForeground{colour};
}
Modifier containerBackground(Colour colour, Alignment alignment) {
    return ContainerBackground{colour, alignment};
}

AccessibilityLabel accessibilityLabel(std::string label) {
    return {std::move(label)};
}
AccessibilityCombined accessibilityCombined() {
    return {};
}

Element& operator|=(Element& element, Modifier modifier) {
    // Most elements carry a handful of modifiers: one allocation instead of one per doubling.
    if (element.modifiers.capacity() == 0) element.modifiers.reserve(6);
    element.modifiers.push_back(std::move(modifier));
    return element;
}
Element& operator|=(Element& element, AccessibilityLabel label) {
    element.accessibilityLabel = std::move(label.label);
    return element;
}

Element operator|(Element&& element, Modifier modifier) {
    return std::move(element |= std::move(modifier));
}
Element operator|(Element&& element, AccessibilityLabel label) {
    return std::move(element |= std::move(label));
}
Element operator|(Element&& element, AccessibilityCombined) {
    element.accessibilityCombined = true;
    return std::move(element);
}

Element operator|(const Element& element, Modifier modifier) {
    Element copy = element;
    return std::move(copy) | std::move(modifier);
}
Element operator|(const Element& element, AccessibilityLabel label) {
    Element copy = element;
    return std::move(copy) | std::move(label);
}
Element operator|(const Element& element, AccessibilityCombined combined) {
    Element copy = element;
    return std::move(copy) | combined;
}

}  // namespace tarnwell::ui
