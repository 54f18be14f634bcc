#include "host/html/text_style.hpp"

#include "host/html/css_values.hpp"
#include "host/html/html_escape.hpp"
#include "platform/overloaded.hpp"

#include <algorithm>

namespace tarnwell::host {

namespace {

using namespace ui;

std::string_view textAlign(TextAlignment a) {
    switch (a) {
    case TextAlignment::leading:
        return "start";
    case TextAlignment::center:
        return "center";
    case TextAlignment::trailing:
        return "end";
    }
    return "start";
}

std::string_view fontWeight(Font::Weight w) {
    switch (w) {
    case Font::Weight::regular:
        return "400";
    case Font::Weight::medium:
        return "500";
    case Font::Weight::semibold:
        return "600";
    case Font::Weight::bold:
        return "700";
    }
    return "400";
}

double fontSize(const Font& font) {
    return usable(font.size) ? std::max(font.size, 0.0) : 17;
}

}  // namespace

TextEnvironment applied(TextEnvironment environment, const Modifier& modifier) {
    std::visit(platform::Overloaded{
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
                   // Layout, effects, image and widget settings leave the environment as it is.
                   [](const Padding&) {},
                   [](const Frame&) {},
                   [](const FlexibleFrame&) {},
                   [](const RelativeFrame&) {},
                   [](const FixedSize&) {},
                   [](const Background&) {},
                   [](const Clipped&) {},
                   [](const Resizable&) {},
                   [](const ScaledToFill&) {},
                   [](const Grayscale&) {},
                   [](const Brightness&) {},
                   [](const Opacity&) {},
                   [](const GradientMask&) {},
                   [](const WidgetAccentable&) {},
                   [](const AccentedDesaturated&) {},
                   [](const WidgetURL&) {},
                   [](const ActivityBackgroundTint&) {},
                   [](const ActivitySystemActionForeground&) {},
                   [](const ContainerBackground&) {},
               },
               modifier);
    return environment;
}

std::string fontStyle(const TextEnvironment& environment) {
    const Font& font = environment.font;
    // The condensed face is bold by itself; every other name falls back to the system font.
    const bool condensed = font.name == "DINCondensed-Bold";
    std::string style =
        condensed ? "font-family:var(--condensed-font);font-weight:700;"
                  : "font-family:var(--system-font);font-weight:" + std::string(fontWeight(font.weight)) + ";";
    style += "font-size:" + px(fontSize(font)) + ";";
    if (usable(environment.tracking) && environment.tracking != 0) {
        style += "letter-spacing:" + px(environment.tracking) + ";";
    }
    // Line spacing adds to the font's own line height; a line is never lower than the font's size.
    const double lineSpacing = usable(environment.lineSpacing) ? environment.lineSpacing : 0;
    style += "line-height:max(1em," +
             (lineSpacing == 0 ? std::string("1.2em") : "calc(1.2em + " + px(lineSpacing) + ")") + ");";
    if (environment.monospacedDigit) style += "font-variant-numeric:tabular-nums;";
    if (environment.alignment != TextAlignment::leading) {
        style += "text-align:" + std::string(textAlign(environment.alignment)) + ";";
    }
    if (environment.foreground) style += "color:" + cssColour(*environment.foreground) + ";";
    return style;
}

Box styledText(std::string classes, std::string_view content, const TextEnvironment& environment,
               TextWrapping wrapping) {
    Box box;
    box.classes = std::move(classes);
    box.style = fontStyle(environment);
    const int lines = std::max(environment.lineLimit.value_or(0), 0);
    if (wrapping == TextWrapping::never) box.classes += " keeps-width";
    if (wrapping == TextWrapping::never || lines == 1) {
        box.style += "white-space:pre;overflow:hidden;text-overflow:ellipsis;";
    } else if (lines > 1) {
        box.style += "white-space:pre-wrap;display:-webkit-box;-webkit-box-orient:vertical;-webkit-line-clamp:" +
                     std::to_string(lines) + ";overflow:hidden;";
    } else {
        box.style += "white-space:pre-wrap;";
    }
    if (lines >= 1) box.attributes += attribute("data-line-limit", std::to_string(lines));
    const double factor = environment.minimumScaleFactor;
    const bool shrinks = usable(factor) && factor > 0 && factor < 1;
    if (shrinks) {
        if (lines < 1) box.style += "overflow:hidden;";
        box.attributes += attribute("data-min-scale", cssNumber(factor));
        // The size the page's layout pass shrinks from, kept for those who check its result.
        box.attributes += attribute("data-font-size", cssNumber(fontSize(environment.font)));
    }
    if (environment.locale) box.attributes += attribute("lang", *environment.locale);
    box.truncates = wrapping == TextWrapping::betweenWords || lines >= 1 || shrinks;
    box.inner = escapeHTML(content);
    return box;
}

}  // namespace tarnwell::host
