#include "platform/json/writer.hpp"

#include "platform/json/reader.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tarnwell::platform::json {
namespace {

TEST(JsonWriter, WritesCompactJSONInTheGivenKeyOrder) {
    Writer w;
    w.beginObject().key("b").integer(-3).key("a").beginArray().boolean(true).null().endArray();
    w.key("c").beginObject().endObject().key("d").string("x").endObject();
    EXPECT_EQ(w.text(), R"({"b":-3,"a":[true,null],"c":{},"d":"x"})");
    EXPECT_EQ(std::move(w).result(), R"({"b":-3,"a":[true,null],"c":{},"d":"x"})");
}

TEST(JsonWriter, EscapesWhatJSONRequiresAndKeepsTheRest) {
    Writer w;
    w.string("\"\\/\n\t\x01\x1f é ×");
    EXPECT_EQ(w.text(), "\"\\\"\\\\/\\n\\t\\u0001\\u001f é ×\"");
}

// Plain runs are copied several bytes at a time, so each byte that needs care is tried at every
// offset across those words and blocks.
TEST(JsonWriter, EveryByteThatNeedsCareReadsBackAtAnyPosition) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\"", "\""},
        {"\\", "\\"},
        {"\x01", "\x01"},
        {"\x1f", "\x1f"},
        {"\x7f", "\x7f"},
        {" ", " "},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xE2\x80\x94", "\xE2\x80\x94"},
        {"\xFF", "\xEF\xBF\xBD"},
        {"\xC3", "\xEF\xBF\xBD"},
    };
    // Texts shorter than a block are looked at whole, longer ones in blocks and words.
    for (const std::size_t length : {0u, 1u, 7u, 14u, 15u, 40u}) {
        for (const auto& [special, expected] : cases) {
            for (std::size_t position = 0; position <= length; ++position) {
                const std::string text =
                    std::string(position, 'a') + std::string(special) + std::string(length - position, 'b');
                const std::string readBack =
                    std::string(position, 'a') + std::string(expected) + std::string(length - position, 'b');
                Writer w;
                w.beginObject().key("x").string(text).key(text).integer(1).endObject();
                const auto read = decodeDocument<std::string>(
                    w.text(), [&](ObjectReader& r) { return r.integer(readBack) == 1 ? r.text("x") : std::string(); });
                ASSERT_TRUE(read) << w.text();
                EXPECT_EQ(read.value(), readBack) << position << " of " << length;
            }
        }
    }
}

TEST(JsonWriter, ReplacesInvalidUTF8SoTheOutputStaysJSON) {
    Writer w;
    w.string(
        "a\xFF"
        "b\xC3");
    EXPECT_EQ(w.text(),
              "\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\"");
}

