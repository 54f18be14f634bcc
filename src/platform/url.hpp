#pragma once

#include <string>

namespace tarnwell::platform {

// A URL, held as its absolute text.
struct URL {
    std::string absoluteString;

    friend bool operator==(const URL&, const URL&) = default;
};

}  // namespace tarnwell::platform
