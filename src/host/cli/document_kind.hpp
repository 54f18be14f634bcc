#pragma once

#include "platform/raw_value.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace tarnwell::host {

// The JSON documents the extension reads.
enum class DocumentKind { state, attributes, command, snapshot };

}  // namespace tarnwell::host

template <>
struct tarnwell::platform::RawValueTable<tarnwell::host::DocumentKind> {
    using K = tarnwell::host::DocumentKind;
    static constexpr std::array<std::pair<K, std::string_view>, 4> entries{{
        {K::state, "state"},
        {K::attributes, "attributes"},
        {K::command, "command"},
        {K::snapshot, "snapshot"},
    }};
};
