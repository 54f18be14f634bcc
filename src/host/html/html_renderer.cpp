#include "host/html/html_renderer.hpp"

#include "host/html/css_values.hpp"
#include "host/html/html_escape.hpp"
#include "host/html/symbol_images.hpp"
#include "host/html/timer_values.hpp"
#include "platform/json_writer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tarnwell::host {

namespace {

using namespace ui;

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The platform's spacing between the children of a stack, and a spacer's least length.
constexpr double defaultSpacing = 8;

// Whether a box takes all the room offered along each axis, as spacers, shapes and size readers do.
struct Greed {
    bool horizontal = false;
    bool vertical = false;
};

// How a parent lays out a child: along a row, down a column, or in layers of one grid cell.
enum class Arrangement { row, column, layers };

struct Placement {
    Arrangement arrangement = Arrangement::layers;
    // In layers: where a child that does not fill the cell goes.
    Alignment alignment = Alignment::center;
};

// The values of the view environment that reach the texts inside; the innermost setting wins.
struct TextEnvironment {
    Font font = Font::system(17);
    std::optional<Colour> foreground;
    std::optional<Colour> tint;
    double tracking = 0;
    double lineSpacing = 0;
    std::optional<int> lineLimit;
    double minimumScaleFactor = 1;
    bool monospacedDigit = false;
    TextAlignment alignment = TextAlignment::leading;
    std::optional<std::string> locale;
    bool plainButtons = false;
};

// One HTML element under construction; modifiers wrap it in further boxes from the inside out.
struct Box {
    std::string tag = "div";
    std::string classes;
    std::string style;
    // Escaped, each with a leading space.
    std::string attributes;
    std::string inner;
    Greed greed;
    // A width of its own, which a row must not squeeze.
    bool fixedWidth = false;
    // The most a box that fills the room takes, where a frame's maximum bounds it.
    std::optional<double> widthCap;
    // Holds a text that may shrink or be cut to fit: a row squeezes such boxes first, as the
    // platform offers the room to its least flexible children first.
    bool truncates = false;
};

std::string px(double value) { return cssNumber(value) + "px"; }

bool usable(double value) { return std::isfinite(value); }

std::string attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + escapeHTML(value) + "\"";
}

std::string dateAttribute(std::string_view name, platform::Date date) {
    return date.isFinite() ? attribute(name, platform::json::numberText(date.secondsSinceReferenceDate)) : "";
}

std::string_view horizontalPlace(Alignment a) {
    switch (a) {
        case Alignment::topLeading:
        case Alignment::leading:
        case Alignment::bottomLeading: return "start";
        case Alignment::topTrailing:
        case Alignment::trailing:
        case Alignment::bottomTrailing: return "end";
        default: return "center";
    }
}

std::string_view verticalPlace(Alignment a) {
    switch (a) {
        case Alignment::topLeading:
        case Alignment::top:
        case Alignment::topTrailing: return "start";
        case Alignment::bottomLeading:
        case Alignment::bottom:
        case Alignment::bottomTrailing: return "end";
        default: return "center";
    }
}

std::string_view crossAlignment(HorizontalAlignment a) {
    switch (a) {
        case HorizontalAlignment::leading: return "flex-start";
        case HorizontalAlignment::trailing: return "flex-end";
        case HorizontalAlignment::center: return "center";
    }
    return "center";
}

std::string_view crossAlignment(VerticalAlignment a) {
    switch (a) {
        case VerticalAlignment::top: return "flex-start";
        case VerticalAlignment::bottom: return "flex-end";
        case VerticalAlignment::firstTextBaseline: return "first baseline";
        case VerticalAlignment::lastTextBaseline: return "last baseline";
        case VerticalAlignment::center: return "center";
    }
    return "center";
}

std::string_view textAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::leading: return "start";
        case TextAlignment::center: return "center";
        case TextAlignment::trailing: return "end";
    }
    return "start";
}

std::string_view fontWeight(Font::Weight w) {
    switch (w) {
        case Font::Weight::regular: return "400";
        case Font::Weight::medium: return "500";
        case Font::Weight::semibold: return "600";
        case Font::Weight::bold: return "700";
    }
    return "400";
}

