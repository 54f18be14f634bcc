#include "host/preview/activity_preview.hpp"

#include "host/html/device_frames.hpp"
#include "model/activity_codec.hpp"
#include "platform/file_read.hpp"

#include <filesystem>

namespace tarnwell::host {

std::vector<std::string> activityFrames(const ActivityContext& context, const std::string& presentation,
                                        const platform::Environment& environment, const HTMLRenderOptions& options) {
    const TarnwellWorkoutActivityWidget widget;
    const auto shows = [&](std::string_view name) { return presentation.empty() || presentation == name; };
    std::vector<std::string> frames;
    if (shows("lock-screen")) frames.push_back(lockScreenFrame(widget.lockScreen(context, environment), options));
    if (presentation == "lock-screen") return frames;
    const DynamicIslandDescription island = widget.dynamicIsland(context, environment);
    const IslandSettings settings{island.widgetURL, island.keylineTint};
    if (shows("expanded")) {
        frames.push_back(expandedIslandFrame(island.leading.content, island.trailing.content, island.bottom.content,
                                             settings, options));
    }
    // The phone shows both compact presentations together, either side of the sensor.
    if (shows("compact-leading") || shows("compact-trailing")) {
        frames.push_back(compactIslandFrame(shows("compact-leading") ? island.compactLeading : ui::Element{},
                                            shows("compact-trailing") ? island.compactTrailing : ui::Element{},
                                            settings, options));
    }
    if (shows("minimal")) frames.push_back(minimalIslandFrame(island.minimal, settings, options));
    return frames;
}

PreviewItem activityPreviewItem(const std::string& stateFile, bool stale, const platform::Environment& environment,
                                const HTMLRenderOptions& options) {
    PreviewItem item;
    item.label = std::filesystem::path(stateFile).filename().string();
    const std::optional<std::string> json = platform::readWholeFile(stateFile);
    if (!json) {
        item.error = item.label + ": cannot read";
        return item;
    }
    auto state = decode<WorkoutActivityState>(*json);
    if (!state) {
        item.error = item.label + ": " + state.error().description();
        return item;
    }
    const ActivityContext context{NativeWorkoutActivityAttributes::from(state.value()), state.value(), stale};
    item.frames = activityFrames(context, "", environment, options);
    return item;
}

}  // namespace tarnwell::host
