#include "host/present/activity_json.hpp"

#include "platform/ui/element_json.hpp"

namespace tarnwell::host {

namespace {

void writeRegion(platform::json::Writer& writer, std::string_view name, const DynamicIslandExpandedRegion& region) {
    writer.key(name);
    ui::write(writer, region.content);
}

void writeIsland(platform::json::Writer& writer, const DynamicIslandDescription& island, const ActivityViews& views) {
    writer.beginObject();
    if (views.expanded) {
        writer.key("expanded").beginObject();
        writeRegion(writer, "leading", island.leading);
        writeRegion(writer, "trailing", island.trailing);
        writeRegion(writer, "bottom", island.bottom);
        writer.key("priorities").beginObject();
        writer.key("leading").number(island.leading.priority);
        writer.key("trailing").number(island.trailing.priority);
        writer.key("bottom").number(island.bottom.priority);
        writer.endObject().endObject();
    }
    const struct {
        bool asked;
        std::string_view member;
        const ui::Element& element;
    } presentations[] = {
        {views.compactLeading, "compactLeading", island.compactLeading},
        {views.compactTrailing, "compactTrailing", island.compactTrailing},
        {views.minimal, "minimal", island.minimal},
    };
    for (const auto& [asked, member, element] : presentations) {
        if (!asked) continue;
        writer.key(member);
        ui::write(writer, element);
    }
    writer.key("widgetURL");
    island.widgetURL ? writer.string(*island.widgetURL) : writer.null();
    writer.key("keylineTint");
    ui::write(writer, island.keylineTint);
    writer.endObject();
}

}  // namespace

void writeActivity(platform::json::Writer& writer, const ActivityViews& views) {
    writer.beginObject();
    if (views.lockScreen) {
        writer.key("lockScreen");
        ui::write(writer, *views.lockScreen);
    }
    if (views.dynamicIsland) {
        writer.key("dynamicIsland");
        writeIsland(writer, *views.dynamicIsland, views);
    }
    writer.endObject();
}

}  // namespace tarnwell::host
