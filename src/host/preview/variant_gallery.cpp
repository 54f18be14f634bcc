#include "host/preview/variant_gallery.hpp"

#include "container/shared_container.hpp"
#include "host/page/render_options.hpp"
#include "host/preview/preview_gallery.hpp"
#include "host/preview/request_world.hpp"

#include <algorithm>

namespace tarnwell::host {

namespace {

bool variesTheLiveActivityOnly(VariedControl control) {
    return control == VariedControl::displayLocale || control == VariedControl::accent ||
           control == VariedControl::stale || control == VariedControl::attributes;
}

std::string_view variedPhrase(VariedControl control) {
    switch (control) {
    case VariedControl::displayLocale:
        return "in each display language";
    case VariedControl::locale:
        return "in each phone language";
    case VariedControl::accent:
        return "with each accent";
    case VariedControl::stale:
        return "fresh and stale";
    case VariedControl::attributes:
        return "under its own attributes and another activity's";
    case VariedControl::family:
        return "in each family";
    }
    return "";
}

// The accent the container's own file gives: "none" when it has no file.
std::string containersAccent(const platform::Environment& environment) {
    const std::optional<std::string> group = appGroupIdentifier(environment);
    if (!group || !environment.containers.readFile(*group, accentPathInContainer)) return "none";
    return std::string(accentName(environment));
}

// One variant's row: the state's, or the Today entry's (none when the widget has no such entry).
std::optional<PreviewItem> variantItem(const PreviewSource& source, const GalleryControls& controls,
                                       const std::string& stateFile) {
    const platform::Result<RequestWorld, PreviewResponse> made = requestWorld(source, controls);
    if (!made) {
        PreviewItem failed;
        failed.label = controls.state ? *controls.state : *controls.today;
        failed.error = made.error().body;
        return failed;
    }
    const RequestWorld& world = *made;
    GalleryRequest request = world.request;
    request.editable = false;
    const HTMLRenderOptions options = servedRenderOptions(world.environment.now);
    if (controls.today) return todayGalleryEntry(world.environment, request, options, *controls.today);
    request.stateFiles = {stateFile};
    PreviewSection section = activityGallerySection(world.environment, request, options);
    if (section.items.empty()) return std::nullopt;
    PreviewItem item = std::move(section.items.front());
    // The row's push address and log are the gallery's; the variants show what it draws.
    item.push.reset();
    return item;
}

}  // namespace

std::vector<Variant> variantsOf(VariedControl control) {
    switch (control) {
    case VariedControl::displayLocale:
    case VariedControl::locale: {
        std::vector<Variant> languages;
        for (const ControlChoice& language : languageChoices()) {
            languages.push_back(
                {std::string(language.value), std::string(language.label) + " (" + std::string(language.value) + ")"});
        }
        return languages;
    }
    case VariedControl::accent: {
        std::vector<Variant> accents;
        for (const ControlChoice& accent : accentChoices()) {
            accents.push_back({std::string(accent.value), std::string(accent.label)});
        }
        return accents;
    }
    case VariedControl::stale:
        return {{"off", "fresh"}, {"on", "stale"}};
    case VariedControl::attributes:
        return {{"own", "the state's own attributes"},
                {"foreign", "attributes of another activity (shows unavailable)"}};
    case VariedControl::family:
        return {{"small", "small"}, {"medium", "medium"}};
    }
    return {};
}

GalleryControls withVariant(GalleryControls controls, VariedControl control, std::string_view value) {
    switch (control) {
    case VariedControl::displayLocale:
        controls.displayLocale = std::string(value);
        break;
    case VariedControl::locale:
        controls.locale = std::string(value);
        break;
    case VariedControl::accent:
        controls.accent = std::string(value);
        break;
    case VariedControl::stale:
        controls.stale = value == "on";
        break;
    case VariedControl::attributes:
        controls.foreignAttributes = value == "foreign";
        break;
    case VariedControl::family:
        controls.family = value == "small" ? platform::WidgetFamily::systemSmall : platform::WidgetFamily::systemMedium;
        break;
    }
    return controls;
}

std::optional<ControlFault> variantFault(const GalleryControls& controls) {
    if (!controls.vary) return std::nullopt;
    const std::string name(variedControlName(*controls.vary));
    if (!controls.state && !controls.today) {
        return ControlFault{"vary", name,
                            "shows one state or Today entry side by side: click one of its presentations first, or "
                            "give state=NAME or today=ANCHOR"};
    }
    if (controls.state && controls.today) {
        return ControlFault{"today", *controls.today,
                            "a state or a Today entry is shown side by side, not both: state is " + *controls.state};
    }
    if (controls.state && *controls.vary == VariedControl::family) {
        return ControlFault{"vary", name,
                            "the family is the Today widget's: a state varies by displayLocale, locale, accent, "
                            "stale or attributes"};
    }
    if (controls.today && variesTheLiveActivityOnly(*controls.vary)) {
        return ControlFault{"vary", name, "changes only the Live Activity: a Today entry varies by locale or family"};
    }
    return std::nullopt;
}

platform::Result<PreviewSection, ControlFault> variantSection(const PreviewSource& source,
                                                              const GalleryControls& controls) {
    const VariedControl control = *controls.vary;
    const std::string stateFile = controls.state ? namedStateFile(source, *controls.state).value_or("") : "";
    const std::string ownAccent = containersAccent(source.environment);
    PreviewSection section;
    section.sideBySide = true;
    for (const Variant& variant : variantsOf(control)) {
        std::optional<PreviewItem> item = variantItem(source, withVariant(controls, control, variant.value), stateFile);
        if (!item) {
            return ControlFault{"today", *controls.today, "the Today widget has no such entry at this moment"};
        }
        if (controls.today) {
            // A Today entry's row is anchored by its variant alone, so that the section's strip of
            // entries leaves the variants side by side.
            item->anchor.clear();
        } else {
            item->anchor += "~" + variant.value;
        }
        const bool containers = control == VariedControl::accent && variant.value == ownAccent;
        item->variant =
            PreviewVariant{"variant-" + variant.value, variant.label + (containers ? " (the container's)" : "")};
        section.items.push_back(std::move(*item));
    }
    const PreviewItem& first = section.items.front();
    section.title =
        (controls.today ? "Today widget, " + first.label : *controls.state) + " " + std::string(variedPhrase(control));
    section.note = "Side by side, each drawn in a world of its own; every other control of the page applies to all.";
    if (control == VariedControl::accent) {
        section.note += " Without an accent file the views fall back to their own accent.";
    }
    // The Today widget's section, as the page's script knows it; the states' a section of its own.
    section.anchor = controls.today ? "today" : "variants";
    return section;
}

}  // namespace tarnwell::host
