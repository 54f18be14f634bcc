#pragma once

#include <array>
#include <string_view>

namespace tarnwell {

// A text of the strings table CapturedOutputs: its key and the built-in English format that stands
// behind it when no table has the key.
struct CapturedOutput {
    std::string_view key;
    std::string_view defaultFormat;
};

inline constexpr std::string_view capturedOutputsTable = "CapturedOutputs";

namespace captured {

// Workout texts.
inline constexpr CapturedOutput hoursMinutes{"captured.hoursMinutes", "%lldh %lldm"};
inline constexpr CapturedOutput set{"captured.set", "Set %lld of %lld"};
inline constexpr CapturedOutput round{"captured.round", "Round %lld of %lld"};
inline constexpr CapturedOutput weighted{"captured.weighted", "%@ %@ × %lld"};
inline constexpr CapturedOutput reps{"captured.reps", "%lld reps"};
inline constexpr CapturedOutput seconds{"captured.seconds", "%lld sec"};
inline constexpr CapturedOutput distance{"captured.distance", "%@ %@"};
inline constexpr CapturedOutput openForTime{"captured.openForTime", "Open workout for time"};
inline constexpr CapturedOutput addSet{"captured.addSet", "Add a set"};
inline constexpr CapturedOutput unfinished{"captured.unfinished", "Finish entering this set"};
inline constexpr CapturedOutput openWorkout{"captured.openWorkout", "Open workout"};
inline constexpr CapturedOutput nextTarget{"captured.nextTarget", "Next: %@"};

// Live Activity views.
inline constexpr CapturedOutput workout{"captured.workout", "Workout"};
inline constexpr CapturedOutput unavailable{"captured.unavailable", "Workout unavailable"};
inline constexpr CapturedOutput complete{"captured.complete", "Workout complete"};
inline constexpr CapturedOutput inProgress{"captured.inProgress", "Workout in progress"};
inline constexpr CapturedOutput restTimer{"captured.restTimer", "Rest timer"};
inline constexpr CapturedOutput restRemaining{"captured.restRemaining", "Rest remaining"};
inline constexpr CapturedOutput elapsed{"captured.elapsed", "Workout elapsed"};
inline constexpr CapturedOutput refresh{"captured.refresh", "Open Tarnwell to refresh this workout."};
inline constexpr CapturedOutput exercise{"captured.exercise", "Exercise"};
inline constexpr CapturedOutput addExercise{"captured.addExercise", "Add an exercise"};
inline constexpr CapturedOutput openToAdd{"captured.openToAdd", "Open this workout to add an exercise"};
inline constexpr CapturedOutput resting{"captured.resting", "Resting"};
inline constexpr CapturedOutput then{"captured.then", "Then %@"};
inline constexpr CapturedOutput restProgress{"captured.restProgress", "Rest progress"};
inline constexpr CapturedOutput completeSet{"captured.completeSet", "Complete set"};
inline constexpr CapturedOutput openInTarnwell{"captured.openInTarnwell", "Open this workout in Tarnwell"};
inline constexpr CapturedOutput skip{"captured.skip", "Skip"};
inline constexpr CapturedOutput skipRest{"captured.skipRest", "Skip rest"};
inline constexpr CapturedOutput addRest{"captured.addRest", "Add 15 seconds of rest"};
inline constexpr CapturedOutput subtractRest{"captured.subtractRest", "Subtract 15 seconds of rest"};

// The intent's title and its parameter's title; their keys are their English texts.
inline constexpr CapturedOutput updateWorkout{"Update workout", "Update workout"};
inline constexpr CapturedOutput capturedWorkoutCommand{"Captured workout command", "Captured workout command"};

}  // namespace captured

// Every text of the table: the 32 keys in table order, then the intent's two.
inline constexpr std::array<CapturedOutput, 34> allCapturedOutputs{
    captured::hoursMinutes,  captured::set,
    captured::round,         captured::weighted,
    captured::reps,          captured::seconds,
    captured::distance,      captured::openForTime,
    captured::addSet,        captured::unfinished,
    captured::openWorkout,   captured::nextTarget,
    captured::workout,       captured::unavailable,
    captured::complete,      captured::inProgress,
    captured::restTimer,     captured::restRemaining,
    captured::elapsed,       captured::refresh,
    captured::exercise,      captured::addExercise,
    captured::openToAdd,     captured::resting,
    captured::then,          captured::restProgress,
    captured::completeSet,   captured::openInTarnwell,
    captured::skip,          captured::skipRest,
    captured::addRest,       captured::subtractRest,
    captured::updateWorkout, captured::capturedWorkoutCommand,
};

}  // namespace tarnwell
