#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::platform {

// A locale named by an identifier in ICU or BCP 47 form ("de_CH", "de-DE", "de"), held in ICU's
// canonical form. Any text makes a locale: one that names no language still serves for formatting
// with the root locale's conventions.
class Locale {
public:
    explicit Locale(std::string_view identifier);

    // The canonical identifier: "de_CH" for "de-ch"; empty for the root locale.
    const std::string& identifier() const { return identifier_; }
    // The language subtag in canonical form ("de" for "de_CH"); none when the identifier has none.
    const std::optional<std::string>& languageCode() const { return languageCode_; }
    // The decimal separator of the locale's number symbols ("," for de_DE, "." for de_CH and en).
    const std::string& decimalSeparator() const { return decimalSeparator_; }

    friend bool operator==(const Locale&, const Locale&) = default;

private:
    std::string identifier_;
    std::optional<std::string> languageCode_;
    std::string decimalSeparator_;
};

}  // namespace tarnwell::platform
