#include "platform/locale.hpp"

#include <gtest/gtest.h>

namespace tarnwell::platform {
namespace {

TEST(Locale, FollowsICUsIdentifiersAndNumberSymbols) {
    struct Case {
        std::string_view given;
        std::string identifier;
        std::optional<std::string> language;
        std::string decimalSeparator;
    };
    const Case cases[] = {
        {"de", "de", "de", ","},
        {"de-DE", "de_DE", "de", ","},
        {"de_de", "de_DE", "de", ","},
        {"DE", "de", "de", ","},
        // Swiss German writes numbers with a point in ICU's locale data.
        {"de_CH", "de_CH", "de", "."},
        {"en_GB", "en_GB", "en", "."},
        {"fr_FR", "fr_FR", "fr", ","},
        {"es", "es", "es", ","},
        {"es_MX", "es_MX", "es", "."},
        {"zh-Hant-TW", "zh_Hant_TW", "zh", "."},
        {"en-US-u-ca-buddhist", "en_US@calendar=buddhist", "en", "."},
        {"", "", std::nullopt, "."},
        {"und", "", std::nullopt, "."},
        {"_DE", "_DE", std::nullopt, "."},
        {std::string_view("de\0CH", 5), "", std::nullopt, "."},
    };
    // The second pass answers from what the first one resolved.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            const Locale locale(c.given);
            EXPECT_EQ(locale.identifier(), c.identifier) << c.given;
            EXPECT_EQ(locale.languageCode(), c.language) << c.given;
            EXPECT_EQ(locale.decimalSeparator(), c.decimalSeparator) << c.given;
        }
    }
}

TEST(Locale, ResolvesAsManyIdentifiersAsItIsGiven) {
    for (int i = 0; i < 1000; ++i) {
        const Locale locale("fr_CA@x=" + std::to_string(i));
        ASSERT_EQ(locale.languageCode(), "fr") << i;
        ASSERT_EQ(locale.decimalSeparator(), ",") << i;
    }
    EXPECT_EQ(Locale("de_CH").decimalSeparator(), ".");
}

TEST(Locale, AnyTextMakesALocale) {
    const std::string longIdentifier = "de_CH@" + std::string(300, 'x') + "=" + std::string(300, 'y');
    for (const std::string& text : {std::string("!!!"), std::string("\xFF\xFE"), longIdentifier,
                                    std::string(1000, '_'), std::string("en-")}) {
        const Locale locale(text);
        EXPECT_FALSE(locale.decimalSeparator().empty()) << text;
    }
}

}  // namespace
}  // namespace tarnwell::platform
