#include "text/strings_exchange.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

TEST(StringsExchange, TranslationsMustTakeTheEnglishArguments) {
    struct Case {
        std::string_view english;
        std::string_view translation;
        std::optional<std::string> mismatch;
    };
    const Case cases[] = {
        {"Set %lld of %lld", "Satz %lld von %lld", std::nullopt},
        {"%@ %@ × %lld", "%3$lld × %1$@ %2$@", std::nullopt},
        {"Skip", "Überspringen", std::nullopt},
        {"100%% done", "100 %% fertig", std::nullopt},
        {"%@ %@ × %lld", "%lld × %@ %@",
         "placeholder 1 (%lld) takes argument 1 as a whole number (%lld), the English text as a text (%@)"},
        {"Set %lld of %lld", "Satz %lld", "the translation has 1 placeholders, the English text 2"},
        {"Then %@", "Dann %@ %@", "the translation has 2 placeholders, the English text 1"},
        {"Then %@", "Dann %2$@", "placeholder 1 (%2$@) takes argument 2, which the English text does not have"},
        {"%@ %@", "%1$@ %1$@", "the translation leaves out an argument of the English text"},
        {"Then %@", "Dann %s", "an unknown % sequence in the translation"},
        {"Then %@", "50% Pause", "an unknown % sequence in the translation"},
    };
    for (const Case& c : cases) EXPECT_EQ(placeholderMismatch(c.english, c.translation), c.mismatch) << c.translation;
}

TEST(StringsExchange, LanguageCodesNameOneFolder) {
    for (const std::string_view code : {"de", "pt-BR", "zh_Hant", "en"}) EXPECT_TRUE(isLanguageCode(code)) << code;
    const std::string_view refused[] = {"",   "../de", "de/fr",    ".",
                                        "..", "1de",   "de.lproj", std::string_view("d\0e", 3)};
    for (const std::string_view code : refused) {
        EXPECT_FALSE(isLanguageCode(code)) << code;
    }
}

std::vector<NamedStringsTable> englishTables() {
    return {{"CapturedOutputs.strings",
             {"The texts.",
              {{"Set counter.", "captured.set", "Set %lld of %lld"}, {std::nullopt, "captured.skip", "Skip"}}}},
            {"Localizable.strings", {std::nullopt, {{"Label", "Rest", "Rest"}}}}};
}

TEST(StringsExchange, ExportsEveryEnglishKeyWithTheLanguagesText) {
    const std::vector<NamedStringsTable> german{
        {"CapturedOutputs.strings",
         {"Die Texte.", {{"anders", "captured.skip", ""}, {std::nullopt, "captured.set", "Satz %lld von %lld"}}}}};
    const Translation translation = translationFor("de", englishTables(), german);
    const Translation expected{"en",
                               "de",
                               {{"CapturedOutputs.strings",
                                 "The texts.",
                                 {{"captured.set", "Set %lld of %lld", "Satz %lld von %lld", "Set counter."},
                                  {"captured.skip", "Skip", std::nullopt, std::nullopt}}},
                                {"Localizable.strings", std::nullopt, {{"Rest", "Rest", std::nullopt, "Label"}}}}};
    EXPECT_EQ(translation, expected);
}

TEST(StringsExchange, ImportsTablesInTheTranslationsOrderLeavingOutWhatIsUntranslated) {
    Translation translation = translationFor("de", englishTables(), {});
    translation.files[0].units[1].target = "Überspringen";
    translation.files[1].units[0].target = "Pause";
    const auto tables = tablesFrom(translation, englishTables());
    ASSERT_TRUE(tables) << tables.error().description();
    const std::vector<NamedStringsTable>& written = *tables;
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].file, "CapturedOutputs.strings");
    EXPECT_EQ(written[0].document, (StringsDocument{"The texts.", {{std::nullopt, "captured.skip", "Überspringen"}}}));
    EXPECT_EQ(written[1].document, (StringsDocument{std::nullopt, {{"Label", "Rest", "Pause"}}}));
}

TEST(StringsExchange, RefusesAnImportNamingTheKeyAtFault) {
    struct Case {
        std::string name;
        void (*change)(Translation&);
        std::string key;
        std::string reasonStart;
    };
    const Case cases[] = {
        {"swapped placeholder", [](Translation& t) { t.files[0].units[0].target = "Satz %@ von %lld"; }, "captured.set",
         "placeholder 1 (%@) takes argument 1 as a text"},
        {"missing placeholder", [](Translation& t) { t.files[0].units[0].target = "Satz %lld"; }, "captured.set",
         "the translation has 1 placeholders"},
        // The bundle's English decides, not a source edited in the file.
        {"edited source",
         [](Translation& t) {
             t.files[0].units[0].source = "Set %@";
             t.files[0].units[0].target = "Satz %@";
         },
         "captured.set", "the translation has 1 placeholders"},
        {"unknown key",
         [](Translation& t) {
             t.files[0].units.push_back({"captured.new", "New", "Neu", std::nullopt});
         },
         "captured.new", "not in the English table"},
        {"unknown table", [](Translation& t) { t.files[1].original = "../../evil.strings"; }, "",
         "../../evil.strings: not one of the translated tables"},
        {"comment end in a note", [](Translation& t) { t.files[0].units[1].note = "a */ b"; }, "captured.skip",
         "the note holds */"},
    };
    for (const Case& c : cases) {
        Translation translation = translationFor("de", englishTables(), englishTables());
        c.change(translation);
        const auto tables = tablesFrom(translation, englishTables());
        ASSERT_FALSE(tables) << c.name;
        const ImportRefusal& refusal = tables.error();
        EXPECT_EQ(refusal.key, c.key) << c.name;
        EXPECT_EQ(refusal.reason.substr(0, c.reasonStart.size()), c.reasonStart) << c.name << ": " << refusal.reason;
    }
}

}  // namespace
}  // namespace tarnwell
