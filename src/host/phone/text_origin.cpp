#include "host/phone/text_origin.hpp"

#include "platform/file_read.hpp"
#include "platform/localized_string.hpp"
#include "text/captured_output_localization.hpp"
#include "text/captured_outputs.hpp"
#include "text/strings_document.hpp"

#include <cctype>

namespace tarnwell::host {

namespace {

// The length of a placeholder at the start of `text` ("%lld", "%2$@", "%%"), or 0.
std::size_t placeholderAt(std::string_view text) {
    if (text.size() < 2 || text[0] != '%') return 0;
    if (text[1] == '%') return 2;
    std::size_t at = 1;
    while (at < text.size() && std::string_view("0123456789$.-+ #'hlqLzjt").find(text[at]) != std::string_view::npos)
        ++at;
    return at < text.size() && (text[at] == '@' || std::isalpha(static_cast<unsigned char>(text[at])) != 0) ? at + 1
                                                                                                            : 0;
}

// The format as a pattern over a whole text, or none when it holds too little of its own.
std::optional<std::regex> patternOf(std::string_view format) {
    constexpr std::string_view special = "\\^$.|?*+()[]{}";
    std::string pattern;
    std::size_t own = 0;
    for (std::size_t at = 0; at < format.size();) {
        const std::size_t placeholder = placeholderAt(format.substr(at));
        if (placeholder == 2 && format[at + 1] == '%') {
            pattern += '%';
            ++own;
        } else if (placeholder > 0) {
            pattern += "(.+?)";
        } else {
            const char c = format[at];
            if (special.find(c) != std::string_view::npos) pattern += '\\';
            pattern += c;
            if (c != ' ') ++own;
        }
        at += placeholder > 0 ? placeholder : 1;
    }
    if (own < 2) return std::nullopt;
    return std::regex(pattern, std::regex::ECMAScript | std::regex::optimize);
}

}  // namespace

TextOrigins::TextOrigins(const platform::Environment& environment, std::string_view displayLocale) {
    const platform::Bundle bundle = platform::Bundle::main(environment.mainBundlePath);
    const CapturedOutputLocalization localization(displayLocale, bundle);
    for (const CapturedOutput& text : allCapturedOutputs) {
        if (std::optional<std::regex> pattern = patternOf(localization.resolvedFormat(text).format)) {
            patterns_.emplace_back(std::string(text.key), std::move(*pattern));
        }
    }
    // The main table's keys, from its English text; each in the phone's language.
    const std::optional<std::string> english =
        platform::readWholeFile(environment.mainBundlePath / "en.lproj" / "Localizable.strings");
    const std::optional<StringsDocument> document = english ? parseStringsDocument(*english) : std::nullopt;
    if (!document) return;
    for (const StringsDocument::Entry& entry : document->entries) {
        if (std::optional<std::regex> pattern = patternOf(platform::localizedString(environment, entry.key))) {
            patterns_.emplace_back(entry.key, std::move(*pattern));
        }
    }
}

std::optional<std::string> TextOrigins::keyOf(std::string_view shown) const {
    for (const auto& [key, pattern] : patterns_) {
        if (std::regex_match(shown.begin(), shown.end(), pattern)) return key;
    }
    return std::nullopt;
}

}  // namespace tarnwell::host
