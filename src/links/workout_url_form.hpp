#pragma once

// The shape of a workout URL, shared by its builders and its parser:
// <scheme>://workout?owner=<owner>&editor=<editor>&scope=<scope>

#include <cstddef>
#include <string_view>

namespace tarnwell::workout_url_form {

inline constexpr std::string_view host = "workout";
inline constexpr std::string_view ownerItem = "owner";
inline constexpr std::string_view editorItem = "editor";
inline constexpr std::string_view scopeItem = "scope";

inline constexpr std::size_t maxOwnerBytes = 512;
inline constexpr std::size_t maxURLBytes = 2048;

// An owner that can be linked: not blank, at most maxOwnerBytes untrimmed, and UTF-8.
bool isLinkableOwner(std::string_view owner);

}  // namespace tarnwell::workout_url_form
