// Any element tree rendered as HTML: the markup is well formed, whatever the texts, names, URLs,
// payloads and numbers in the tree, and every text of the tree is in it, escaped.

#include "fuzz_check.hpp"
#include "host/html/html_escape.hpp"
#include "host/html/html_renderer.hpp"
#include "platform/text/unicode_text.hpp"
#include "platform/ui/elements.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace tarnwell;

namespace {

constexpr int deepest = 6;

double anyDouble(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    return input.ConsumeFloatingPointInRange(-400.0, 400.0);
}

std::string anyText(FuzzedDataProvider& input) {
    return input.ConsumeRandomLengthString(40);
}

ui::Colour anyColour(FuzzedDataProvider& input) {
    return {anyDouble(input), anyDouble(input), anyDouble(input), anyDouble(input)};
}

template <class E>
E anyCase(FuzzedDataProvider& input, int count) {
    return static_cast<E>(input.ConsumeIntegralInRange(0, count - 1));
}

// The texts, labels, payloads and URLs put in the tree, each to be found escaped in the markup.
struct Built {
    std::vector<std::string> texts;
};

ui::Element anyElement(FuzzedDataProvider& input, int depth, Built& built);

ui::Elements anyChildren(FuzzedDataProvider& input, int depth, Built& built) {
    ui::Elements children;
    const int count = depth < deepest ? input.ConsumeIntegralInRange(0, 4) : 0;
    for (int i = 0; i < count; ++i) children.push_back(anyElement(input, depth + 1, built));
    return children;
}

ui::Element anyLabel(FuzzedDataProvider& input, int depth, Built& built) {
    return depth < deepest ? anyElement(input, depth + 1, built) : ui::empty();
}

ui::Modifier anyModifier(FuzzedDataProvider& input, int depth, Built& built) {
    switch (input.ConsumeIntegralInRange(0, 17)) {
    case 0:
        return ui::padding(anyCase<ui::Edge>(input, 16), anyDouble(input));
    case 1:
        return ui::frame(anyDouble(input), anyDouble(input), anyCase<ui::Alignment>(input, 9));
    case 2:
        return ui::relativeFrame(anyDouble(input), anyDouble(input), anyCase<ui::Alignment>(input, 9));
    case 3:
        return ui::font(input.ConsumeBool() ? ui::Font::named(anyText(input), anyDouble(input))
                                            : ui::Font::system(anyDouble(input), anyCase<ui::Font::Weight>(input, 4)));
    case 4:
        return ui::foreground(anyColour(input));
    case 5:
        return ui::tint(anyColour(input));
    case 6:
        return ui::lineLimit(input.ConsumeIntegral<int>());
    case 7:
        return ui::minimumScaleFactor(anyDouble(input));
    case 8:
        return ui::tracking(anyDouble(input));
    case 9:
        return ui::background(depth < deepest ? anyElement(input, depth + 1, built) : ui::empty());
    case 10:
        return ui::opacity(anyDouble(input));
    case 11:
        return ui::brightness(anyDouble(input));
    case 12:
        return ui::grayscale(anyDouble(input));
    case 13:
        return ui::gradientMask({{anyColour(input), anyDouble(input)}, {anyColour(input), anyDouble(input)}},
                                {anyDouble(input), anyDouble(input)}, {anyDouble(input), anyDouble(input)});
    case 14:
        return ui::environmentLocale(anyText(input));
    case 15:
        return ui::widgetURL(anyText(input));
    case 16:
        return ui::multilineTextAlignment(anyCase<ui::TextAlignment>(input, 3));
    default:
        return ui::clipped();
    }
}

ui::Element anyElement(FuzzedDataProvider& input, int depth, Built& built) {
    ui::Element element;
    switch (input.ConsumeIntegralInRange(0, 13)) {
    case 0:
        element =
            ui::vstack(anyCase<ui::HorizontalAlignment>(input, 3), anyDouble(input), anyChildren(input, depth, built));
        break;
    case 1:
        element =
            ui::hstack(anyCase<ui::VerticalAlignment>(input, 5), anyDouble(input), anyChildren(input, depth, built));
        break;
    case 2:
        element = ui::zstack(anyCase<ui::Alignment>(input, 9), anyChildren(input, depth, built));
        break;
    case 3:
        element = ui::sizeReader(anyChildren(input, depth, built));
        break;
    case 4:
        element = ui::spacer(anyDouble(input));
        break;
    case 5:
        element = ui::timerText(platform::Date{anyDouble(input)}, platform::Date{anyDouble(input)},
                                {.countsDown = input.ConsumeBool(), .showsHours = input.ConsumeBool()});
        break;
    case 6:
        element = ui::timerProgress(platform::Date{anyDouble(input)}, platform::Date{anyDouble(input)},
                                    {.countsDown = input.ConsumeBool()});
        break;
    case 7:
        element = ui::symbolImage(anyText(input)) | ui::resizable();
        break;
    case 8:
        element = ui::bundleImage(anyText(input)) | ui::scaledToFill();
        break;
    case 9:
        element = ui::filledShape(anyCase<ui::Shape::Kind>(input, 4), anyColour(input), anyDouble(input));
        break;
    case 10: {
        std::string type = anyText(input);
        std::string payload = anyText(input);
        built.texts.push_back(payload);
        element = ui::button(std::move(type), std::move(payload), anyLabel(input, depth, built));
        break;
    }
    case 11: {
        std::string url = anyText(input);
        built.texts.push_back(url);
        element = ui::link(std::move(url), anyLabel(input, depth, built));
        break;
    }
    case 12:
        element = ui::empty();
        break;
    default: {
        std::string text = anyText(input);
        built.texts.push_back(text);
        element = ui::text(std::move(text));
        break;
    }
    }
    // An empty element draws nothing, not even its background, and has nothing for assistive
    // technology to read: what its modifiers and label hold is not looked for.
    Built unseen;
    Built& shown = std::holds_alternative<ui::Empty>(element.content) ? unseen : built;
    for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count) {
        element |= anyModifier(input, depth, shown);
    }
    if (input.ConsumeBool()) {
        std::string label = anyText(input);
        shown.texts.push_back(label);
        element |= ui::accessibilityLabel(std::move(label));
    }
    return element;
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':';
}

