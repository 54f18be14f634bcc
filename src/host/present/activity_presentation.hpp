#pragma once

#include "platform/raw_value.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace tarnwell::host {

// Which of the Live Activity's presentations a command shows: all of them, or one.
enum class ActivityPresentation { all, lockScreen, expanded, compactLeading, compactTrailing, minimal };

}  // namespace tarnwell::host

// Raw values are the names the command line and the preview's address use; `all` has none.
template <>
struct tarnwell::platform::RawValueTable<tarnwell::host::ActivityPresentation> {
    using P = tarnwell::host::ActivityPresentation;
    static constexpr std::array<std::pair<P, std::string_view>, 5> entries{{
        {P::lockScreen, "lock-screen"},
        {P::expanded, "expanded"},
        {P::compactLeading, "compact-leading"},
        {P::compactTrailing, "compact-trailing"},
        {P::minimal, "minimal"},
    }};
};
