#include "platform/ui/element_json.hpp"

#include "platform/overloaded.hpp"
#include "platform/recent_answers.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace tarnwell::ui {

namespace {

using platform::json::Literal;
using platform::json::Writer;

Literal name(HorizontalAlignment a) {
    switch (a) {
    case HorizontalAlignment::leading:
        return "leading";
    case HorizontalAlignment::center:
        return "center";
    case HorizontalAlignment::trailing:
        return "trailing";
    }
    return "center";
}

Literal name(VerticalAlignment a) {
    switch (a) {
    case VerticalAlignment::top:
        return "top";
    case VerticalAlignment::center:
        return "center";
    case VerticalAlignment::bottom:
        return "bottom";
    case VerticalAlignment::firstTextBaseline:
        return "firstTextBaseline";
    case VerticalAlignment::lastTextBaseline:
        return "lastTextBaseline";
    }
    return "center";
}

Literal name(Alignment a) {
    switch (a) {
    case Alignment::topLeading:
        return "topLeading";
    case Alignment::top:
        return "top";
    case Alignment::topTrailing:
        return "topTrailing";
    case Alignment::leading:
        return "leading";
    case Alignment::center:
        return "center";
    case Alignment::trailing:
        return "trailing";
    case Alignment::bottomLeading:
        return "bottomLeading";
    case Alignment::bottom:
        return "bottom";
    case Alignment::bottomTrailing:
        return "bottomTrailing";
    }
    return "center";
}

Literal name(TextAlignment a) {
    switch (a) {
    case TextAlignment::leading:
        return "leading";
    case TextAlignment::center:
        return "center";
    case TextAlignment::trailing:
        return "trailing";
    }
    return "leading";
}

Literal name(Font::Weight w) {
    switch (w) {
    case Font::Weight::regular:
        return "regular";
    case Font::Weight::medium:
        return "medium";
    case Font::Weight::semibold:
        return "semibold";
    case Font::Weight::bold:
        return "bold";
    }
    return "regular";
}

Literal name(Shape::Kind k) {
    switch (k) {
    case Shape::Kind::capsule:
        return "capsule";
    case Shape::Kind::roundedRectangle:
        return "roundedRectangle";
    case Shape::Kind::hexagon:
        return "hexagon";
    case Shape::Kind::rectangle:
        return "rectangle";
    }
    return "rectangle";
}

// `std::visit` for the walk: the alternatives tried in turn on the variant's index, which the
// compiler makes one jump, with every visitor inlined into the walk, where `std::visit` calls
// through a table of functions, one per alternative.
template <class Visitor, class Variant, std::size_t... Index>
void visitInline(const Visitor& visitor, const Variant& variant, std::index_sequence<Index...>) {
    (void)((variant.index() == Index ? (visitor(*std::get_if<Index>(&variant)), true) : false) || ...);
}

template <class Visitor, class Variant>
void visitInline(const Visitor& visitor, const Variant& variant) {
    visitInline(visitor, variant, std::make_index_sequence<std::variant_size_v<Variant>>());
}

// Lengths may be unbounded; JSON has no infinity, so that one is spelled out. Inlined, so that
// each key is copied as the constant it is.
[[gnu::always_inline]] inline void length(Writer& w, Literal key, double value) {
    w.key(key);
    if (value == infinity) {
        w.string("infinity");
    } else if (std::isfinite(value)) {
        w.number(value);
    } else {
        w.null();
    }
}

[[gnu::always_inline]] inline void length(Writer& w, Literal key, const std::optional<double>& value) {
    if (value) length(w, key, *value);
}

void unitPoint(Writer& w, Literal key, UnitPoint p) {
    w.key(key).beginObject();
    length(w, "x", p.x);
    length(w, "y", p.y);
    w.endObject();
}

void writeColourObject(Writer& w, const Colour& c) {
    w.beginObject();
    length(w, "red", c.red);
    length(w, "green", c.green);
    length(w, "blue", c.blue);
    length(w, "opacity", c.opacity);
    w.endObject();
}

// A view draws in a handful of colours (a Today card in nine), a hundred times or more in one call:
// the JSON of the last few written on this thread is kept, compared by the components' bits so that
// -0 stays apart from 0. Only finite components: the others are not numbers in JSON. A colour not
// kept is written once, into a writer kept for it, and copied from there.
class ColourTexts {
public:
    std::optional<std::string_view> text(const Colour& c) {
        const Key key = keyOf(c);
        for (const Entry& entry : entries_) {
            if (entry.size != 0 && same(entry.key, key)) return std::string_view(entry.text, entry.size);
        }
        if (!std::isfinite(c.red) || !std::isfinite(c.green) || !std::isfinite(c.blue) || !std::isfinite(c.opacity)) {
            return std::nullopt;
        }
        scratch_.clear();
        writeColourObject(scratch_, c);
        const std::string_view text = scratch_.text();
        Entry& entry = entries_[next_];
        if (text.size() > sizeof entry.text) return std::nullopt;
        next_ = (next_ + 1) % entries_.size();
        std::memcpy(entry.text, text.data(), text.size());
        entry.key = key;
        entry.size = static_cast<std::uint8_t>(text.size());
        return std::string_view(entry.text, entry.size);
    }

private:
    using Key = std::array<std::uint64_t, 4>;
    static Key keyOf(const Colour& c) {
        return {std::bit_cast<std::uint64_t>(c.red), std::bit_cast<std::uint64_t>(c.green),
                std::bit_cast<std::uint64_t>(c.blue), std::bit_cast<std::uint64_t>(c.opacity)};
    }
    // Four words at once, where the array's own comparison is a call to memcmp for each entry.
    static bool same(const Key& a, const Key& b) {
        return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2]) | (a[3] ^ b[3])) == 0;
    }
    struct Entry {
        Key key{};
        // Four numbers of at most 24 characters and their keys.
        char text[136]{};
        std::uint8_t size = 0;
    };
    // Twice the most a view draws in, so that the colours every day shares stay while each day's
    // own come and go.
    std::array<Entry, 16> entries_{};
    std::size_t next_ = 0;
    Writer scratch_{sizeof(Entry::text)};
};

