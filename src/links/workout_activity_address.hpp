#pragma once

#include "model/link_environment.hpp"
#include "platform/identifier.hpp"
#include "platform/url.hpp"

#include <optional>
#include <string>

namespace tarnwell {

// The workout that a workout URL names.
struct WorkoutActivityAddress {
    // Percent-decoded, untrimmed.
    std::string ownerID;
    platform::Identifier editorID;
    platform::Identifier scopeID;

    // The address of a workout URL of `environment`, read strictly: its scheme, the bare host
    // "workout", and exactly the items owner, editor and scope in any order, with identifiers in
    // upper-case 8-4-4-4-12 form. Anything else, a port, a path or a fragment included, is none.
    static std::optional<WorkoutActivityAddress> fromURL(const platform::URL& url, TarnwellLinkEnvironment environment);

    // Owners compare by their UTF-8 bytes: a precomposed and a decomposed "é" are different owners.
    friend bool operator==(const WorkoutActivityAddress&, const WorkoutActivityAddress&) = default;
};

}  // namespace tarnwell
