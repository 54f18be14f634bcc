#include "activity/display_localization.hpp"

#include "platform/bundle/bundle.hpp"
#include "platform/text/locale.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tarnwell {

namespace {

// The last localization made on this thread and what it was made from. A view asks for it several
// times a call; an opened bundle and the locales do not change while the process runs, so the same
// question has the same answer. A bundle folder that is missing is asked again next time: it may
// appear later.
struct LastLocalization {
    std::string identifier;
    std::string phoneLocale;
    std::filesystem::path bundlePath;
    CapturedOutputLocalization localization;

    bool answers(std::string_view wanted, const platform::Environment& environment) const {
        return identifier == wanted && phoneLocale == environment.localeIdentifier &&
               bundlePath.native() == environment.mainBundlePath.native();
    }
};

}  // namespace

CapturedOutputLocalization displayLocalization(const WorkoutActivityState& state,
                                               const platform::Environment& environment) {
    const std::string_view identifier =
        state.displayLocaleIdentifier ? std::string_view(*state.displayLocaleIdentifier) : "en";
    thread_local std::optional<LastLocalization> last;
    if (last && last->answers(identifier, environment)) return last->localization;
    // The phone's locale decides only the main bundle's own lookup, when the bundle lacks both the
    // display language and English.
    const platform::Locale phone(environment.localeIdentifier);
    std::optional<platform::Bundle> bundle = platform::Bundle::open(environment.mainBundlePath, phone);
    if (!bundle) return CapturedOutputLocalization(identifier, platform::Bundle::main(environment.mainBundlePath));
    last.emplace(LastLocalization{std::string(identifier), environment.localeIdentifier, environment.mainBundlePath,
                                  CapturedOutputLocalization(identifier, *bundle)});
    return last->localization;
}

}  // namespace tarnwell