std::optional<std::string_view> colourText(const Colour& c) {
    thread_local ColourTexts texts;
    return texts.text(c);
}

// The lock screen and the island carry the same buttons, and a button's payload is a JSON text
// whose every quote is escaped again: the JSON of the last few payloads written on this thread is
// kept.
struct PayloadText {
    std::string payload;
    std::string json;
};

std::string_view payloadText(std::string_view payload) {
    thread_local platform::RecentAnswers<PayloadText, 4> texts;
    if (const PayloadText* found = texts.find([&](const PayloadText& text) { return text.payload == payload; })) {
        return found->json;
    }
    Writer json(payload.size() + 16);
    json.string(payload);
    return texts.keep({std::string(payload), std::string(json.text())}).json;
}

void colour(Writer& w, Literal key, const Colour& c) {
    w.key(key);
    write(w, c);
}

void date(Writer& w, Literal key, platform::Date d) {
    length(w, key, d.secondsSinceReferenceDate);
}

void writeContent(Writer& w, const Content& content) {
    visitInline(
        platform::Overloaded{
            [&](const Empty&) { w.member("kind", "empty"); },
            [&](const VStack& s) {
                w.member("kind", "vstack").key("alignment").string(name(s.alignment));
                length(w, "spacing", s.spacing);
            },
            [&](const HStack& s) {
                w.member("kind", "hstack").key("alignment").string(name(s.alignment));
                length(w, "spacing", s.spacing);
            },
            [&](const ZStack& s) { w.member("kind", "zstack").key("alignment").string(name(s.alignment)); },
            [&](const SizeReader&) { w.member("kind", "sizeReader"); },
            [&](const Spacer& s) {
                w.member("kind", "spacer");
                length(w, "minLength", s.minLength);
            },
            [&](const Text& t) { w.member("kind", "text").key("text").string(t.text); },
            [&](const TimerText& t) {
                w.member("kind", "timer");
                date(w, "start", t.start);
                date(w, "end", t.end);
                w.key("countsDown").boolean(t.countsDown).key("showsHours").boolean(t.showsHours);
            },
            [&](const TimerProgress& p) {
                w.member("kind", "progress");
                date(w, "start", p.start);
                date(w, "end", p.end);
                w.key("countsDown").boolean(p.countsDown);
            },
            [&](const Image& i) {
                w.member("kind", "image");
                w.key(i.source == Image::Source::symbol ? Literal("systemName") : Literal("name")).string(i.name);
            },
            [&](const Shape& s) {
                w.member("kind", "shape").key("shape").string(name(s.kind));
                colour(w, "fill", s.fill);
                if (s.kind == Shape::Kind::roundedRectangle) length(w, "cornerRadius", s.cornerRadius);
                if (s.kind == Shape::Kind::roundedRectangle || s.kind == Shape::Kind::capsule) {
                    w.key("cornerStyle")
                        .string(s.cornerStyle == Shape::CornerStyle::continuous ? Literal("continuous")
                                                                                : Literal("circular"));
                }
            },
            [&](const Button& b) {
                w.member("kind", "button").key("intent").string(b.intent).key("payload").json(payloadText(b.payload));
            },
            [&](const Link& l) { w.member("kind", "link").key("url").string(l.url); },
        },
        content);
}

