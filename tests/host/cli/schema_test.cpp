#include "contracts/document_schema.hpp"
#include "support/host_run.hpp"

#include <gtest/gtest.h>

namespace tarnwell::host {
namespace {

using testing::runHost;

TEST(SchemaCommand, PrintsEachDocumentsSchemaOnOneLine) {
    for (const std::string_view name : contracts::contractDocumentNames) {
        const testing::HostOutcome outcome = runHost({"schema", std::string(name)});
        ASSERT_EQ(outcome.status, 0) << name << outcome.err;
        EXPECT_EQ(outcome.out, contracts::documentSchema(*contracts::contractDocumentNamed(name)) + "\n");
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(SchemaCommand, KnowsOnlyTheFourDocuments) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"schema", "day"}, std::vector<std::string>{"schema"}}) {
        const testing::HostOutcome outcome = runHost(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
    }
}

}  // namespace
}  // namespace tarnwell::host