// A character reference at `at`: "&name;", "&#digits;" or "&#xhex;".
bool isReference(std::string_view html, std::size_t at) {
    std::size_t end = at + 1;
    if (end < html.size() && html[end] == '#') {
        ++end;
        if (end < html.size() && html[end] == 'x') ++end;
    }
    const std::size_t start = end;
    while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) ++end;
    return end > start && end < html.size() && html[end] == ';';
}

bool isVoid(std::string_view name) {
    for (const std::string_view element : {"img", "br", "hr", "input", "meta", "link", "wbr", "source"}) {
        if (name == element) return true;
    }
    return false;
}

// Whether the markup is well formed: every tag closed in order (void and self-closed ones aside),
// every attribute value in double quotes, and no markup character left bare in text or values.
bool isWellFormed(std::string_view html) {
    std::vector<std::string_view> open;
    std::size_t at = 0;
    while (at < html.size()) {
        const char c = html[at];
        if (c == '&') {
            if (!isReference(html, at)) return false;
            ++at;
            continue;
        }
        if (c == '>' || c == '"') return false;
        if (c != '<') {
            ++at;
            continue;
        }
        ++at;
        const bool closing = at < html.size() && html[at] == '/';
        if (closing) ++at;
        const std::size_t nameStart = at;
        while (at < html.size() && isNameCharacter(html[at])) ++at;
        if (at == nameStart) return false;
        const std::string_view name = html.substr(nameStart, at - nameStart);
        bool selfClosed = false;
        while (true) {
            while (at < html.size() && html[at] == ' ') ++at;
            if (at >= html.size()) return false;
            if (html[at] == '>') break;
            if (html.substr(at, 2) == "/>") {
                selfClosed = true;
                ++at;
                break;
            }
            if (closing) return false;
            const std::size_t attributeStart = at;
            while (at < html.size() && isNameCharacter(html[at])) ++at;
            if (at == attributeStart) return false;
            if (at < html.size() && html[at] == '=') {
                if (++at >= html.size() || html[at] != '"') return false;
                for (++at; at < html.size() && html[at] != '"'; ++at) {
                    if (html[at] == '<' || html[at] == '>' || (html[at] == '&' && !isReference(html, at))) return false;
                }
                if (at >= html.size()) return false;
                ++at;
            }
        }
        ++at;
        if (closing) {
            if (open.empty() || open.back() != name) return false;
            open.pop_back();
        } else if (!selfClosed && !isVoid(name)) {
            open.push_back(name);
        }
    }
    return open.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    host::HTMLRenderOptions options;
    options.now = platform::Date{anyDouble(input)};
    const bool images = input.ConsumeBool();
    if (images) options.imageAddress = [](std::string_view name) { return "/bundle/" + std::string(name) + ".png"; };
    const std::string message = anyText(input);
    if (input.ConsumeBool()) options.intentMessage = [&message](const ui::Button&) { return std::optional(message); };
    const auto alignment = anyCase<ui::Alignment>(input, 9);
    Built built;
    const ui::Element tree = anyElement(input, 0, built);

    const std::string html = host::renderHTML(tree, options, alignment);
    fuzz::require(platform::isValidUTF8(html), "the markup is UTF-8");
    fuzz::require(isWellFormed(html), "the markup is well formed");
    for (const std::string& text : built.texts) {
        fuzz::require(html.find(host::escapeHTML(text)) != std::string::npos,
                      "every text of the tree is in it, escaped");
    }
    return 0;
}
