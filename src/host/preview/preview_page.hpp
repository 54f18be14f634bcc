#pragma once

// The preview page: sections of labelled rows of device frames, with the stylesheet, the fonts and
// the page script, and on the served gallery the control that sets the moment shown.

#include "host/preview/preview_fonts.hpp"
#include "platform/date.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarnwell::host {

// A "Download PNG" link: what it shows, the picture's address and the file name it suggests.
struct PictureLink {
    std::string label;
    std::string address;
    std::string fileName;
};

// One row: what it shows (a state file, a timeline entry's date) and its device frames
// (device_frames.hpp), or why it shows none.
struct PreviewItem {
    std::string label;
    std::vector<std::string> frames;
    std::optional<std::string> error;
    std::vector<PictureLink> pictures = {};
};

struct PreviewSection {
    std::string title;
    std::string note;
    std::vector<PreviewItem> items;
    std::vector<PictureLink> pictures = {};
};

// The served gallery's control: the moment and the stale flag it asked for, as the query gave them.
struct PreviewControl {
    std::string now;
    bool stale = false;
};

// How the page carries its stylesheet and script: inside it, for a file that stands alone, or as
// resources of the preview server, so that the served page holds no script of its own and a
// Content-Security-Policy can allow scripts by origin only.
enum class AssetSource { embedded, served };

struct PreviewPage {
    std::string title;
    // The moment the page shows; its timers run on from it.
    platform::Date now;
    std::string nowLabel;
    std::optional<PreviewControl> control;
    FontSource fonts = FontSource::served;
    AssetSource assets = AssetSource::embedded;
    std::vector<PreviewSection> sections;
};

std::string previewPageHTML(const PreviewPage& page);

}  // namespace tarnwell::host
