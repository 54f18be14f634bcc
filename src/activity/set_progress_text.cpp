#include "activity/set_progress_text.hpp"

namespace tarnwell {

std::string setProgressText(const SetProgress& progress) {
    return std::to_string(progress.done) + "/" + std::to_string(progress.total);
}

}  // namespace tarnwell
