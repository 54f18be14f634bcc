#include "platform/property_list.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

namespace tarnwell::platform {
namespace {

std::string plist(std::string_view body) {
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>)") + std::string(body) + "</dict></plist>\n";
}

TEST(PropertyList, ReadsTheTypeOfEachValueAndTheTextOfStrings) {
    testing::TemporaryFolder folder;
    const auto file = folder.write("Info.plist", plist(R"(
        <key>s</key><string>group.a &amp; b</string>
        <key>i</key><integer>7</integer>
        <key>r</key><real>1.5</real>
        <key>b</key><true/>
        <key>d</key><date>2026-01-05T00:00:00Z</date>
        <key>a</key><array><string>x</string></array>
        <key>dict</key><dict/>)"));
    using Type = PropertyListValue::Type;
    EXPECT_EQ(propertyListValue(file, "s"), (PropertyListValue{Type::string, "group.a & b"}));
    const std::pair<std::string_view, Type> types[] = {{"i", Type::integer}, {"r", Type::real}, {"b", Type::boolean},
                                                       {"d", Type::date},    {"a", Type::array}, {"dict", Type::dictionary}};
    for (const auto& [key, type] : types) {
        const auto value = propertyListValue(file, key);
        ASSERT_TRUE(value) << key;
        EXPECT_EQ(value->type, type) << key;
    }
    EXPECT_FALSE(propertyListValue(file, "missing"));
}

TEST(PropertyList, DamagedOrMissingFilesHaveNoValues) {
    testing::TemporaryFolder folder;
    for (const std::string_view content : {std::string_view(""), std::string_view("<plist><dict><key>s</key>"),
                                           std::string_view("not a plist at all"),
                                           std::string_view("<plist version=\"1.0\"><array/></plist>")}) {
        EXPECT_FALSE(propertyListValue(folder.write("Info.plist", content), "s")) << content;
    }
    EXPECT_FALSE(propertyListValue(folder.path() / "missing.plist", "s"));
}

TEST(PropertyList, ReadsBytesAlreadyInMemoryTheSameWay) {
    using Type = PropertyListValue::Type;
    EXPECT_EQ(propertyListValueInBytes(plist("<key>s</key><string>x</string>"), "s"), (PropertyListValue{Type::string, "x"}));
    EXPECT_EQ(propertyListValueInBytes(plist("<key>i</key><integer>7</integer>"), "i"), (PropertyListValue{Type::integer, ""}));
    EXPECT_FALSE(propertyListValueInBytes("", "s"));
    EXPECT_FALSE(propertyListValueInBytes("<plist><dict><key>s</key>", "s"));
}

TEST(PropertyList, ABinaryStringWithANulInsideIsReadWhole) {
    // bplist00 of {"s": "é\0b"}, the string in UTF-16.
    const std::string binary(
        "bplist00\xD1\x01\x02\x51s\x63\x00\xE9\x00\x00\x00" "b\x08\x0B\x0D\x00\x00\x00\x00\x00\x00\x01"
        "\x01\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x14",
        55);
    EXPECT_EQ(propertyListValueInBytes(binary, "s"),
              (PropertyListValue{PropertyListValue::Type::string, std::string("\xC3\xA9\0b", 4)}));
}

}  // namespace
}  // namespace tarnwell::platform
