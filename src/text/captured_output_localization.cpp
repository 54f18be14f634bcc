#include "text/captured_output_localization.hpp"

#include <algorithm>

namespace tarnwell {

namespace {

constexpr std::string_view englishCode = "en";

bool isSupported(std::string_view language) {
    const auto& supported = CapturedOutputLocalization::supportedLanguageCodes;
    return std::find(supported.begin(), supported.end(), language) != supported.end();
}

// The identifier's own locale when its language has texts (or when it names no language: English
// texts, its own formatting); otherwise English for both.
platform::Locale effectiveLocale(std::string_view identifier) {
    if (identifier.size() > CapturedOutputLocalization::maximumIdentifierBytes) identifier = englishCode;
    platform::Locale named(identifier);
    const std::string code = named.languageCode().value_or(std::string(englishCode));
    return isSupported(code) ? named : platform::Locale(englishCode);
}

// The language whose texts the locale chose: its own, or English when it names none.
std::string chosenLanguage(const platform::Locale& locale) {
    return locale.languageCode().value_or(std::string(englishCode));
}

platform::Bundle chosenBundle(const platform::Bundle& bundle, std::string_view language) {
    if (std::optional<platform::Bundle> chosen = bundle.languageBundle(language)) return std::move(*chosen);
    if (std::optional<platform::Bundle> english = bundle.languageBundle(englishCode)) return std::move(*english);
    return bundle;
}

// The text's format in the chosen language's table, else in the English table.
std::optional<platform::Bundle::FoundString> tableFormat(const CapturedOutputLocalization& localization,
                                                         const CapturedOutput& text) {
    if (auto found = localization.localizedBundle.lookUp(text.key, capturedOutputsTable)) return found;
    if (localization.englishBundle) return localization.englishBundle->lookUp(text.key, capturedOutputsTable);
    return std::nullopt;
}

}  // namespace

CapturedOutputLocalization::CapturedOutputLocalization(std::string_view identifier, const platform::Bundle& bundle)
    : locale(effectiveLocale(identifier)),
      localeIdentifier(locale.identifier()),
      localizedBundle(chosenBundle(bundle, chosenLanguage(locale))),
      englishBundle(bundle.languageBundle(englishCode)) {}

CapturedOutputLocalization::ResolvedFormat CapturedOutputLocalization::resolvedFormat(
    const CapturedOutput& text) const {
    if (const auto found = tableFormat(*this, text))
        return {std::string(found->value), std::filesystem::path(found->table)};
    return {std::string(text.defaultFormat), std::nullopt};
}

std::string CapturedOutputLocalization::localized(const CapturedOutput& text,
                                                  const std::vector<platform::FormatArgument>& arguments) const {
    const std::optional<platform::Bundle::FoundString> found = tableFormat(*this, text);
    return platform::formatted(found ? found->value : text.defaultFormat, arguments);
}

}  // namespace tarnwell