TEST(JsonWriter, WritesTheShortestNumberThatReadsBack) {
    const std::pair<double, std::string_view> cases[] = {
        {760001290.5, "760001290.5"},
        {760000000, "760000000"},
        {62.5, "62.5"},
        {0.1, "0.1"},
        {-0.0, "-0.0"},
        {0.0, "0"},
        {1.0, "1"},
        {7.0, "7"},
        {9.0, "9"},
        {10.0, "10"},
        {-7.0, "-7"},
        {0.2, "0.2"},
        {-1.0 / 255, "-0.00392156862745098"},
        {5e-324, "5e-324"},
        {1e40, "1e+40"},
        {1e-7, "1e-07"},
        {123456789012345678.0, "123456789012345680"},
        {1.5e300, "1.5e+300"},
        {-42.0, "-42"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1000000000000000"},
        {1e16, "10000000000000000"},
        {-1e15, "-1000000000000000"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(numberText(value), expected);
}

TEST(JsonWriter, WholeNumbersBeyondSixtyFourBitsGetAnExponentAndReadBack) {
    const std::pair<double, std::string_view> cases[] = {
        {1844674407370955161600.0, "1.8446744073709552e+21"},
        {0x1p64, "1.8446744073709552e+19"},
        {-0x1p63, "-9.223372036854776e+18"},
        {1e19, "1e+19"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(numberText(value), expected);
        const std::string document = R"({"x":)" + numberText(value) + "}";
        const auto read = decodeDocument<double>(document, [](ObjectReader& r) { return r.number("x"); });
        ASSERT_TRUE(read) << document;
        EXPECT_EQ(read.value(), value) << document;
    }
}

// Fractions of at most three decimals and colour components in 255ths take a shorter road than
// the general conversion; they must give its text exactly.
TEST(JsonWriter, ShortFractionsGiveTheGeneralConversionsText) {
    const auto general = [](double value) {
        char buffer[64];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    };
    std::vector<double> values;
    for (int k = 0; k <= 255; ++k) values.push_back(k / 255.0);
    for (std::int64_t t = -20000; t <= 20000; ++t) values.push_back(static_cast<double>(t) / 1000);
    for (const double base : {760001290.0, 0x1p42, 0x1p42 - 1, 0x1p41, 1e12, 999.0, 9.0, 0.0}) {
        for (int t = -1500; t <= 1500; ++t) {
            values.push_back(base + t / 1000.0);
            values.push_back(std::nextafter(base + t / 1000.0, 0.0));
        }
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        values.push_back(static_cast<double>(random() % 10000000000000ULL) / 1000);
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 80)));
    }
    for (const double value : values) {
        for (const double signed_ : {value, -value}) {
            if (std::trunc(signed_) == signed_ || signed_ == 0) continue;
            ASSERT_EQ(numberText(signed_), general(signed_)) << std::hexfloat << signed_;
        }
    }
}

TEST(JsonWriter, NonFiniteNumbersFailTheOutput) {
    for (const double value :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        Writer w;
        w.beginObject().key("x").number(value).endObject();
        EXPECT_TRUE(w.failed());
        EXPECT_FALSE(std::move(w).result());
    }
}

// Writes a document of many members whose texts put every kind of byte at every offset of the
// writer's words, chunks and escape pieces.
void writeLongDocument(Writer& w) {
    const std::string_view specials[] = {"\"",  "\\", "\x01", "\n", "\xC3\xA9", "\xE2\x80\x94", "\xF0\x9F\x8F\x8B",
                                         "\xFF"};
    w.beginObject().key("members").beginArray();
    std::string text;
    for (int i = 0; i < 20000; ++i) {
        if (text.size() > 200) text.clear();
        text += std::string(static_cast<std::size_t>(i % 11), 'a');
        text += specials[static_cast<std::size_t>(i) % std::size(specials)];
        w.beginObject().key("n").integer(i).key("x").number(i / 7.0).key(text.substr(text.size() / 2)).string(text);
        w.key("fixed").string("plain").endObject();
    }
    w.endArray().key("long").string(std::string(200000, 'z') + "\xC3\xA9" + std::string(5000, '"')).endObject();
}

TEST(JsonWriter, AStreamGetsInChunksExactlyWhatMemoryHolds) {
    Writer memory;
    writeLongDocument(memory);
    std::ostringstream stream;
    Writer chunked(stream);
    writeLongDocument(chunked);
    EXPECT_LT(chunked.text().size(), memory.text().size()) << "earlier chunks are already sent";
    EXPECT_TRUE(chunked.flush());
    EXPECT_TRUE(chunked.text().empty());
    EXPECT_EQ(stream.str(), memory.text());
    EXPECT_GT(memory.text().size(), 4 * 64 * 1024u);
    EXPECT_TRUE(decodeDocument<bool>(memory.text(), [](ObjectReader& r) { return r.text("long").size() == 205002; }));
}

TEST(JsonWriter, LiteralsAndTextsAtRunTimeGiveTheSameJSON) {
    Writer literals;
    literals.beginObject()
        .key("plain")
        .string("text")
        .key("a\"b")
        .string("\t\xC3\xA9\x7F")
        .key("n\0ul")
        .string("x")
        .endObject();
    Writer texts;
    texts.beginObject().key(std::string("plain")).string(std::string_view("text"));
    texts.key(std::string("a\"b")).string(std::string("\t\xC3\xA9\x7F")).key(std::string("n")).string(std::string("x"));
    texts.endObject();
    EXPECT_EQ(literals.text(), texts.text());
    EXPECT_EQ(literals.text(), "{\"plain\":\"text\",\"a\\\"b\":\"\\t\xC3\xA9\x7F\",\"n\":\"x\"}");
    Writer members;
    members.beginObject().member("plain", "text").member("a\"b", "\t\xC3\xA9\x7F").member("n\0ul", "x").endObject();
    EXPECT_EQ(members.text(), literals.text());
    static_assert(Literal("kind").plain());
    static_assert(!Literal("caf\xC3\xA9").plain() && !Literal("a\\b").plain() && !Literal("tab\t").plain());
    // A member table's keys, known as views: looked at as a literal is, and a view keeps its NUL.
    static_assert(Literal::of("kind").plain());
    static_assert(!Literal::of("a\"b").plain() && !Literal::of(std::string_view("n\0ul", 4)).plain());
    Writer views;
    views.beginObject().key(Literal::of("plain")).string("text").key(Literal::of("a\"b")).string("\t\xC3\xA9\x7F");
    views.key(Literal::of("n")).string("x").endObject();
    EXPECT_EQ(views.text(), literals.text());
}

TEST(JsonWriter, TheTextCanBeReadAndTheWritingGoOn) {
    Writer w;
    w.beginArray().string("a");
    EXPECT_EQ(w.text(), R"(["a")");
    w.string(std::string(5000, 'b')).endArray();
    EXPECT_EQ(w.text(), R"(["a",")" + std::string(5000, 'b') + R"("])");
}

// Text whose escapes take six times its room, in pieces and across the end of the room held.
TEST(JsonWriter, TextThatGrowsAsItIsEscapedIsWrittenWhole) {
    for (const std::size_t length : {1u, 7u, 8u, 9u, 1000u, 4095u, 4096u, 4097u, 30000u}) {
        const std::string controls(length, '\x01');
        std::string expected = "\"";
        for (std::size_t i = 0; i < length; ++i) expected += "\\u0001";
        expected += '"';
        for (const std::size_t hint : {0u, 1024u, 1u << 20}) {
            Writer w(hint);
            w.string(controls);
            EXPECT_EQ(w.text(), expected) << length << " bytes, hint " << hint;
        }
    }
}

TEST(JsonWriter, AClearedWriterWritesANewDocumentAsAFreshOneDoes) {
    Writer reused(16);
    reused.beginArray().number(std::nan("")).string(std::string(3000, 'x')).endArray();
    ASSERT_TRUE(reused.failed());
    reused.clear();
    reused.beginObject().key("a").integer(1).endObject();
    Writer fresh;
    fresh.beginObject().key("a").integer(1).endObject();
    EXPECT_FALSE(reused.failed());
    EXPECT_EQ(reused.text(), fresh.text());
    EXPECT_EQ(std::move(reused).result(), std::optional<std::string>(R"({"a":1})"));
}

}  // namespace
}  // namespace tarnwell::platform::json
