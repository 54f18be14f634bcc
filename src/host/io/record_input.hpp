#pragma once

#include "host/io/host_result.hpp"
#include "host/io/input.hpp"
#include "model/record_codec.hpp"

#include <string>

namespace tarnwell::host {

// The record that FILE ("-": standard input) holds, or why there is none: it cannot be read, or
// it does not decode (the decoder's key path and reason, after the file's name).
template <class Record>
HostResult<Record> readRecord(const std::string& file, std::istream& standardInput) {
    HostResult<std::string> json = readInput(file, standardInput);
    if (!json) return json.error();
    auto record = decode<Record>(*json);
    if (!record) return HostError{file + ": " + record.error().description()};
    return std::move(record.value());
}

}  // namespace tarnwell::host
