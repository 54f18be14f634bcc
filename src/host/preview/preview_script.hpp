#pragma once

#include <string_view>

namespace tarnwell::host {

// The preview page's script: it keeps timer texts and progress bars current from their date
// ranges, shrinks texts down to their minimum scale factor to fit, shows where links lead, and
// asks the host to perform a tapped button's intent, showing the message it answers.
std::string_view previewScript();

}  // namespace tarnwell::host
