#pragma once

#include "activity/workout_activity_widget.hpp"
#include "host/html/html_renderer.hpp"
#include "host/io/host_result.hpp"
#include "host/present/activity_presentation.hpp"
#include "host/present/presentations.hpp"
#include "host/preview/preview_page.hpp"
#include "platform/environment.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarnwell::host {

// The Live Activity's presentations for the context as device frames, all or one: the lock screen,
// the expanded island, the compact island and the minimal island.
std::vector<std::string> activityFrames(const ActivityContext& context, ActivityPresentation presentation,
                                        const platform::Environment& environment, const HTMLRenderOptions& options);
// Those of several presentations, in the order of the list above; the compact frame holds the
// sides shown, either or both.
std::vector<std::string> activityFrames(const ActivityContext& context, const std::vector<ActivityPresentation>& shown,
                                        const platform::Environment& environment, const HTMLRenderOptions& options);
// The frames of the presentations a request asked for (present.hpp).
std::vector<std::string> activityFrames(const ActivityViews& views, const HTMLRenderOptions& options);

// How the gallery shows each state besides the environment.
struct ActivityShown {
    // The widget host considers the state out of date.
    bool stale = false;
    // The display locale in place of the state's own.
    std::optional<std::string> displayLocale;
    // Another activity's attributes in place of those made from the state.
    bool foreignAttributes = false;
};

// `context` with the display locale and the attributes that `shown` asks for.
void applyShown(ActivityContext& context, const ActivityShown& shown);

// A state file's context as the gallery shows it: read afresh, with `shown` applied; an error names
// the file by its name, never its folder.
HostResult<ActivityContext> shownActivityContext(const std::string& stateFile, const ActivityShown& shown);

// A context as a gallery row labelled `label`, drawn as it is: every presentation, or why there is
// none.
PreviewItem activityPreviewItem(const std::string& label, const HostResult<ActivityContext>& context,
                                const platform::Environment& environment, const HTMLRenderOptions& options);

}  // namespace tarnwell::host
