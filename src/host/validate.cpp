#include "host/commands.hpp"
#include "host/input.hpp"
#include "model/activity_codec.hpp"
#include "model/command_codec.hpp"
#include "today/today_snapshot_codec.hpp"

#include <ostream>
#include <sstream>
#include <string_view>

namespace tarnwell::host {

namespace {

// The decode error of one document of a kind, or none when it decodes.
using Check = std::optional<platform::DecodeError> (*)(std::string_view json);

template <class Record>
std::optional<platform::DecodeError> decodeError(std::string_view json) {
    auto result = decode<Record>(json);
    if (result) return std::nullopt;
    return result.error();
}

Check checkFor(const std::string& kind) {
    if (kind == "state") return decodeError<WorkoutActivityState>;
    if (kind == "attributes") return decodeError<NativeWorkoutActivityAttributes>;
    if (kind == "snapshot") return decodeError<TodayWidgetSnapshot>;
    return decodeError<WorkoutActivityCommand>;
}

// One line of a batch's answer: "NAME: ok" or "NAME: KEY.PATH: reason". Whether it failed.
bool answer(std::ostream& out, std::string_view name, const std::optional<platform::DecodeError>& error) {
    out << name << ": ";
    if (error) {
        out << error->description() << '\n';
        return true;
    }
    out << "ok\n";
    return false;
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

}  // namespace

int validate(const std::string& kind, const std::string& file, Streams streams) {
    const std::optional<std::string> json = readInput(file, streams);
    if (!json) return exitNoResult;
    if (const std::optional<platform::DecodeError> error = checkFor(kind)(*json)) {
        streams.err << error->description() << '\n';
        return exitNoResult;
    }
    streams.out << "ok\n";
    return exitSuccess;
}

int validateFiles(const std::string& kind, const std::vector<std::string>& files, Streams streams) {
    if (files.size() == 1) return validate(kind, files.front(), streams);
    const Check check = checkFor(kind);
    bool anyFailed = false;
    for (const std::string& file : files) {
        // A file that cannot be read gets its line too, with the reason that reading gave.
        std::ostringstream why;
        const std::optional<std::string> json = readInput(file, {streams.in, streams.out, why});
        if (!json) {
            std::string reason = why.str();
            while (!reason.empty() && reason.back() == '\n') reason.pop_back();
            streams.out << reason << '\n';
            anyFailed = true;
            continue;
        }
        anyFailed |= answer(streams.out, file, check(*json));
    }
    return anyFailed ? exitNoResult : exitSuccess;
}

int validateLines(const std::string& kind, const std::string& file, Streams streams) {
    const std::optional<std::string> text = readInput(file, streams);
    if (!text) return exitNoResult;
    const Check check = checkFor(kind);
    const std::string_view all = *text;
    bool anyFailed = false;
    std::size_t number = 0;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        const std::string_view line = all.substr(start, end - start);
        start = end + 1;
        ++number;
        // Blank lines hold no document; they only count.
        if (isBlank(line)) continue;
        anyFailed |= answer(streams.out, std::to_string(number), check(line));
    }
    return anyFailed ? exitNoResult : exitSuccess;
}

}  // namespace tarnwell::host
