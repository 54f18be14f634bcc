// A push message as the channel and the platform take it: checked, written back, and applied to an
// activity at moments around its own dates.

#include "host/phone/push_message.hpp"
#include "fuzz_check.hpp"
#include "host/phone/push_apply.hpp"
#include "model/activity_codec.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <variant>

using namespace tarnwell;
using namespace tarnwell::host;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const platform::Result<PushMessage, PushMessageProblem> checked = checkPushMessage(json);
    if (!checked) {
        const PushMessageProblem& problem = checked.error();
        if (const auto* bytes = std::get_if<std::size_t>(&problem.cause)) {
            fuzz::require(*bytes > pushMessageSizeLimit && *bytes <= json.size(),
                          "a message refused for its size is over the limit, and no larger than its text");
        }
        (void)problem.description();
        return 0;
    }
    const PushMessage& message = *checked;
    fuzz::require(compactSize(json) <= pushMessageSizeLimit, "a message taken is within the limit");

    // A message taken is written back compact, and reads back as itself.
    const std::optional<std::string> written = encodePushMessage(message);
    fuzz::require(written.has_value(), "a message taken can be written");
    fuzz::require(compactSize(*written) == written->size(), "a message is written compact");
    const platform::DecodeResult<PushMessage> again = decodePushMessage({*written});
    fuzz::require(again.ok(), "a message written reads back");
    const PushMessage& read = again.value();
    fuzz::require(read.timestamp == message.timestamp && read.event == message.event &&
                      read.contentState == message.contentState && read.staleDate == message.staleDate &&
                      read.dismissalDate == message.dismissalDate && read.alert == message.alert &&
                      read.attributes.has_value() == (message.event == PushEvent::start),
                  "a message written reads back as itself");

    const double dates[] = {
        static_cast<double>(message.timestamp),
        static_cast<double>(message.staleDate.value_or(0)),
        static_cast<double>(message.dismissalDate.value_or(0)),
    };
    for (const double unix : dates) {
        for (const double offset : {-1.0, 0.0, 1.0, std::numeric_limits<double>::quiet_NaN()}) {
            const platform::Date now = platform::Date::fromUnixSeconds(unix + offset);
            const PushApplication first = applyPushMessage(PushedActivity{}, message, now);
            fuzz::require(first.outcome == PushOutcome::applied, "the first message applies");
            fuzz::require(first.activity.lastTimestamp == message.timestamp, "the timestamp applied is kept");
            fuzz::require(applyPushMessage(first.activity, message, now).outcome != PushOutcome::applied,
                          "the same message twice applies once");
            (void)isStale(first.activity, now);
            (void)isDismissed(first.activity, now);
        }
    }
    return 0;
}
