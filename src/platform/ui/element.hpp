#pragma once

// The view description: a plain value tree that says what to draw, for any renderer to draw it.
// Build trees with the vocabulary of elements.hpp; this header holds the value types.

#include "platform/date.hpp"
#include "platform/ui/colour.hpp"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarnwell::ui {

// ---- Layout vocabulary ------------------------------------------------------------------------

enum class HorizontalAlignment { leading, center, trailing };
enum class VerticalAlignment { top, center, bottom, firstTextBaseline, lastTextBaseline };

// A point in a frame, for placing content in a larger frame.
enum class Alignment { topLeading, top, topTrailing, leading, center, trailing, bottomLeading, bottom, bottomTrailing };

// A point in a shape's own square of side 1, for gradients.
struct UnitPoint {
    double x = 0;
    double y = 0;

    static constexpr UnitPoint topLeading() { return {0, 0}; }
    static constexpr UnitPoint topTrailing() { return {1, 0}; }
    static constexpr UnitPoint leading() { return {0, 0.5}; }
    static constexpr UnitPoint trailing() { return {1, 0.5}; }
    static constexpr UnitPoint bottomLeading() { return {0, 1}; }
    static constexpr UnitPoint bottomTrailing() { return {1, 1}; }

    friend constexpr bool operator==(const UnitPoint&, const UnitPoint&) = default;
};

// Sides of a frame, combinable: Edge::top | Edge::leading.
enum class Edge : std::uint8_t {
    top = 1,
    leading = 2,
    bottom = 4,
    trailing = 8,
    horizontal = leading | trailing,
    vertical = top | bottom,
    all = top | leading | bottom | trailing,
};
constexpr Edge operator|(Edge a, Edge b) {
    return static_cast<Edge>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool contains(Edge set, Edge edge) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(edge)) == static_cast<std::uint8_t>(edge);
}

// A length without bound, for flexible frames that take all the room offered.
inline constexpr double infinity = std::numeric_limits<double>::infinity();

// ---- Text ----------------------------------------------------------------------------------------

struct Font {
    enum class Weight { regular, medium, semibold, bold };
    enum class Design { standard };

    // Empty for the platform's system font; else a font by name ("DINCondensed-Bold").
    std::string name;
    double size = 17;
    Weight weight = Weight::regular;
    Design design = Design::standard;

    static Font system(double size, Weight weight = Weight::regular) { return {"", size, weight, Design::standard}; }
    static Font named(std::string name, double size) {
        return {std::move(name), size, Weight::regular, Design::standard};
    }

    friend bool operator==(const Font&, const Font&) = default;
};

enum class TextAlignment { leading, center, trailing };

// ---- Element kinds -------------------------------------------------------------------------------

struct Element;

// Nothing at all: takes no room.
struct Empty {
    friend bool operator==(const Empty&, const Empty&) = default;
};

// Children one above the other.
struct VStack {
    HorizontalAlignment alignment = HorizontalAlignment::center;
    // None: the platform's default spacing.
    std::optional<double> spacing;
    friend bool operator==(const VStack&, const VStack&) = default;
};

// Children side by side.
struct HStack {
    VerticalAlignment alignment = VerticalAlignment::center;
    std::optional<double> spacing;
    friend bool operator==(const HStack&, const HStack&) = default;
};

// Children in layers, back to front.
struct ZStack {
    Alignment alignment = Alignment::center;
    friend bool operator==(const ZStack&, const ZStack&) = default;
};

// Takes all the room offered and tells its children its size: their relative frames are fractions
// of it. Children are placed from its top-leading corner.
struct SizeReader {
    friend bool operator==(const SizeReader&, const SizeReader&) = default;
};

// Flexible room along the enclosing stack's axis.
struct Spacer {
    // None: the platform's default minimum.
    std::optional<double> minLength;
    friend bool operator==(const Spacer&, const Spacer&) = default;
};

// A text, shown exactly as given.
struct Text {
    std::string text;
    friend bool operator==(const Text&, const Text&) = default;
};

