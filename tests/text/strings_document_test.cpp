/*
 * Checks that parsing a .strings table and writing it back are inverses, starting from text for
 * the shipped tables and from a document for one full of escapes. Parsing gives an empty optional
 * for input that is no table, so tests assert the result before they dereference it. Entries hold
 * comment, key and value in the order of the text.
 */
#include "text/strings_document.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

TEST(StringsDocument, WritesEveryShippedTableBackByteForByte) {
    std::size_t tables = 0;
    for (const std::string language : {"en", "de", "es", "fr"}) {
        for (const auto& path : testing::filesIn("src/text/resources/" + language + ".lproj", ".strings")) {
            const std::string text = testing::readFile(path);
            const std::optional<StringsDocument> document = parseStringsDocument(text);
            ASSERT_TRUE(document) << path;
            EXPECT_TRUE(document->header) << path;
            EXPECT_EQ(stringsDocumentText(*document), text) << path;
            ++tables;
        }
    }
    // Fails when the folders yield no files, which would let the loops pass without a check; a new
    // table raises the number.
    EXPECT_EQ(tables, 8u);
}

TEST(StringsDocument, KeepsCommentsKeysAndOrder) {
    const std::optional<StringsDocument> document = parseStringsDocument(
        "/* The file.\n   Second line. */\n\n/* Of b. */\n\"b\" = \"B\";\n\n\"a\" = \"A\";\n// Of c.\nc = \"C\";\n");
    ASSERT_TRUE(document);
    // The spaces that indent the comment's second line are dropped.
    EXPECT_EQ(document->header, "The file.\nSecond line.");
    const std::vector<StringsDocument::Entry> expected{
        {"Of b.", "b", "B"},
        {std::nullopt, "a", "A"},
        {"Of c.", "c", "C"},
    };
    EXPECT_EQ(document->entries, expected);
}

TEST(StringsDocument, EscapesWhatATableCannotHoldAsItIs) {
    // The byte 0x01 has no short escape like the newline and the tab, so it is written by its
    // number.
    const StringsDocument document{std::nullopt, {{std::nullopt, "say \"hi\"", "back\\slash\nnew line\ttab\x01"}}};
    const std::string text = stringsDocumentText(document);
    EXPECT_EQ(text, "\"say \\\"hi\\\"\" = \"back\\\\slash\\nnew line\\ttab\\U0001\";\n");
    EXPECT_EQ(parseStringsDocument(text), document);
}

TEST(StringsDocument, RefusesWhatIsNoTable) {
    // The first lacks its closing semicolon; the second holds the byte 0xff, which occurs nowhere
    // in UTF-8.
    EXPECT_FALSE(parseStringsDocument("\"a\" = \"b\""));
    EXPECT_FALSE(parseStringsDocument("\"a\" = \"\xff\";"));
}

}  // namespace
}  // namespace tarnwell
