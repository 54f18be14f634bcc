#include "host/phone/pseudo_language.hpp"

#include "platform/file_read.hpp"
#include "support/files.hpp"
#include "text/strings_document.hpp"
#include "text/strings_exchange.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarnwell::host {
namespace {

const std::filesystem::path shippedBundle = testing::sourcePath("src/text/resources");

TEST(PseudoLanguage, IsNamedByItsTwoIdentifiersOnly) {
    EXPECT_EQ(pseudoLanguage("en-XA"), PseudoLanguage::accented);
    EXPECT_EQ(pseudoLanguage("en_XA"), PseudoLanguage::accented);
    EXPECT_EQ(pseudoLanguage("en-XL"), PseudoLanguage::doubled);
    for (const std::string_view other : {"en", "en-GB", "de-XA", "en-XAB", "en-xa", "", "XA"}) {
        EXPECT_EQ(pseudoLanguage(other), std::nullopt) << other;
    }
}

TEST(PseudoLanguage, AccentsLengthensAndBracketsKeepingPlaceholders) {
    struct Case {
        std::string_view english;
        PseudoLanguage language;
        std::string_view pseudo;
    };
    const Case cases[] = {
        {"Rest in progress", PseudoLanguage::accented, "[Ŕéšţ îñ þŕöĝŕéšš one two]"},
        {"Set %lld of %lld", PseudoLanguage::accented, "[Šéţ %lld öƒ %lld one two]"},
        {"%2$@ · 100%%", PseudoLanguage::accented, "[%2$@ · 100%% one]"},
        {"Rest", PseudoLanguage::doubled, "Rest one"},
        {"Next: %@", PseudoLanguage::doubled, "Next: %@ one two"},
        {"", PseudoLanguage::accented, ""},
    };
    for (const Case& each : cases) EXPECT_EQ(pseudoText(each.english, each.language), each.pseudo) << each.english;
}

// Every text of the shipped English tables, in both pseudo-languages: the same placeholders, and
// at least 40 % (accented) or twice (doubled) as long.
TEST(PseudoLanguage, EveryShippedTextKeepsItsArgumentsAndGrows) {
    for (const std::string_view table : translatedTables) {
        const std::optional<std::string> text = platform::readWholeFile(shippedBundle / "en.lproj" / table);
        ASSERT_TRUE(text) << table;
        const std::optional<StringsDocument> document = parseStringsDocument(*text);
        ASSERT_TRUE(document) << table;
        for (const StringsDocument::Entry& entry : document->entries) {
            for (const auto& [language, growth] :
                 {std::pair(PseudoLanguage::accented, 1.4), std::pair(PseudoLanguage::doubled, 2.0)}) {
                const std::string pseudo = pseudoText(entry.value, language);
                EXPECT_EQ(placeholderMismatch(entry.value, pseudo), std::nullopt) << entry.key << ": " << pseudo;
                EXPECT_GE(static_cast<double>(pseudo.size()), growth * static_cast<double>(entry.value.size()) - 4)
                    << entry.key << ": " << pseudo;
                if (language == PseudoLanguage::accented) {
                    EXPECT_EQ(pseudo.front(), '[') << entry.key;
                    EXPECT_EQ(pseudo.back(), ']') << entry.key;
                }
            }
        }
    }
}

TEST(PseudoLanguage, ItsBundleHoldsThePseudoTablesWhereTheViewsFindEnglish) {
    const HostResult<PseudoBundle> bundle = makePseudoBundle(shippedBundle, PseudoLanguage::accented);
    ASSERT_TRUE(bundle) << bundle.error().message;
    const std::optional<std::string> english = platform::readWholeFile(bundle->path() / "en.lproj/Localizable.strings");
    ASSERT_TRUE(english);
    EXPECT_NE(english->find("[Ŕéšţ"), std::string::npos) << *english;
    // The other languages as they are, and the shipped tables untouched.
    EXPECT_EQ(platform::readWholeFile(bundle->path() / "de.lproj/Localizable.strings"),
              platform::readWholeFile(shippedBundle / "de.lproj/Localizable.strings"));
    EXPECT_EQ(platform::readWholeFile(shippedBundle / "en.lproj/Localizable.strings")->find("[Ŕéšţ"),
              std::string::npos);
    const std::filesystem::path made = bundle->path();
    {
        const HostResult<PseudoBundle> gone = makePseudoBundle(shippedBundle, PseudoLanguage::doubled);
        ASSERT_TRUE(gone);
    }
    EXPECT_FALSE(makePseudoBundle(testing::sourcePath("nonexistent-bundle"), PseudoLanguage::accented));
    EXPECT_TRUE(std::filesystem::exists(made));
}

}  // namespace
}  // namespace tarnwell::host
