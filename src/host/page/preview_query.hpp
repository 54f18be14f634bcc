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
#include <vector>

namespace tarnwell::host {

// A control whose values a page can show one state or Today entry with, side by side.
enum class VariedControl { displayLocale, locale, accent, stale, attributes, family };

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
    // "today": a Today entry by its anchor ("today-placeholder", "today-snapshot",
    // "today-gallery-snapshot", "today-N"), the one that "vary" shows.
    std::optional<std::string> today;
    // "vary": the control whose values the chosen state or Today entry is shown with, side by side.
    std::optional<VariedControl> vary;
};

// A value of a query that no control takes: the parameter, the value as given and why.
struct ControlFault {
    std::string field;
    std::string value;
    std::string reason;
};

// A query's controls as its form shows them: those it can take, and each value it cannot.
struct AskedControls {
    GalleryControls controls;
    std::vector<ControlFault> faults;
};

AskedControls askedControls(const QueryParameters& query);

// A choice the form offers for a control, and how the page names it.
struct ControlChoice {
    std::string_view value;
    std::string_view label;
};

// The display languages the form suggests: the bundle's and the two pseudo-languages.
const std::vector<ControlChoice>& languageChoices();

// The accents the page can show in place of the container's: the four colours, and "none" for no
// accent file.
const std::vector<ControlChoice>& accentChoices();

// "displayLocale", "locale", ...: the parameter that names the control.
std::string_view variedControlName(VariedControl control);

// The controls of a query, or the message that tells what is wrong with its first fault. Empty values count as
// absent, as an empty field of the page's form sends them; unknown parameters are left alone.
platform::Result<GalleryControls, std::string> galleryControls(const QueryParameters& query);

// The controls again as a query string ("now=...&stale=1"), the same for the same view: the key a
// rendered page is kept under.
std::string galleryQueryText(const GalleryControls& controls);

// Why a "now" is refused.
inline constexpr std::string_view notATime =
    "not a time: seconds since 2001 or ISO 8601 with a zone, such as 2025-01-31T07:27:30Z";

// "now": the moment asked for (seconds since 2001 or ISO 8601 with a zone), none for the clock
// when the parameter is absent or empty; or the message that tells a malformed one.
platform::Result<std::optional<platform::Date>, std::string> previewNow(const std::optional<std::string>& value);

// A flag such as "stale": "1", "true" and "on" set it; anything else, absent included, does not.
bool previewFlag(std::string_view value);

}  // namespace tarnwell::host
