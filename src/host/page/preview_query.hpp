#pragma once

// The gallery's controls as its address carries them in query parameters, from the values that the
// HTTP layer decoded. The address is the whole view: opening it again shows the same.

#include "host/preview/transport/preview_response.hpp"
#include "platform/date.hpp"
#include "platform/result.hpp"
#include "platform/widget_family.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tarnwell::host {

struct GalleryControls {
    // "now": the moment shown, as given; none for the clock's (or the preview's fixed moment).
    std::optional<std::string> now;
    // "stale": the widget host considers the published states out of date.
    bool stale = false;
    // "displayLocale": the display locale every state is shown in, in place of its own.
    std::optional<std::string> displayLocale;
    // "locale": the phone's locale.
    std::optional<std::string> locale;
    // "accent": "green", "pink", "gold", "blue", or "none" for no accent file; none for the
    // container's own.
    std::optional<std::string> accent;
    // "attributes": "foreign" shows each state under another activity's attributes; "own" (the
    // default) under attributes made from it.
    bool foreignAttributes = false;
    // "mode": "accented" renders the Today widget as a tinted home screen does; "full" (the
    // default) in its own colours.
    bool accentedWidgets = false;
    // "family": the Today widget's family; none for both.
    std::optional<platform::WidgetFamily> family;
    // "state" and "presentation": the selected state file (by name) and presentation.
    std::optional<std::string> state;
    std::optional<std::string> presentation;
};

// The controls of a query, or the message that tells what is wrong with it. Empty values count as
// absent, as an empty field of the page's form sends them; unknown parameters are left alone.
platform::Result<GalleryControls, std::string> galleryControls(const QueryParameters& query);

// The controls again as a query string ("now=...&stale=1"), the same for the same view: the key a
// rendered page is kept under.
std::string galleryQueryText(const GalleryControls& controls);

// "now": the moment asked for (seconds since 2001 or ISO 8601 with a zone), none for the clock
// when the parameter is absent or empty; or the message that tells a malformed one.
platform::Result<std::optional<platform::Date>, std::string> previewNow(const std::optional<std::string>& value);

// A flag such as "stale": "1", "true" and "on" set it; anything else, absent included, does not.
bool previewFlag(std::string_view value);

}  // namespace tarnwell::host
