#include "host/preview/activity_preview.hpp"

#include "host/html/device_frames.hpp"
#include "host/phone/activity_context_input.hpp"
#include "host/present/present.hpp"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace tarnwell::host {

void applyShown(ActivityContext& context, const ActivityShown& shown) {
    if (shown.displayLocale) context.state.displayLocaleIdentifier = *shown.displayLocale;
    // Another owner's activity: the state does not belong to it.
    if (shown.foreignAttributes) context.attributes.ownerID = "another-" + context.attributes.ownerID;
}

HostResult<ActivityContext> shownActivityContext(const std::string& stateFile, const ActivityShown& shown) {
    // The gallery's files are files: "-" is not standard input here.
    std::istringstream noInput;
    HostResult<ActivityContext> context = readActivityContext(stateFile, std::nullopt, shown.stale, noInput);
    if (!context) {
        const std::string label = std::filesystem::path(stateFile).filename().string();
        const std::string& message = context.error().message;
        return HostError{label + (message.starts_with(stateFile) ? message.substr(stateFile.size()) : ": " + message),
                         exitNoResult};
    }
    applyShown(*context, shown);
    return context;
}

PreviewItem activityPreviewItem(const std::string& label, const HostResult<ActivityContext>& context,
                                const platform::Environment& environment, const HTMLRenderOptions& options) {
    PreviewItem item;
    item.label = label;
    if (!context) {
        item.error = context.error().message;
        return item;
    }
    item.frames = activityFrames(*context, ActivityPresentation::all, environment, options);
    const WorkoutActivityState& state = context->state;
    const std::optional<double> restEnd = state.rest && state.rest->deadline.isFinite()
                                              ? std::optional(state.rest->deadline.secondsSinceReferenceDate)
                                              : std::nullopt;
    if (state.startedAt.isFinite()) {
        const double from = state.startedAt.secondsSinceReferenceDate;
        const double to =
            std::max(restEnd.value_or(from), std::max(from, environment.now.secondsSinceReferenceDate)) + 60;
        // A range of more than a day is a state's own mistake, not a workout to scrub through.
        if (to - from <= 86400) item.scrub = PreviewItem::Scrub{from, to, restEnd};
    }
    return item;
}

}  // namespace tarnwell::host