// Where the box sits in its parent; written before the box's own style, which wins.
std::string placementStyle(const Box& box, Placement placement) {
    const std::string cap = box.widthCap ? "max-width:" + px(*box.widthCap) + ";" : "";
    switch (placement.arrangement) {
        case Arrangement::row:
            return std::string(box.greed.horizontal                     ? "flex:1 1 0px;" + cap
                               : box.fixedWidth || !box.truncates ? "flex:0 0 auto;"
                                                                  : "flex:0 1 auto;") +
                   (box.greed.vertical ? "align-self:stretch;" : "");
        case Arrangement::column:
            return std::string(box.greed.vertical ? "flex:1 1 0px;" : "flex:0 0 auto;") +
                   (box.greed.horizontal ? "width:100%;" + cap : "max-width:100%;");
        case Arrangement::layers:
            // A box that fills the cell takes its whole size, within its own bounds, and is placed
            // by the alignment where those bounds leave room.
            return "grid-area:1/1;position:relative;justify-self:" +
                   std::string(horizontalPlace(placement.alignment)) + ";align-self:" +
                   std::string(verticalPlace(placement.alignment)) + ";" +
                   (box.greed.horizontal ? "width:100%;" + cap : "max-width:100%;") +
                   (box.greed.vertical ? "height:100%;" : "");
    }
    return "";
}

std::string serialize(const Box& box, Placement placement) {
    const std::string style = placementStyle(box, placement) + box.style;
    const std::string open = "<" + box.tag + attribute("class", box.classes) +
                             (style.empty() ? "" : attribute("style", style)) + box.attributes + ">";
    // An image is a void element: it has neither content nor an end tag.
    return box.tag == "img" ? open : open + box.inner + "</" + box.tag + ">";
}

// A box of one grid cell around `inner`, which it places by `alignment` unless it fills the cell.
Box wrapper(const Box& inner, std::string classes, std::string style, Alignment alignment = Alignment::center) {
    Box box;
    box.classes = "g " + classes;
    box.style = std::move(style);
    box.inner = serialize(inner, {Arrangement::layers, alignment});
    box.greed = inner.greed;
    box.fixedWidth = inner.fixedWidth;
    box.truncates = inner.truncates;
    box.widthCap = inner.widthCap;
    return box;
}

TextEnvironment applied(TextEnvironment environment, const Modifier& modifier) {
    std::visit(Overloaded{
                   [&](const FontModifier& m) { environment.font = m.font; },
                   [&](const Foreground& m) { environment.foreground = m.colour; },
                   [&](const Tint& m) { environment.tint = m.colour; },
                   [&](const Tracking& m) { environment.tracking = m.value; },
                   [&](const LineSpacing& m) { environment.lineSpacing = m.value; },
                   [&](const LineLimit& m) { environment.lineLimit = m.lines; },
                   [&](const MinimumScaleFactor& m) { environment.minimumScaleFactor = m.value; },
                   [&](const MonospacedDigit&) { environment.monospacedDigit = true; },
                   [&](const MultilineTextAlignment& m) { environment.alignment = m.alignment; },
                   [&](const EnvironmentLocale& m) { environment.locale = m.identifier; },
                   [&](const PlainButtonStyle&) { environment.plainButtons = true; },
                   [](const auto&) {},
               },
               modifier);
    return environment;
}

std::string fontStyle(const TextEnvironment& environment) {
    const Font& font = environment.font;
    // The condensed face is bold by itself; every other name falls back to the system font.
    const bool condensed = font.name == "DINCondensed-Bold";
    std::string style = condensed ? "font-family:var(--condensed-font);font-weight:700;"
                                  : "font-family:var(--system-font);font-weight:" +
                                        std::string(fontWeight(font.weight)) + ";";
    const double size = usable(font.size) ? std::max(font.size, 0.0) : 17;
    style += "font-size:" + px(size) + ";";
    if (usable(environment.tracking) && environment.tracking != 0) {
        style += "letter-spacing:" + px(environment.tracking) + ";";
    }
    // Line spacing adds to the font's own line height; a line is never lower than the font's size.
    const double lineSpacing = usable(environment.lineSpacing) ? environment.lineSpacing : 0;
    style += "line-height:max(1em," + (lineSpacing == 0 ? std::string("1.2em") : "calc(1.2em + " + px(lineSpacing) + ")") +
             ");";
    if (environment.monospacedDigit) style += "font-variant-numeric:tabular-nums;";
    if (environment.alignment != TextAlignment::leading) {
        style += "text-align:" + std::string(textAlign(environment.alignment)) + ";";
    }
    if (environment.foreground) style += "color:" + cssColour(*environment.foreground) + ";";
    return style;
}

