#include "support/files.hpp"
#include "support/host_run.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwell::host {
namespace {

using testing::HostOutcome;

const std::string exampleState = testing::sourcePath("examples/states/rest-between-sets.json").string();

const std::string unavailable = R"({"error":"unavailable","message":"Open this workout in Tarnwell to continue."})"
                                "\n";
const std::string invalidCommand =
    R"({"error":"invalidCommand","message":"This workout control is no longer available. )"
    R"(Open Tarnwell to refresh it."})"
    "\n";

const std::string workedExample =
    R"({"action":"skipRest","draftFingerprint":"rev-17","editorID":"9B1E4F2A-6C3D-4E7F-8A1B-2C3D4E5F6A7B",)"
    R"("exerciseID":"0E9D8C7B-6A5F-4E3D-9C2B-1A0F9E8D7C6B","ownerID":"owner-5c2e","restDeadline":760001290.5,)"
    R"("revisionID":"5D7A9C1E-3B4F-4A6D-8E2C-7F9B1D3E5A7C","scopeID":"1F6E2D3C-4B5A-4968-8776-655443322110"})";

// The worked example with its owner grown until the payload is `bytes` long.
std::string payloadOfLength(std::size_t bytes) {
    std::string payload = workedExample;
    payload.insert(payload.find("owner-5c2e"), bytes - payload.size(), 'x');
    return payload;
}

// Runs the host with the shipped tables as the bundle, an empty containers folder and a phone in `locale`.
class IntentCommand : public ::testing::Test {
protected:
    HostOutcome run(std::vector<std::string> arguments, const std::string& input = "",
                    const std::string& locale = "en") const {
        const std::vector<std::string> global = {"--bundle",     testing::sourcePath("src/text/resources").string(),
                                                 "--containers", containers.path().string(),
                                                 "--locale",     locale};
        arguments.insert(arguments.begin(), global.begin(), global.end());
        return testing::runHost(arguments, input);
    }

    testing::TemporaryFolder containers;
};

TEST_F(IntentCommand, EveryButtonsPayloadSendsTheUserToTheApplication) {
    std::size_t buttons = 0;
    for (const std::string now : {"760001250", "760001300"}) {
        for (const std::string action : {"completeSet", "skipRest", "addRest", "subtractRest"}) {
            const HostOutcome made = run({"command", "--state", exampleState, "--action", action, "--now", now});
            const std::string start = R"("payload":")";
            const std::size_t at = made.out.find(start);
            if (at == std::string::npos) continue;
            // The command's own JSON, not the quoted text, is the payload.
            const std::size_t from = made.out.find("\"command\":") + 10;
            const std::string payload = made.out.substr(from, made.out.find(",\"payload\":") - from);
            const HostOutcome outcome = run({"intent", "--payload", payload});
            EXPECT_EQ(outcome.status, 0) << outcome.err;
            EXPECT_EQ(outcome.out, unavailable) << action << " at " << now;
            ++buttons;
        }
    }
    EXPECT_EQ(buttons, 4u);
}

TEST_F(IntentCommand, AnswersInvalidCommandForWhatIsNoCommand) {
    std::string missingKey = workedExample;
    missingKey.replace(missingKey.find("\"scopeID\""), 9, "\"scope\"");
    for (const std::string& payload : {std::string(), std::string("{}"), std::string("not json"), missingKey}) {
        const HostOutcome outcome = run({"intent", "--payload", payload});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, invalidCommand) << payload;
    }
}

TEST_F(IntentCommand, APayloadFileIsTakenByteForByte) {
    const testing::TemporaryFolder folder;
    struct Case {
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {workedExample, unavailable},
        {payloadOfLength(8192), unavailable},
        {payloadOfLength(8193), invalidCommand},
        // A trailing newline counts against the limit too.
        {payloadOfLength(8192) + "\n", invalidCommand},
        {"", invalidCommand},
    };
    for (const Case& c : cases) {
        const std::string file = folder.write("payload.json", c.bytes).string();
        EXPECT_EQ(run({"intent", "--payload-file", file}).out, c.expected) << c.bytes.size() << " bytes";
        EXPECT_EQ(run({"intent", "--payload-file", "-"}, c.bytes).out, c.expected) << c.bytes.size() << " bytes";
    }
}

TEST_F(IntentCommand, MessagesFollowThePhonesLocale) {
    const HostOutcome valid = run({"intent", "--payload", workedExample}, "", "de");
    EXPECT_EQ(valid.out, R"({"error":"unavailable","message":"Öffne dieses Training in Tarnwell, um weiterzumachen."})"
                         "\n");
    const HostOutcome invalid = run({"intent", "--payload", ""}, "", "de_CH");
    EXPECT_EQ(invalid.out, R"({"error":"invalidCommand","message":"Diese Trainingssteuerung ist nicht mehr )"
                           R"(verfügbar. Öffne Tarnwell, um sie zu aktualisieren."})"
                           "\n");
}

TEST_F(IntentCommand, NeedsExactlyOnePayload) {
    EXPECT_EQ(run({"intent"}).status, 2);
    EXPECT_EQ(run({"intent", "--payload", "{}", "--payload-file", "-"}).status, 2);
    const HostOutcome unreadable = run({"intent", "--payload-file", "/nonexistent/payload.json"});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.out, "");
}

}  // namespace
}  // namespace tarnwell::host
