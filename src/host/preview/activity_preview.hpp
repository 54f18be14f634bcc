#pragma once

#include "activity/workout_activity_widget.hpp"
#include "host/html/html_renderer.hpp"
#include "host/phone/activity_presentation.hpp"
#include "host/preview/preview_page.hpp"
#include "platform/environment.hpp"

#include <string>
#include <vector>

namespace tarnwell::host {

// The Live Activity's presentations for the context as device frames, all or one.
std::vector<std::string> activityFrames(const ActivityContext& context, ActivityPresentation presentation,
                                        const platform::Environment& environment, const HTMLRenderOptions& options);

// A state file as a gallery row, read afresh: every presentation for attributes made from the
// state, or why there is none.
PreviewItem activityPreviewItem(const std::string& stateFile, bool stale, const platform::Environment& environment,
                                const HTMLRenderOptions& options);

}  // namespace tarnwell::host