// A text or timer: its font and colour, its line limit, and what the page script needs to shrink it.
Box textBox(std::string classes, std::string content, const TextEnvironment& environment) {
    Box box;
    box.classes = std::move(classes);
    box.style = fontStyle(environment);
    const int lines = environment.lineLimit.value_or(0);
    if (lines == 1) {
        box.style += "white-space:pre;overflow:hidden;text-overflow:ellipsis;";
    } else if (lines > 1) {
        box.style += "white-space:pre-wrap;display:-webkit-box;-webkit-box-orient:vertical;-webkit-line-clamp:" +
                     std::to_string(lines) + ";overflow:hidden;";
    } else {
        box.style += "white-space:pre-wrap;";
    }
    const double factor = environment.minimumScaleFactor;
    if (usable(factor) && factor > 0 && factor < 1) {
        if (lines < 1) box.style += "overflow:hidden;";
        box.attributes += attribute("data-min-scale", cssNumber(factor));
    }
    if (environment.locale) box.attributes += attribute("lang", *environment.locale);
    box.truncates = lines >= 1 || box.attributes.find("data-min-scale") != std::string::npos;
    box.inner = escapeHTML(content);
    return box;
}

std::string_view accessibilityRole(const Content& content) {
    if (std::holds_alternative<TimerText>(content)) return "timer";
    if (std::holds_alternative<Text>(content) || std::holds_alternative<Image>(content) ||
        std::holds_alternative<Shape>(content)) {
        return "img";
    }
    return "group";
}

bool hasModifier(const Element& element, auto matches) {
    return std::any_of(element.modifiers.begin(), element.modifiers.end(),
                       [&](const Modifier& m) { return std::visit(matches, m); });
}

// The brightness filter adds to every colour component, which CSS's own `brightness()` cannot do;
// an SVG filter beside the box does, under an id that depends only on the amount.
std::string brightnessFilter(double amount, std::string& id) {
    const std::string value = cssNumber(std::clamp(amount, -1.0, 1.0));
    id = "brightness-" + value;
    std::replace(id.begin(), id.end(), '.', '_');
    std::string functions;
    for (const char* channel : {"R", "G", "B"}) {
        functions += std::string("<feFunc") + channel + R"( type="linear" slope="1" intercept=")" + value + "\"/>";
    }
    return R"(<svg class="filter-definition" width="0" height="0" aria-hidden="true"><filter id=")" + id +
           R"(" color-interpolation-filters="sRGB"><feComponentTransfer>)" + functions +
           "</feComponentTransfer></filter></svg>";
}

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
        for (std::size_t i = 0; i < count; ++i) box = modified(std::move(box), element.modifiers[i], around[i + 1]);
        return box;
    }