// A text that the renderer keeps current: the time from `start` (counting up) or until `end`
// (counting down, stopping at zero), as minutes and seconds, with hours when there are any.
struct TimerText {
    platform::Date start;
    platform::Date end;
    bool countsDown = false;
    bool showsHours = true;
    friend bool operator==(const TimerText&, const TimerText&) = default;
};

// A linear progress bar that the renderer keeps current over a date range: counting down it is full
// at `start` and empty at `end`.
struct TimerProgress {
    platform::Date start;
    platform::Date end;
    bool countsDown = true;
    friend bool operator==(const TimerProgress&, const TimerProgress&) = default;
};

// An image: a symbol of the platform's symbol set ("checkmark") or an image of the bundle
// ("TodayPhoto").
struct Image {
    enum class Source { symbol, bundle };
    Source source = Source::symbol;
    std::string name;
    friend bool operator==(const Image&, const Image&) = default;
};

// A shape filled with a colour, taking all the room offered.
struct Shape {
    enum class Kind { capsule, roundedRectangle, hexagon, rectangle };
    enum class CornerStyle { circular, continuous };
    Kind kind = Kind::rectangle;
    Colour fill;
    double cornerRadius = 0;
    CornerStyle cornerStyle = CornerStyle::circular;
    friend bool operator==(const Shape&, const Shape&) = default;
};

// A button that asks the host to perform an intent; its one child is its label.
struct Button {
    // The intent's type name and its parameter, as the host recreates it.
    std::string intent;
    std::string payload;
    friend bool operator==(const Button&, const Button&) = default;
};

// A link that opens a URL; its one child is its label.
struct Link {
    std::string url;
    friend bool operator==(const Link&, const Link&) = default;
};

using Content = std::variant<Empty, VStack, HStack, ZStack, SizeReader, Spacer, Text, TimerText, TimerProgress, Image,
                             Shape, Button, Link>;

// ---- Modifiers, applied in order ------------------------------------------------------------------

struct Padding {
    Edge edges = Edge::all;
    double length = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
};

// A frame of fixed size in either direction; a missing one follows the content.
struct Frame {
    std::optional<double> width;
    std::optional<double> height;
    Alignment alignment = Alignment::center;
    friend bool operator==(const Frame&, const Frame&) = default;
};

// A frame with bounds; a maximum of `infinity` takes all the room offered.
struct FlexibleFrame {
    std::optional<double> minWidth{};
    std::optional<double> maxWidth{};
    std::optional<double> minHeight{};
    std::optional<double> maxHeight{};
    Alignment alignment = Alignment::center;
    friend bool operator==(const FlexibleFrame&, const FlexibleFrame&) = default;
};

// A frame whose size is a fraction of the enclosing size reader's.
struct RelativeFrame {
    std::optional<double> widthFraction;
    std::optional<double> heightFraction;
    Alignment alignment = Alignment::center;
    friend bool operator==(const RelativeFrame&, const RelativeFrame&) = default;
};

// The content keeps its ideal size in the directions given, whatever it is offered.
struct FixedSize {
    bool horizontal = false;
    bool vertical = false;
    friend bool operator==(const FixedSize&, const FixedSize&) = default;
};

struct FontModifier {
    Font font;
    friend bool operator==(const FontModifier&, const FontModifier&) = default;
};
struct Foreground {
    Colour colour;
    friend bool operator==(const Foreground&, const Foreground&) = default;
};
struct Tint {
    Colour colour;
    friend bool operator==(const Tint&, const Tint&) = default;
};
// Extra space between letters, in points.
struct Tracking {
    double value = 0;
    friend bool operator==(const Tracking&, const Tracking&) = default;
};
struct LineSpacing {
    double value = 0;
    friend bool operator==(const LineSpacing&, const LineSpacing&) = default;
};
struct LineLimit {
    int lines = 1;
    friend bool operator==(const LineLimit&, const LineLimit&) = default;
};
// A text may shrink to this fraction of its size before it is cut.
struct MinimumScaleFactor {
    double value = 1;
    friend bool operator==(const MinimumScaleFactor&, const MinimumScaleFactor&) = default;
};
// Digits of equal width, so a changing number does not jitter.
struct MonospacedDigit {
    friend bool operator==(const MonospacedDigit&, const MonospacedDigit&) = default;
};
struct MultilineTextAlignment {
    TextAlignment alignment = TextAlignment::leading;
    friend bool operator==(const MultilineTextAlignment&, const MultilineTextAlignment&) = default;
};

