/*
 * Writes an activity's presentations as nested JSON. writeActivity opens the outer object and
 * chooses between lock screen and island, writeIsland narrows the island to the presentation asked
 * for, and writeRegion writes one expanded region. They share one writer, so each key must be
 * followed by exactly one value and each object closed in turn.
 */
#include "host/cli/activity_json.hpp"

#include "platform/ui/element_json.hpp"

namespace tarnwell::host {

namespace {

void writeRegion(platform::json::Writer& writer, std::string_view name, const DynamicIslandExpandedRegion& region) {
    writer.key(name);
    ui::write(writer, region.content);
}

// Writes one object whose members depend on `presentation`: `minimal`, for example, gives
// "minimal", "widgetURL" and "keylineTint", while `all` adds the expanded regions and both compact
// forms.
void writeIsland(platform::json::Writer& writer, const DynamicIslandDescription& island,
                 ActivityPresentation presentation) {
    const bool all = presentation == ActivityPresentation::all;
    writer.beginObject();
    if (all || presentation == ActivityPresentation::expanded) {
        writer.key("expanded").beginObject();
        writeRegion(writer, "leading", island.leading);
        writeRegion(writer, "trailing", island.trailing);
        writeRegion(writer, "bottom", island.bottom);
        writer.key("priorities").beginObject();
        writer.key("leading").number(island.leading.priority);
        writer.key("trailing").number(island.trailing.priority);
        writer.key("bottom").number(island.bottom.priority);
        // Closes "priorities" first, then "expanded".
        writer.endObject().endObject();
    }
    // Pairs each small presentation with its JSON member, so the loop below can apply one test to
    // all three.
    const struct {
        ActivityPresentation presentation;
        std::string_view member;
        const ui::Element& element;
    } presentations[] = {
        {ActivityPresentation::compactLeading, "compactLeading", island.compactLeading},
        {ActivityPresentation::compactTrailing, "compactTrailing", island.compactTrailing},
        {ActivityPresentation::minimal, "minimal", island.minimal},
    };
    for (const auto& [shown, member, element] : presentations) {
        if (!all && presentation != shown) continue;
        writer.key(member);
        ui::write(writer, element);
    }
    // Written for every island presentation. A missing URL becomes null, so the member is there
    // either way.
    writer.key("widgetURL");
    island.widgetURL ? writer.string(*island.widgetURL) : writer.null();
    writer.key("keylineTint");
    ui::write(writer, island.keylineTint);
    writer.endObject();
}

}  // namespace

void writeActivity(platform::json::Writer& writer, const TarnwellWorkoutActivityWidget& widget,
                   const ActivityContext& context, const platform::Environment& environment,
                   ActivityPresentation presentation) {
    writer.beginObject();
    if (presentation == ActivityPresentation::all || presentation == ActivityPresentation::lockScreen) {
        writer.key("lockScreen");
        ui::write(writer, widget.lockScreen(context, environment));
    }
    // Anything but the lock screen is in the island, so `all` passes both tests and `expanded`
    // only this one. The widget is asked only for the parts that will be written.
    if (presentation != ActivityPresentation::lockScreen) {
        writer.key("dynamicIsland");
        writeIsland(writer, widget.dynamicIsland(context, environment), presentation);
    }
    writer.endObject();
}

}  // namespace tarnwell::host
