#pragma once

#include "activity/workout_activity_widget.hpp"
#include "host/present/activity_presentation.hpp"
#include "host/present/today_request.hpp"
#include "platform/widget_family.hpp"

#include <variant>
#include <vector>

namespace tarnwell::host {

// The Live Activity in a context, in the presentations asked for (`all`, or any of the others).
struct ActivityRequest {
    ActivityContext context;
    std::vector<ActivityPresentation> presentations{ActivityPresentation::all};
};

// What the widget host asks the Today widget for, and the families each entry is drawn in; a
// snapshot is a preview for the widget gallery when `preview`.
struct TodayWidgetRequest {
    TodayRequest request = TodayRequest::placeholder;
    bool preview = false;
    std::vector<platform::WidgetFamily> families{platform::WidgetFamily::systemMedium};
};

// What a command or a page asks to see.
using PresentationRequest = std::variant<ActivityRequest, TodayWidgetRequest>;

}  // namespace tarnwell::host
