#pragma once

// Presentations laid out by the preview's own layout pass in headless Chromium, all in one page,
// and how each of their texts came out: what `fit` reports.

#include "host/io/host_result.hpp"
#include "platform/date.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarnwell::host {

// Device frames (device_frames.hpp) laid out together under one name.
struct FitGroup {
    std::string name;
    std::vector<std::string> frames;
    // The moment they show, when it is not the page's.
    std::optional<platform::Date> now;
};

// One text as the layout pass left it.
struct FitText {
    // The group and the frame's presentation ("lock-screen", "compact-island", "small-widget"), and
    // the island's region that holds it ("leading"), if any.
    std::string group;
    std::string presentation;
    std::optional<std::string> region;
    std::string text;
    // "fits", "shrunk", "truncated", "wrapped" or "clipped".
    std::string outcome;
    double scale = 1;
    int lines = 1;
    // Points it lacks, when truncated or clipped.
    std::optional<double> shortBy;
};

// The page that lays the groups out at `now`, with the report of its texts in it.
std::string fitPageHTML(const std::vector<FitGroup>& groups, platform::Date now);

// Every text of the groups, in page order; an error when Chromium cannot lay them out.
HostResult<std::vector<FitText>> layOutForFit(const std::vector<FitGroup>& groups, platform::Date now);

}  // namespace tarnwell::host
