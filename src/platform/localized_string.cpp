#include "platform/localized_string.hpp"

#include "platform/bundle.hpp"
#include "platform/locale.hpp"

#include <optional>

namespace tarnwell::platform {

std::string localizedString(const Environment& environment, std::string_view key, std::string_view table) {
    const std::optional<Bundle> bundle = Bundle::open(environment.mainBundlePath, Locale(environment.localeIdentifier));
    return bundle ? bundle->localizedString(key, key, table) : std::string(key);
}

}  // namespace tarnwell::platform
