#pragma once

#include "platform/raw_value.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace tarnwell {

// Which build of the application a workout links to; the raw value is its deep-link scheme.
enum class TarnwellLinkEnvironment { sandbox, preview, release };

}  // namespace tarnwell

template <>
struct tarnwell::platform::RawValueTable<tarnwell::TarnwellLinkEnvironment> {
    using E = tarnwell::TarnwellLinkEnvironment;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{{
        {E::sandbox, "tarnwell-kestrel-sandbox"},
        {E::preview, "tarnwell-kestrel-preview"},
        {E::release, "tarnwell"},
    }};
};