private:
    // The children laid out by `placement`, leaving out those that draw nothing; the box fills
    // the room along an axis when a child does.
    void addChildren(Box& box, const Element& element, const TextEnvironment& environment, Placement placement) const {
        for (const Element& child : element.children) {
            if (std::holds_alternative<Empty>(child.content)) continue;
            const Box built = build(child, environment, placement.arrangement);
            box.greed.horizontal = box.greed.horizontal || built.greed.horizontal;
            box.greed.vertical = box.greed.vertical || built.greed.vertical;
            box.truncates = box.truncates || built.truncates;
            box.inner += serialize(built, placement);
        }
    }

    Box content(const Element& element, const TextEnvironment& environment, Arrangement parent) const {
        Box box;
        std::visit(Overloaded{
                       [&](const Empty&) { box.classes = "empty"; },
                       [&](const VStack& stack) {
                           box.classes = "vstack";
                           box.style = "align-items:" + std::string(crossAlignment(stack.alignment)) + ";gap:" +
                                       px(spacing(stack.spacing)) + ";";
                           addChildren(box, element, environment, {Arrangement::column});
                       },
                       [&](const HStack& stack) {
                           box.classes = "hstack";
                           box.style = "align-items:" + std::string(crossAlignment(stack.alignment)) + ";gap:" +
                                       px(spacing(stack.spacing)) + ";";
                           addChildren(box, element, environment, {Arrangement::row});
                       },
                       [&](const ZStack& stack) {
                           box.classes = "g zstack";
                           addChildren(box, element, environment, {Arrangement::layers, stack.alignment});
                       },
                       [&](const SizeReader&) {
                           box.classes = "g size-reader";
                           addChildren(box, element, environment, {Arrangement::layers, Alignment::topLeading});
                           box.greed = {true, true};
                       },
                       [&](const Spacer& spacer) {
                           box.classes = "spacer";
                           const double length = spacer.minLength && usable(*spacer.minLength)
                                                     ? std::max(*spacer.minLength, 0.0)
                                                     : defaultSpacing;
                           if (parent == Arrangement::row) box.style = "min-width:" + px(length) + ";";
                           if (parent == Arrangement::column) box.style = "min-height:" + px(length) + ";";
                           box.greed = {parent != Arrangement::column, parent != Arrangement::row};
                       },
                       [&](const Text& text) { box = textBox("text", text.text, environment); },
                       [&](const TimerText& timer) {
                           box = textBox("text timer", timerTextAt(timer, options_.now), environment);
                           box.attributes += " data-timer" + dateAttribute("data-start", timer.start) +
                                             dateAttribute("data-end", timer.end) +
                                             attribute("data-counts-down", timer.countsDown ? "true" : "false") +
                                             attribute("data-shows-hours", timer.showsHours ? "true" : "false") +
                                             attribute("role", "timer");
                       },
                       [&](const TimerProgress& progress) { box = progressBox(progress, environment); },
                       [&](const Image& image) { box = imageBox(element, image, environment); },
                       [&](const Shape& shape) { box = shapeBox(shape); },
                       [&](const Button& button) {
                           box.tag = "button";
                           box.classes = environment.plainButtons ? "g button plain" : "g button bordered";
                           box.attributes = attribute("type", "button") + attribute("data-intent", button.intent) +
                                            attribute("data-payload", button.payload);
                           if (options_.intentMessage) {
                               if (const std::optional<std::string> message = options_.intentMessage(button)) {
                                   box.attributes += attribute("data-message", *message);
                               }
                           }
                           addChildren(box, element, environment, {Arrangement::layers});
                       },
                       [&](const Link& link) {
                           // No href: the page shows where a link leads rather than following any URL it holds.
                           box.tag = "a";
                           box.classes = "g link";
                           box.attributes = attribute("role", "link") + attribute("tabindex", "0") +
                                            attribute("data-url", link.url) + attribute("title", link.url);
                           addChildren(box, element, environment, {Arrangement::layers});
                       },
                   },
                   element.content);
        return box;
    }

    static double spacing(const std::optional<double>& spacing) {
        return spacing && usable(*spacing) ? std::max(*spacing, 0.0) : defaultSpacing;
    }

    Box progressBox(const TimerProgress& progress, const TextEnvironment& environment) const {
        Box box;
        box.classes = "progress";
        const std::string percent = cssNumber(progressFractionAt(progress, options_.now) * 100);
        box.attributes = attribute("role", "progressbar") + attribute("aria-valuemin", "0") +
                         attribute("aria-valuemax", "100") + attribute("aria-valuenow", percent) + " data-progress" +
                         dateAttribute("data-start", progress.start) + dateAttribute("data-end", progress.end) +
                         attribute("data-counts-down", progress.countsDown ? "true" : "false");
        const std::string tint = environment.tint ? cssColour(*environment.tint) : "var(--default-tint)";
        box.inner = "<div" + attribute("class", "progress-fill") +
                    attribute("style", "width:" + percent + "%;background:" + tint + ";") + "></div>";
        box.greed.horizontal = true;
                return box;
    }

    Box imageBox(const Element& element, const Image& image, const TextEnvironment& environment) const {
        Box box;
        if (image.source == Image::Source::symbol) {
            box.classes = "symbol";
            box.style = fontStyle(environment);
            box.inner = symbolSVG(image.name, environment.font.weight);
            return box;
        }
        const bool resizable = hasModifier(element, [](const auto& m) {
            return std::is_same_v<std::decay_t<decltype(m)>, Resizable>;
        });
        const bool fills = hasModifier(element, [](const auto& m) {
            return std::is_same_v<std::decay_t<decltype(m)>, ScaledToFill>;
        });
        const std::string address = options_.imageAddress ? options_.imageAddress(image.name) : std::string();
        box.tag = "img";
        box.classes = std::string("image") + (resizable ? " resizable" : "") + (fills ? " fills" : "");
        box.attributes = attribute("src", address) + attribute("alt", "") + attribute("data-image", image.name);
        box.greed = {resizable, resizable};
        return box;
    }

    static Box shapeBox(const Shape& shape) {
        Box box;
        box.classes = "shape";
        box.style = "background:" + cssColour(shape.fill) + ";";
        switch (shape.kind) {
            case Shape::Kind::capsule: box.style += "border-radius:9999px;"; break;
            case Shape::Kind::roundedRectangle:
                box.style +=
                    "border-radius:" + px(usable(shape.cornerRadius) ? std::max(shape.cornerRadius, 0.0) : 0) + ";";
                break;
            case Shape::Kind::hexagon: box.style += "clip-path:" + hexagonClipPath() + ";"; break;
            case Shape::Kind::rectangle: break;
        }
        box.greed = {true, true};
        return box;
    }

    Box modified(Box inner, const Modifier& modifier, const TextEnvironment& around) const {
        return std::visit(
            Overloaded{
                [&](const Padding& m) {
                    const double length = usable(m.length) ? std::max(m.length, 0.0) : 0;
                    const auto side = [&](Edge edge) { return px(contains(m.edges, edge) ? length : 0); };
                    Box box = wrapper(inner, "padding",
                                      "padding:" + side(Edge::top) + " " + side(Edge::trailing) + " " +
                                          side(Edge::bottom) + " " + side(Edge::leading) + ";");
                    if (box.widthCap) {
                        *box.widthCap += (contains(m.edges, Edge::leading) ? length : 0) +
                                         (contains(m.edges, Edge::trailing) ? length : 0);
                    }
                    return box;
                },
                [&](const Frame& m) {
                    std::string style;
                    const bool width = m.width && usable(*m.width);
                    const bool height = m.height && usable(*m.height);
                    if (width) style += "width:" + px(std::max(*m.width, 0.0)) + ";";
                    if (height) style += "height:" + px(std::max(*m.height, 0.0)) + ";";
                    Box box = wrapper(inner, "frame", style, m.alignment);
                    if (width) {
                        box.greed.horizontal = false;
                        box.fixedWidth = true;
                        box.widthCap.reset();
                    }
                    if (height) box.greed.vertical = false;
                    return box;
                },
                [&](const FlexibleFrame& m) {
                    std::string style;
                    const auto bound = [&](std::string_view property, const std::optional<double>& value) {
                        if (value && usable(*value)) style += std::string(property) + ":" + px(std::max(*value, 0.0)) + ";";
                    };
                    bound("min-width", m.minWidth);
                    bound("max-width", m.maxWidth);
                    bound("min-height", m.minHeight);
                    bound("max-height", m.maxHeight);
                    Box box = wrapper(inner, "flexible-frame", style, m.alignment);
                    // A frame with a maximum grows to the room offered, up to that maximum.
                    if (m.maxWidth && !std::isnan(*m.maxWidth)) {
                        box.greed.horizontal = true;
                        box.fixedWidth = false;
                        box.widthCap.reset();
                        if (usable(*m.maxWidth)) box.widthCap = std::max(*m.maxWidth, 0.0);
                    }
                    if (m.maxHeight && !std::isnan(*m.maxHeight)) box.greed.vertical = true;
                    return box;
                },
                [&](const RelativeFrame& m) {
                    // Container query units measure the nearest size reader, which is a size container.
                    std::string style;
                    const bool width = m.widthFraction && usable(*m.widthFraction);
                    const bool height = m.heightFraction && usable(*m.heightFraction);
                    if (width) style += "width:" + cssNumber(std::max(*m.widthFraction, 0.0) * 100) + "cqw;";
                    if (height) style += "height:" + cssNumber(std::max(*m.heightFraction, 0.0) * 100) + "cqh;";
                    Box box = wrapper(inner, "relative-frame", style, m.alignment);
                    if (width) {
                        box.greed.horizontal = false;
                        box.fixedWidth = true;
                        box.widthCap.reset();
                    }
                    if (height) box.greed.vertical = false;
                    return box;
                },
                [&](const FixedSize& m) {
                    std::string style;
                    if (m.horizontal) style += "width:max-content;";
                    if (m.vertical) style += "height:max-content;";
                    Box box = wrapper(inner, "fixed-size", style);
                    if (m.horizontal) {
                        box.greed.horizontal = false;
                        box.fixedWidth = true;
                    }
                    if (m.vertical) box.greed.vertical = false;
                    return box;
                },
                [&](const Background& m) {
                    Box box = wrapper(inner, "background-host", "");
                    std::string behind;
                    for (const Element& content : m.content) {
                        if (std::holds_alternative<Empty>(content.content)) continue;
                        behind += serialize(build(content, around, Arrangement::layers), {Arrangement::layers});
                    }
                    if (!behind.empty()) {
                        box.inner = "<div" + attribute("class", "g background") + ">" + behind + "</div>" + box.inner;
                    }
                    return box;
                },
                [&](const Clipped&) { return wrapper(inner, "clipped", "overflow:hidden;"); },
                [&](const Grayscale& m) {
                    const double amount = usable(m.amount) ? std::clamp(m.amount, 0.0, 1.0) : 0;
                    return wrapper(inner, "grayscale", "filter:grayscale(" + cssNumber(amount) + ");");
                },
                [&](const Brightness& m) {
                    if (!usable(m.amount) || m.amount == 0) return inner;
                    std::string id;
                    const std::string definition = brightnessFilter(m.amount, id);
                    Box box = wrapper(inner, "brightness", "filter:url(#" + id + ");");
                    box.inner = definition + box.inner;
                    return box;
                },
                [&](const Opacity& m) {
                    const double value = usable(m.value) ? std::clamp(m.value, 0.0, 1.0) : 1;
                    return wrapper(inner, "opacity", "opacity:" + cssNumber(value) + ";");
                },
                [&](const GradientMask& m) {
                    if (m.stops.empty()) return inner;
                    const std::string gradient = linearGradientCSS(m);
                    return wrapper(inner, "gradient-mask",
                                   "-webkit-mask-image:" + gradient + ";mask-image:" + gradient + ";");
                },
                // Fonts, colours and the like reach the texts through the environment; image settings
                // are read by the image; widget settings are the device frame's.
                [&](const auto&) { return inner; },
            },
            modifier);
    }

    const HTMLRenderOptions& options_;
};

}  // namespace

