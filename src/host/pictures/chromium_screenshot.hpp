#pragma once

// Headless Chromium as a camera: it opens one page from a private folder and saves a screenshot
// of its window. The program is run directly with an argument vector, never through a shell.

#include "host/io/host_result.hpp"

#include <chrono>
#include <filesystem>
#include <string>

namespace tarnwell::host {

// The Chromium to run: the program that TARNWELL_CHROMIUM names, else Debian's /usr/bin/chromium.
std::filesystem::path chromiumProgram();

struct ScreenshotRequest {
    std::filesystem::path chromium;
    // A private folder that holds the page; Chromium's profile, its log and the screenshot go there.
    std::filesystem::path folder;
    std::filesystem::path page;
    // The window, in CSS pixels, and device pixels per CSS pixel.
    int width = 0;
    int height = 0;
    int scale = 2;
    std::chrono::milliseconds timeout{60000};
};

// The screenshot as PNG bytes; or, when Chromium is missing, fails, writes no picture or runs past
// the timeout (it and its children are then killed), a one-line message with the end of its log.
HostResult<std::string> takeScreenshot(const ScreenshotRequest& request);

// The page's document as its script left it once it had loaded and laid out, serialised as HTML;
// errors as for a screenshot. (`scale` is not used.)
HostResult<std::string> takeDocument(const ScreenshotRequest& request);

}  // namespace tarnwell::host
