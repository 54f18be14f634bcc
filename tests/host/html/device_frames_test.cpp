#include "host/html/device_frames.hpp"
#include "platform/ui/elements.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tarnwell::host {
namespace {

using namespace ui;

bool has(const std::string& html, std::string_view fragment) {
    return html.find(fragment) != std::string::npos;
}

TEST(DeviceFrames, WidgetsTakeTheirFamilysSizeAndTheRootsSettings) {
    const Element view =
        text("Upper body") | containerBackground(Colour::grey255(34)) | widgetURL(R"(tarnwell://today?x="><script>)");
    const std::string medium = widgetFrame(platform::WidgetFamily::systemMedium, view, {});
    EXPECT_TRUE(has(medium, R"(data-presentation="medium-widget")"));
    EXPECT_TRUE(has(medium, "width:364px;height:170px;background:rgba(34,34,34,1);")) << medium;
    EXPECT_TRUE(has(medium, R"(data-url="tarnwell://today?x=&quot;&gt;&lt;script&gt;")")) << medium;
    EXPECT_FALSE(has(medium, "<script>"));
    EXPECT_TRUE(has(widgetFrame(platform::WidgetFamily::systemSmall, text("t"), {}), "width:170px;height:170px;"));
}

TEST(DeviceFrames, TheLockScreenAndTheIslandKeepToThePhonesLimits) {
    const std::string lockScreen = lockScreenFrame(text("t") | activityBackgroundTint(Colour::grey255(29, 0.92)), {});
    EXPECT_TRUE(has(lockScreen, "width:364px;max-height:160px;background:rgba(29,29,29,0.92);")) << lockScreen;
    EXPECT_TRUE(has(lockScreen, R"(data-max-height="160")"));

    const IslandSettings settings{"tarnwell://workout", Colour::rgb255(124, 209, 27)};
    const std::string expanded = expandedIslandFrame(text("lead"), text("trail"), text("bottom"), settings, {});
    EXPECT_TRUE(has(expanded, "width:371px;max-height:160px;box-shadow:0 0 0 1px rgba(124,209,27,1);")) << expanded;
    for (const std::string_view region :
         {R"(class="region leading")", R"(class="region trailing")", R"(class="region bottom")"}) {
        EXPECT_TRUE(has(expanded, region)) << region;
    }
    EXPECT_TRUE(has(compactIslandFrame(text("a"), text("b"), settings, {}), "height:37px;"));
    EXPECT_TRUE(has(minimalIslandFrame(text("m"), settings, {}), "width:37px;height:37px;"));
}

}  // namespace
}  // namespace tarnwell::host
