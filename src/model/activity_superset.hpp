#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarnwell {

struct WorkoutActivitySuperset {
    std::string letter;
    std::int64_t round = 0;
    std::int64_t rounds = 0;
    // What follows in the superset.
    std::optional<std::string> then;

    friend bool operator==(const WorkoutActivitySuperset&, const WorkoutActivitySuperset&);
};

}  // namespace tarnwell

template <>
struct std::hash<tarnwell::WorkoutActivitySuperset> {
    std::size_t operator()(const tarnwell::WorkoutActivitySuperset& superset) const noexcept;
};
