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

std::optional<platform::Bundle> languageBundle(const platform::Bundle& bundle, std::string_view language) {
    return platform::Bundle::open(bundle.path() / (std::string(language) + ".lproj"));
}

platform::Bundle chosenBundle(const platform::Bundle& bundle, std::string_view language) {
    if (std::optional<platform::Bundle> chosen = languageBundle(bundle, language)) return std::move(*chosen);
    if (std::optional<platform::Bundle> english = languageBundle(bundle, englishCode)) return std::move(*english);
    return bundle;
}

}  // namespace

CapturedOutputLocalization::CapturedOutputLocalization(std::string_view identifier, const platform::Bundle& bundle)
    : locale(effectiveLocale(identifier)),
      localeIdentifier(locale.identifier()),
      localizedBundle(chosenBundle(bundle, chosenLanguage(locale))),
      englishBundle(languageBundle(bundle, englishCode)) {}

CapturedOutputLocalization::ResolvedFormat CapturedOutputLocalization::resolvedFormat(
    const CapturedOutput& text) const {
    // A text that no table could hold: the chosen language's answer equals it only when the key is missing.
    const std::string probe = "\x1F" + std::string(text.key);
    const bool chosenHasKey = localizedBundle.localizedString(text.key, probe, capturedOutputsTable) != probe;
    const platform::Bundle& source = chosenHasKey || !englishBundle ? localizedBundle : *englishBundle;
    if (std::optional<platform::Bundle::FoundString> found = source.lookUp(text.key, capturedOutputsTable)) {
        return {std::move(found->value), std::move(found->table)};
    }
    return {std::string(text.defaultFormat), std::nullopt};
}

std::string CapturedOutputLocalization::localized(const CapturedOutput& text,
                                                  const std::vector<platform::FormatArgument>& arguments) const {
    return platform::formatted(resolvedFormat(text).format, arguments);
}

}  // namespace tarnwell