void writeEdges(Writer& w, Edge edges) {
    w.key("edges").beginArray();
    static constexpr struct {
        Edge edge;
        Literal text;
    } names[] = {
        {Edge::top, "top"}, {Edge::leading, "leading"}, {Edge::bottom, "bottom"}, {Edge::trailing, "trailing"}};
    for (const auto& [edge, text] : names) {
        if (contains(edges, edge)) w.string(text);
    }
    w.endArray();
}

void writeModifier(Writer& w, const Modifier& modifier) {
    w.beginObject();
    visitInline(platform::Overloaded{
                    [&](const Padding& p) {
                        w.member("kind", "padding");
                        writeEdges(w, p.edges);
                        length(w, "length", p.length);
                    },
                    [&](const Frame& f) {
                        w.member("kind", "frame");
                        length(w, "width", f.width);
                        length(w, "height", f.height);
                        w.key("alignment").string(name(f.alignment));
                    },
                    [&](const FlexibleFrame& f) {
                        w.member("kind", "flexibleFrame");
                        length(w, "minWidth", f.minWidth);
                        length(w, "maxWidth", f.maxWidth);
                        length(w, "minHeight", f.minHeight);
                        length(w, "maxHeight", f.maxHeight);
                        w.key("alignment").string(name(f.alignment));
                    },
                    [&](const RelativeFrame& f) {
                        w.member("kind", "relativeFrame");
                        length(w, "widthFraction", f.widthFraction);
                        length(w, "heightFraction", f.heightFraction);
                        w.key("alignment").string(name(f.alignment));
                    },
                    [&](const FixedSize& f) {
                        w.member("kind", "fixedSize");
                        w.key("horizontal").boolean(f.horizontal).key("vertical").boolean(f.vertical);
                    },
                    [&](const FontModifier& f) {
                        w.member("kind", "font").key("family");
                        if (f.font.name.empty()) {
                            w.string("system");
                        } else {
                            w.string(f.font.name);
                        }
                        length(w, "size", f.font.size);
                        w.key("weight").string(name(f.font.weight)).key("design").string("default");
                    },
                    [&](const Foreground& f) {
                        w.member("kind", "foreground");
                        colour(w, "colour", f.colour);
                    },
                    [&](const Tint& t) {
                        w.member("kind", "tint");
                        colour(w, "colour", t.colour);
                    },
                    [&](const Tracking& t) {
                        w.member("kind", "tracking");
                        length(w, "value", t.value);
                    },
                    [&](const LineSpacing& l) {
                        w.member("kind", "lineSpacing");
                        length(w, "value", l.value);
                    },
                    [&](const LineLimit& l) { w.member("kind", "lineLimit").key("lines").integer(l.lines); },
                    [&](const MinimumScaleFactor& m) {
                        w.member("kind", "minimumScaleFactor");
                        length(w, "value", m.value);
                    },
                    [&](const MonospacedDigit&) { w.member("kind", "monospacedDigit"); },
                    [&](const MultilineTextAlignment& m) {
                        w.member("kind", "multilineTextAlignment").key("alignment").string(name(m.alignment));
                    },
                    [&](const Background& b) {
                        w.member("kind", "background").key("content");
                        if (b.content.empty()) {
                            w.null();
                        } else {
                            write(w, b.content.front());
                        }
                    },
                    [&](const Clipped&) { w.member("kind", "clipped"); },
                    [&](const Resizable&) { w.member("kind", "resizable"); },
                    [&](const ScaledToFill&) { w.member("kind", "scaledToFill"); },
                    [&](const Grayscale& g) {
                        w.member("kind", "grayscale");
                        length(w, "amount", g.amount);
                    },
                    [&](const Brightness& b) {
                        w.member("kind", "brightness");
                        length(w, "amount", b.amount);
                    },
                    [&](const Opacity& o) {
                        w.member("kind", "opacity");
                        length(w, "value", o.value);
                    },
                    [&](const GradientMask& g) {
                        w.member("kind", "gradientMask").key("stops").beginArray();
                        for (const GradientStop& stop : g.stops) {
                            w.beginObject();
                            colour(w, "colour", stop.colour);
                            length(w, "location", stop.location);
                            w.endObject();
                        }
                        w.endArray();
                        unitPoint(w, "start", g.start);
                        unitPoint(w, "end", g.end);
                    },
                    [&](const WidgetAccentable&) { w.member("kind", "widgetAccentable"); },
                    [&](const AccentedDesaturated&) { w.member("kind", "accentedDesaturated"); },
                    [&](const EnvironmentLocale& l) {
                        w.member("kind", "environmentLocale").key("identifier").string(l.identifier);
                    },
                    [&](const PlainButtonStyle&) { w.member("kind", "buttonStyle").key("style").string("plain"); },
                    [&](const WidgetURL& u) { w.member("kind", "widgetURL").key("url").string(u.url); },
                    [&](const ActivityBackgroundTint& t) {
                        w.member("kind", "activityBackgroundTint");
                        colour(w, "colour", t.colour);
                    },
                    [&](const ActivitySystemActionForeground& t) {
                        w.member("kind", "activitySystemActionForeground");
                        colour(w, "colour", t.colour);
                    },
                    [&](const ContainerBackground& b) {
                        w.member("kind", "containerBackground");
                        colour(w, "colour", b.colour);
                        w.key("alignment").string(name(b.alignment));
                    },
                },
                modifier);
    w.endObject();
}

}  // namespace

void write(Writer& w, const Colour& c) {
    if (const std::optional<std::string_view> text = colourText(c)) {
        w.json(*text);
        return;
    }
    writeColourObject(w, c);
}

void write(Writer& w, const Element& element) {
    w.beginObject();
    writeContent(w, element.content);
    if (element.accessibilityLabel) w.key("accessibilityLabel").string(*element.accessibilityLabel);
    if (element.accessibilityCombined) w.key("accessibilityElement").string("combine");
    if (!element.modifiers.empty()) {
        w.key("modifiers").beginArray();
        for (const Modifier& modifier : element.modifiers) writeModifier(w, modifier);
        w.endArray();
    }
    if (!element.children.empty()) {
        w.key("children").beginArray();
        for (const Element& child : element.children) write(w, child);
        w.endArray();
    }
    w.endObject();
}

std::string toJSON(const Element& element) {
    Writer writer;
    write(writer, element);
    return std::string(writer.text());
}

}  // namespace tarnwell::ui
