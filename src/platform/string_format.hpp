#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarnwell::platform {

// What a localised format puts into its placeholders: a whole number or a text.
using FormatArgument = std::variant<std::int64_t, std::string>;

enum class FormatArgumentKind { integer, text };

// Puts the arguments into a format: "%lld" takes an integer, written in plain decimal digits
// without grouping, "%@" a text, and "%%" writes "%". "%2$lld" and "%1$@" take the argument at
// that position (from 1); the others take the arguments in order. An argument is written as what
// it is, whatever its placeholder says; a placeholder without an argument, and any other "%"
// sequence, is written as it stands.
std::string formatted(std::string_view format, const std::vector<FormatArgument>& arguments);

// The kinds of the arguments that a format takes, by position. None when the format has a "%"
// sequence other than those above, names one position with two kinds, or skips a position.
std::optional<std::vector<FormatArgumentKind>> formatArgumentKinds(std::string_view format);

}  // namespace tarnwell::platform
