#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace tarnwell {

// The measurements of a set; any of them may be missing. Weights are in pounds and distances in
// miles when the state's isLbs is true, else kilograms and kilometres.
struct WorkoutActivityValues {
    std::optional<double> weight;
    std::optional<std::int64_t> reps;
    std::optional<double> timeSeconds;
    std::optional<double> distance;

    friend bool operator==(const WorkoutActivityValues&, const WorkoutActivityValues&);
};

}  // namespace tarnwell

template <>
struct std::hash<tarnwell::WorkoutActivityValues> {
    std::size_t operator()(const tarnwell::WorkoutActivityValues& values) const noexcept;
};
