#pragma once

// The files that the application shares with the extension through their application group:
// where they lie, and the accent colour that one of them names.

#include "platform/environment.hpp"
#include "platform/ui/colour.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwell {

// The application group named by the extension's Info.plist key "TarnwellAppGroup": a string that
// begins with "group." and holds no unexpanded build variable "$(".
std::optional<std::string> appGroupIdentifier(const platform::Environment& environment);

// Where the snapshot file and the accent file lie inside the group's container.
inline constexpr std::string_view snapshotPathInContainer = "TarnwellNative/TodayWidget.json";
inline constexpr std::string_view accentPathInContainer = "TarnwellNative/Accent.txt";

// Where "TodayWidget.json" lies in the group's container; the file need not exist.
std::optional<std::filesystem::path> todaySnapshotURL(const platform::Environment& environment);

// Where "Accent.txt" lies beside the snapshot; the file need not exist.
std::optional<std::filesystem::path> accentFileURL(const platform::Environment& environment);

// "green", "pink", "gold" or "blue": what "Accent.txt" beside the snapshot says, exactly, or
// "green". The file is read at every call.
std::string_view accentName(const platform::Environment& environment);

ui::Colour accentColour(const platform::Environment& environment);

}  // namespace tarnwell
