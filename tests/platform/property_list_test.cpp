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

}  // namespace
}  // namespace tarnwell::platform
