#pragma once

// The one way from a request to the views: the extension started through its entry as the phone
// starts it, its widget asked for the presentations the request names, and their element trees
// handed on. The JSON printers, the pages, the pictures and the fit report all take them from here.

#include "host/present/presentation_request.hpp"
#include "host/present/presentations.hpp"
#include "platform/environment.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace tarnwell::host {

// Where the element trees go, as they are made: the Live Activity's at once, the Today widget's one
// entry at a time, so that a long timeline is never held whole.
struct PresentationSink {
    std::function<void(ActivityViews&&)> activity = [](ActivityViews&&) {};
    std::function<void(TodayEntryViews&&)> todayEntry = [](TodayEntryViews&&) {};
};

void present(const PresentationRequest& request, const platform::Environment& environment,
             const PresentationSink& sink);

// Everything `present` hands on, held whole, for a page that shows it all at once.
struct Presentations {
    std::optional<ActivityViews> activity;
    std::vector<TodayEntryViews> todayEntries;
};
Presentations presented(const PresentationRequest& request, const platform::Environment& environment);

}  // namespace tarnwell::host
