#pragma once

#include <string>

namespace tarnwell::host {

// The JSON Schema (draft 2020-12) of a push message, compact, with the state's schema (and the
// attributes', for `start`) among its definitions, written from the lists their decoders read.
std::string pushMessageSchema();

}  // namespace tarnwell::host
