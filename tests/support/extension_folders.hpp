#pragma once

#include "platform/environment.hpp"
#include "support/temporary_folder.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwell::testing {

// A temporary extension bundle whose Info.plist names an application group, and a containers
// root that holds that group's container, tied together in an environment.
struct ExtensionFolders {
    static constexpr std::string_view group = "group.com.tarnwell.app";

    TemporaryFolder folder;
    platform::Environment environment;

    explicit ExtensionFolders(std::string_view plistValue = "<string>group.com.tarnwell.app</string>") {
        folder.write("bundle/Info.plist", std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>TarnwellAppGroup</key>)") +
                                              std::string(plistValue) + "</dict></plist>\n");
        std::filesystem::create_directories(folder.path() / "containers" / group);
        environment.mainBundlePath = folder.path() / "bundle";
        environment.containers = platform::Containers(folder.path() / "containers");
    }

    // The folder the application shares with the extension.
    std::filesystem::path sharedFolder() const { return folder.path() / "containers" / group / "TarnwellNative"; }

    std::filesystem::path writeShared(const std::string& name, std::string_view content) const {
        return folder.write("containers/" + std::string(group) + "/TarnwellNative/" + name, content);
    }
};

}  // namespace tarnwell::testing
