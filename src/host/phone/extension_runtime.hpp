#pragma once

#include "extension/extension_entry.hpp"
#include "host/io/streams.hpp"

#include <functional>
#include <variant>

namespace tarnwell::host {

// Starts the extension as the phone does, through its entry function, and answers one request with
// the widget of type Widget that its bundle offers.
template <class Widget>
int serveWith(const std::function<int(const Widget&)>& serve) {
    int status = exitNoResult;
    extensionMain([&](const TarnwellWorkoutActivityWidgetBundle& bundle) {
        for (const ExtensionWidget& widget : bundle.body()) {
            if (const auto* found = std::get_if<Widget>(&widget)) {
                status = serve(*found);
                return;
            }
        }
    });
    return status;
}

}  // namespace tarnwell::host
