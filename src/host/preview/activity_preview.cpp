#include "host/preview/activity_preview.hpp"

#include "host/html/device_frames.hpp"
#include "host/phone/activity_context_input.hpp"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace tarnwell::host {

std::vector<std::string> activityFrames(const ActivityContext& context, ActivityPresentation presentation,
                                        const platform::Environment& environment, const HTMLRenderOptions& options) {
    return activityFrames(context, std::vector{presentation}, environment, options);
}

std::vector<std::string> activityFrames(const ActivityContext& context, const std::vector<ActivityPresentation>& shown,
                                        const platform::Environment& environment, const HTMLRenderOptions& options) {
    const TarnwellWorkoutActivityWidget widget;
    const auto shows = [&](ActivityPresentation presentation) {
        return std::ranges::any_of(shown, [presentation](ActivityPresentation one) {
            return one == ActivityPresentation::all || one == presentation;
        });
    };
    std::vector<std::string> frames;
    if (shows(ActivityPresentation::lockScreen)) {
        frames.push_back(lockScreenFrame(widget.lockScreen(context, environment), options));
    }
    if (!shows(ActivityPresentation::expanded) && !shows(ActivityPresentation::compactLeading) &&
        !shows(ActivityPresentation::compactTrailing) && !shows(ActivityPresentation::minimal)) {
        return frames;
    }
    const DynamicIslandDescription island = widget.dynamicIsland(context, environment);
    const IslandSettings settings{island.widgetURL, island.keylineTint};
    if (shows(ActivityPresentation::expanded)) {
        frames.push_back(expandedIslandFrame(island.leading.content, island.trailing.content, island.bottom.content,
                                             settings, options));
    }
    // The phone shows both compact presentations together, either side of the sensor.
    if (shows(ActivityPresentation::compactLeading) || shows(ActivityPresentation::compactTrailing)) {
        frames.push_back(compactIslandFrame(
            shows(ActivityPresentation::compactLeading) ? island.compactLeading : ui::Element{},
            shows(ActivityPresentation::compactTrailing) ? island.compactTrailing : ui::Element{}, settings, options));
    }
    if (shows(ActivityPresentation::minimal)) frames.push_back(minimalIslandFrame(island.minimal, settings, options));
    return frames;
}

PreviewItem activityPreviewItem(const std::string& stateFile, bool stale, const platform::Environment& environment,
                                const HTMLRenderOptions& options) {
    PreviewItem item;
    item.label = std::filesystem::path(stateFile).filename().string();
    // The gallery's files are files: "-" is not standard input here.
    std::istringstream noInput;
    const HostResult<ActivityContext> context = readActivityContext(stateFile, std::nullopt, stale, noInput);
    if (!context) {
        // The error names the file as given; the page shows its name only.
        const std::string& message = context.error().message;
        item.error = item.label + (message.starts_with(stateFile) ? message.substr(stateFile.size()) : ": " + message);
        return item;
    }
    item.frames = activityFrames(*context, ActivityPresentation::all, environment, options);
    return item;
}

}  // namespace tarnwell::host