std::string renderHTML(const Element& element, const HTMLRenderOptions& options, Alignment alignment) {
    if (std::holds_alternative<Empty>(element.content)) return "";
    const Renderer renderer(options);
    return serialize(renderer.build(element, TextEnvironment{}, Arrangement::layers), {Arrangement::layers, alignment});
}

std::string linearGradientCSS(const GradientMask& mask) {
    const auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
    const double startX = finite(mask.start.x), startY = finite(mask.start.y);
    const double dx = finite(mask.end.x) - startX, dy = finite(mask.end.y) - startY;
    const double length = std::hypot(dx, dy);
    std::string gradient;
    if (length == 0 || !std::isfinite(length)) {
        // No direction: the last colour everywhere.
        const std::string colour = cssColour(mask.stops.empty() ? Colour{} : mask.stops.back().colour);
        return "linear-gradient(" + colour + "," + colour + ")";
    }
    // CSS angles run clockwise from "to top". The gradient line passes through the box's centre
    // and is as long as the box's extent along it; in a unit square that is |sin| + |cos|.
    const double ux = dx / length, uy = dy / length;
    const double degrees = std::atan2(ux, -uy) * 180 / std::numbers::pi;
    const double extent = std::abs(ux) + std::abs(uy);
    gradient = "linear-gradient(" + cssNumber(degrees) + "deg";
    for (const GradientStop& stop : mask.stops) {
        const double t = finite(stop.location);
        const double along = ((startX + t * dx - 0.5) * ux + (startY + t * dy - 0.5) * uy) / extent + 0.5;
        gradient += "," + cssColour(stop.colour) + " " + cssNumber(along * 100) + "%";
    }
    return gradient + ")";
}

}  // namespace tarnwell::host
