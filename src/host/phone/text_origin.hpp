#pragma once

// Which strings key a shown text was made from: each key's text in the language shown, its
// placeholders standing for any value, matched against the whole text.

#include "platform/environment.hpp"

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwell::host {

class TextOrigins {
public:
    // The Live Activity's texts in the display locale and the main table's in the phone's locale,
    // both from the environment's bundle. A text with fewer than two characters of its own beside
    // its placeholders ("%@ %@") would match any name, and is left out.
    TextOrigins(const platform::Environment& environment, std::string_view displayLocale);

    // The key of the first text that matches `shown` whole; none for a text from elsewhere (a name
    // from the state, a timer).
    std::optional<std::string> keyOf(std::string_view shown) const;

private:
    std::vector<std::pair<std::string, std::regex>> patterns_;
};

}  // namespace tarnwell::host
