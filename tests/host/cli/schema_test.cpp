/*
 * Checks the schema command at three depths: against the contracts library, against titles written
 * out here, and against one schema given in full. The first comparison would still pass if the
 * library itself were wrong, which is why the other two hold their expected text independently. A
 * last test covers arguments that name no known document.
 */
#include "contracts/document_schema.hpp"
#include "support/host_run.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tarnwell::host {
namespace {

using testing::runHost;

// Plumbing: the command prints what the contracts library gives, followed by a line feed.
TEST(SchemaCommand, PrintsTheContractsLibrarysSchemaOfEachDocument) {
    // Walks the library's own list, so a document added there is covered without a change here.
    for (const std::string_view name : contracts::contractDocumentNames) {
        const testing::HostOutcome outcome = runHost({"schema", std::string(name)});
        ASSERT_EQ(outcome.status, 0) << name << outcome.err;
        EXPECT_EQ(outcome.out, contracts::documentSchema(*contracts::contractDocumentNamed(name)) + "\n");
        EXPECT_EQ(outcome.err, "");
    }
}

// What a reader of the output sees: one line per document, a draft 2020-12 schema titled with the
// record's name.
TEST(SchemaCommand, PrintsEachDocumentsSchemaOnOneLine) {
    // Pairs the command's argument with the record name in the title. This list is kept by hand,
    // so a renamed record fails here even when command and library agree.
    const std::pair<std::string, std::string> documents[] = {{"state", "WorkoutActivityState"},
                                                             {"attributes", "NativeWorkoutActivityAttributes"},
                                                             {"command", "WorkoutActivityCommand"},
                                                             {"snapshot", "TodayWidgetSnapshot"}};
    for (const auto& [name, title] : documents) {
        const testing::HostOutcome outcome = runHost({"schema", name});
        ASSERT_EQ(outcome.status, 0) << name << outcome.err;
        EXPECT_EQ(outcome.out.find('\n'), outcome.out.size() - 1) << name;
        // rfind from position 0 can only match at the very start, so this tests for a prefix:
        // dialect, title and object type must come first and in this order.
        EXPECT_EQ(outcome.out.rfind(R"({"$schema":"https://json-schema.org/draft/2020-12/schema","title":")" + title +
                                        R"(","type":"object","properties":{)",
                                    0),
                  0u)
            << outcome.out;
    }
}

// The smallest document's schema, byte for byte.
TEST(SchemaCommand, TheAttributesSchemaAsWritten) {
    // Shared by editorID and scopeID, whose schemas are the same.
    const std::string uuid =
        R"({"type":"string","pattern":"^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$",)"
        R"("description":"a UUID, hyphenated 8-4-4-4-12, digits of either case; written in upper case"})";
    // The comparison is exact, so member order, spacing and the description's wording all count,
    // and a deliberate change to any of them has to be repeated here. linkEnvironment may be null
    // and is also absent from required.
    const std::string expected =
        R"({"$schema":"https://json-schema.org/draft/2020-12/schema","title":"NativeWorkoutActivityAttributes",)"
        R"("type":"object","properties":{"ownerID":{"type":"string"},"editorID":)" +
        uuid + R"(,"scopeID":)" + uuid +
        R"(,"linkEnvironment":{"enum":["tarnwell-kestrel-sandbox","tarnwell-kestrel-preview","tarnwell",null]}},)"
        R"("required":["ownerID","editorID","scopeID"],"additionalProperties":true,)"
        R"("description":"The Live Activity's static attributes, fixed when it starts. Beyond this schema: the )"
        R"(document is UTF-8 without a byte order mark, nested at most 1024 deep; its texts hold no unpaired )"
        R"(surrogate and its numbers fit a double (so every date is finite); of two members with the same key )"
        R"(the first is read; texts compare by Unicode canonical equivalence. Keys not listed are ignored."})"
        "\n";
    EXPECT_EQ(runHost({"schema", "attributes"}).out, expected);
}

TEST(SchemaCommand, KnowsOnlyTheFourDocuments) {
    // An unknown name and no name at all. Each element spells out its type, since the loop cannot
    // deduce one from nested braces.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"schema", "day"}, std::vector<std::string>{"schema"}}) {
        const testing::HostOutcome outcome = runHost(arguments);
        EXPECT_EQ(outcome.status, 2);
        // Nothing may reach standard output, or a program reading it could take an error for a
        // schema.
        EXPECT_EQ(outcome.out, "");
    }
}

}  // namespace
}  // namespace tarnwell::host