// Content drawn behind, in the same frame.
struct Background {
    std::vector<Element> content;  // exactly one
    friend bool operator==(const Background&, const Background&);
};

struct Clipped {
    friend bool operator==(const Clipped&, const Clipped&) = default;
};
// An image stretches to its frame.
struct Resizable {
    friend bool operator==(const Resizable&, const Resizable&) = default;
};
// An image keeps its aspect ratio and fills its frame, overflowing it rather than leaving gaps.
struct ScaledToFill {
    friend bool operator==(const ScaledToFill&, const ScaledToFill&) = default;
};
struct Grayscale {
    double amount = 1;
    friend bool operator==(const Grayscale&, const Grayscale&) = default;
};
struct Brightness {
    double amount = 0;
    friend bool operator==(const Brightness&, const Brightness&) = default;
};
struct Opacity {
    double value = 1;
    friend bool operator==(const Opacity&, const Opacity&) = default;
};

struct GradientStop {
    Colour colour;
    double location = 0;
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};
// The content keeps the alpha of a linear gradient laid over its frame.
struct GradientMask {
    std::vector<GradientStop> stops;
    UnitPoint start;
    UnitPoint end;
    friend bool operator==(const GradientMask&, const GradientMask&) = default;
};

// Where the host renders widgets in its accented mode: the content takes the accent tint.
struct WidgetAccentable {
    friend bool operator==(const WidgetAccentable&, const WidgetAccentable&) = default;
};
// Where the host renders widgets in its accented mode: an image is drawn desaturated.
struct AccentedDesaturated {
    friend bool operator==(const AccentedDesaturated&, const AccentedDesaturated&) = default;
};

// The locale the content formats its dates and timers for.
struct EnvironmentLocale {
    std::string identifier;
    friend bool operator==(const EnvironmentLocale&, const EnvironmentLocale&) = default;
};

// A button draws its label unchanged, without a frame of its own.
struct PlainButtonStyle {
    friend bool operator==(const PlainButtonStyle&, const PlainButtonStyle&) = default;
};

// Widget-level settings, on the root of a presentation.
struct WidgetURL {
    std::string url;
    friend bool operator==(const WidgetURL&, const WidgetURL&) = default;
};
struct ActivityBackgroundTint {
    Colour colour;
    friend bool operator==(const ActivityBackgroundTint&, const ActivityBackgroundTint&) = default;
};
struct ActivitySystemActionForeground {
    Colour colour;
    friend bool operator==(const ActivitySystemActionForeground&, const ActivitySystemActionForeground&) = default;
};
struct ContainerBackground {
    Colour colour;
    Alignment alignment = Alignment::center;
    friend bool operator==(const ContainerBackground&, const ContainerBackground&) = default;
};

using Modifier =
    std::variant<Padding, Frame, FlexibleFrame, RelativeFrame, FixedSize, FontModifier, Foreground, Tint, Tracking,
                 LineSpacing, LineLimit, MinimumScaleFactor, MonospacedDigit, MultilineTextAlignment, Background,
                 Clipped, Resizable, ScaledToFill, Grayscale, Brightness, Opacity, GradientMask, WidgetAccentable,
                 AccentedDesaturated, EnvironmentLocale, PlainButtonStyle, WidgetURL, ActivityBackgroundTint,
                 ActivitySystemActionForeground, ContainerBackground>;

// ---- The tree ------------------------------------------------------------------------------------

struct Element {
    Content content;
    std::vector<Element> children;
    // In the order applied: padding then frame is not frame then padding.
    std::vector<Modifier> modifiers;
    // What assistive technology reads for the element, in place of its content.
    std::optional<std::string> accessibilityLabel;
    // The element and its children are read as one, their labels combined.
    bool accessibilityCombined = false;

    friend bool operator==(const Element&, const Element&) = default;
};

inline bool operator==(const Background& a, const Background& b) {
    return a.content == b.content;
}

}  // namespace tarnwell::ui
