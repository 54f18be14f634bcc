#include "host/cli/activity_json.hpp"

#include "activity/workout_activity_widget.hpp"
#include "host/cli/commands.hpp"
#include "host/phone/extension_runtime.hpp"
#include "host/phone/host_environment.hpp"
#include "host/phone/record_input.hpp"
#include "model/activity_codec.hpp"
#include "platform/ui/element_json.hpp"

#include <ostream>

namespace tarnwell::host {

namespace {

void writeRegion(platform::json::Writer& writer, std::string_view name, const DynamicIslandExpandedRegion& region) {
    writer.key(name);
    ui::write(writer, region.content);
}

// The island's presentations that `presentation` asks for (all when empty), then the settings they share.
void writeIsland(platform::json::Writer& writer, const DynamicIslandDescription& island,
                 const std::string& presentation) {
    const bool all = presentation.empty();
    writer.beginObject();
    if (all || presentation == "expanded") {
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
        std::string_view option;
        std::string_view member;
        const ui::Element& element;
    } presentations[] = {
        {"compact-leading", "compactLeading", island.compactLeading},
        {"compact-trailing", "compactTrailing", island.compactTrailing},
        {"minimal", "minimal", island.minimal},
    };
    for (const auto& [option, member, element] : presentations) {
        if (!all && presentation != option) continue;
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

void writeActivity(platform::json::Writer& writer, const TarnwellWorkoutActivityWidget& widget,
                   const ActivityContext& context, const platform::Environment& environment,
                   const std::string& presentation) {
    writer.beginObject();
    if (presentation.empty() || presentation == "lock-screen") {
        writer.key("lockScreen");
        ui::write(writer, widget.lockScreen(context, environment));
    }
    if (presentation != "lock-screen") {
        writer.key("dynamicIsland");
        writeIsland(writer, widget.dynamicIsland(context, environment), presentation);
    }
    writer.endObject();
}

int activity(const HostOptions& options, const std::string& stateFile, const std::optional<std::string>& attributesFile,
             bool stale, const std::string& presentation, Streams streams) {
    const std::optional<WorkoutActivityState> state = readRecord<WorkoutActivityState>(stateFile, streams);
    if (!state) return exitNoResult;
    std::optional<NativeWorkoutActivityAttributes> attributes = NativeWorkoutActivityAttributes::from(*state);
    if (attributesFile) attributes = readRecord<NativeWorkoutActivityAttributes>(*attributesFile, streams);
    if (!attributes) return exitNoResult;
    const std::optional<platform::Environment> environment = makeEnvironment(options, streams);
    if (!environment) return exitUsage;

    const ActivityContext context{*attributes, *state, stale};
    return serveWith<TarnwellWorkoutActivityWidget>([&](const TarnwellWorkoutActivityWidget& widget) {
        platform::json::Writer writer;
        writeActivity(writer, widget, context, *environment, presentation);
        if (writer.failed()) {
            streams.err << "activity: the state holds a date that JSON cannot write\n";
            return exitNoResult;
        }
        streams.out << writer.text() << '\n';
        return exitSuccess;
    });
}

}  // namespace tarnwell::host
