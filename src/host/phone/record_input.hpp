#pragma once

#include "host/phone/input.hpp"
#include "host/phone/streams.hpp"
#include "model/record_codec.hpp"

#include <optional>
#include <ostream>
#include <string>

namespace tarnwell::host {

// The record that FILE ("-": standard input) holds; none, with the reason on the error stream,
// when it cannot be read or does not decode.
template <class Record>
std::optional<Record> readRecord(const std::string& file, Streams streams) {
    const std::optional<std::string> json = readInput(file, streams);
    if (!json) return std::nullopt;
    auto record = decode<Record>(*json);
    if (!record) {
        streams.err << file << ": " << record.error().description() << '\n';
        return std::nullopt;
    }
    return std::move(record.value());
}

}  // namespace tarnwell::host
