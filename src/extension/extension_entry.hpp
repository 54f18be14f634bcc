#pragma once

// Where the widget host starts the extension.

#include "activity/workout_activity_intent.hpp"
#include "extension/widget_bundle.hpp"
#include "platform/environment.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwell {

// The widget host's runtime as the entry function sees it: it takes the bundle and answers the
// host's requests with it until the host stops the process.
using WidgetRuntime = std::function<void(const TarnwellWorkoutActivityWidgetBundle&)>;

// The module's entry function: hands the widget bundle to the runtime, then returns 0.
int extensionMain(const WidgetRuntime& runtime);

// A live-activity intent the module declares. The host finds intents by this declaration, not
// through the bundle, and makes one itself when a button that names it is tapped.
struct DeclaredIntent {
    std::string_view type;
    std::function<std::string(const platform::Environment&)> title;
};

std::vector<DeclaredIntent> declaredIntents();

}  // namespace tarnwell
