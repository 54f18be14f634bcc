#pragma once

#include "platform/raw_value.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace tarnwell::platform {

// The sizes of home-screen widgets.
enum class WidgetFamily { systemSmall, systemMedium, systemLarge, systemExtraLarge };

}  // namespace tarnwell::platform

template <>
struct tarnwell::platform::RawValueTable<tarnwell::platform::WidgetFamily> {
    using E = tarnwell::platform::WidgetFamily;
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{{
        {E::systemSmall, "systemSmall"},
        {E::systemMedium, "systemMedium"},
        {E::systemLarge, "systemLarge"},
        {E::systemExtraLarge, "systemExtraLarge"},
    }};
};
