#pragma once

// The gallery's "Download PNG" links: addresses of "GET /picture.png" (picture_response.hpp) for a
// state file's presentations and for the Today widget's families, at the moment the page shows.

#include "host/page/preview_page.hpp"
#include "platform/date.hpp"

#include <string>
#include <vector>

namespace tarnwell::host {

// All of a state file's presentations, then each alone (the compact island with both sides);
// `stateName` is the file's name as the page shows it. `controls` are further query parameters
// ("locale=de&accent=pink"), the page's, which the pictures show too.
std::vector<PictureLink> activityPictureLinks(const std::string& stateName, platform::Date now, bool stale,
                                              const std::string& controls = {});

// The Today widget's timeline in each family.
std::vector<PictureLink> todayPictureLinks(platform::Date now, const std::string& controls = {});

// The file name a picture of a state file's presentation, or of the Today widget, is saved as.
std::string activityPictureFileName(const std::string& stateName, const std::string& presentation);
std::string todayPictureFileName(const std::string& request, const std::string& family);

// A download's file name made of letters, digits, ".", "-" and "_" only, so that it needs no
// quoting in a Content-Disposition field and names no folder.
std::string pictureFileName(const std::string& name);

}  // namespace tarnwell::host
