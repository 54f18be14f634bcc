#include "host/page/preview_query.hpp"

#include "host/phone/time_argument.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace tarnwell::host {

namespace {

constexpr std::array accents{"green", "pink", "gold", "blue", "none"};
constexpr std::array presentations{"lock-screen",    "expanded-island", "compact-island",
                                   "minimal-island", "small-widget",    "medium-widget"};

template <std::size_t N>
bool oneOf(std::string_view value, const std::array<const char*, N>& names) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value == name; });
}

// A locale identifier as people write them ("de", "de_DE", "sr-Latn-RS", "en_GB@calendar=iso8601"):
// ICU takes any text, so the preview bounds what it passes on.
bool isLocaleIdentifier(std::string_view value) {
    if (value.empty() || value.size() > 64 || std::isalpha(static_cast<unsigned char>(value.front())) == 0) {
        return false;
    }
    return std::all_of(value.begin(), value.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '@' || c == '=' ||
               c == ';';
    });
}

void appendParameter(std::string& text, std::string_view name, std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    if (!text.empty()) text += '&';
    text += name;
    text += '=';
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            text += c;
        } else {
            text += '%';
            text += hex[byte >> 4];
            text += hex[byte & 0xF];
        }
    }
}

}  // namespace

platform::Result<GalleryControls, std::string> galleryControls(const QueryParameters& query) {
    GalleryControls controls;
    for (const auto& [name, value] : query) {
        if (value.empty()) continue;
        if (name == "now") {
            platform::Result<std::optional<platform::Date>, std::string> moment = previewNow(value);
            if (!moment) return std::move(moment).error();
            controls.now = value;
        } else if (name == "stale") {
            controls.stale = previewFlag(value);
        } else if (name == "displayLocale" || name == "locale") {
            if (!isLocaleIdentifier(value)) {
                return name + ": not a locale identifier, such as de, fr_FR or es-419\n";
            }
            (name == "locale" ? controls.locale : controls.displayLocale) = value;
        } else if (name == "accent") {
            if (!oneOf(value, accents)) return "accent: one of green, pink, gold, blue or none\n";
            controls.accent = value;
        } else if (name == "attributes") {
            if (value != "own" && value != "foreign") return "attributes: own or foreign\n";
            controls.foreignAttributes = value == "foreign";
        } else if (name == "mode") {
            if (value != "full" && value != "accented") return "mode: full or accented\n";
            controls.accentedWidgets = value == "accented";
        } else if (name == "family") {
            if (value != "small" && value != "medium") return "family: small or medium\n";
            controls.family =
                value == "small" ? platform::WidgetFamily::systemSmall : platform::WidgetFamily::systemMedium;
        } else if (name == "state") {
            controls.state = value;
        } else if (name == "presentation") {
            if (!oneOf(value, presentations)) {
                return "presentation: one of lock-screen, expanded-island, compact-island, minimal-island, "
                       "small-widget or medium-widget\n";
            }
            controls.presentation = value;
        }
    }
    return controls;
}

std::string galleryQueryText(const GalleryControls& controls) {
    std::string text;
    if (controls.now) appendParameter(text, "now", *controls.now);
    if (controls.stale) appendParameter(text, "stale", "1");
    if (controls.displayLocale) appendParameter(text, "displayLocale", *controls.displayLocale);
    if (controls.locale) appendParameter(text, "locale", *controls.locale);
    if (controls.accent) appendParameter(text, "accent", *controls.accent);
    if (controls.foreignAttributes) appendParameter(text, "attributes", "foreign");
    if (controls.accentedWidgets) appendParameter(text, "mode", "accented");
    if (controls.family) {
        appendParameter(text, "family", controls.family == platform::WidgetFamily::systemSmall ? "small" : "medium");
    }
    if (controls.state) appendParameter(text, "state", *controls.state);
    if (controls.presentation) appendParameter(text, "presentation", *controls.presentation);
    return text;
}

platform::Result<std::optional<platform::Date>, std::string> previewNow(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::optional<platform::Date>();
    const std::optional<platform::Date> asked = parseTimeArgument(*value);
    if (!asked) return "now: not a time: seconds since 2001 or ISO 8601 with a zone, such as 2025-01-31T07:27:30Z\n";
    return asked;
}

bool previewFlag(std::string_view value) {
    return value == "1" || value == "true" || value == "on";
}

}  // namespace tarnwell::host
