#pragma once

#include "model/derivations.hpp"

#include <string>

namespace tarnwell {

// Done, "/", total in plain digits, the same in every language: "3/12".
std::string setProgressText(const SetProgress& progress);

}  // namespace tarnwell
