#include "models/relief/relief_response.h"

#include "support/read_cases.h"

#include "models/relief/page_type_codec.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using rec::Json;
using zuno::test::expectReadCases;
using zuno::test::keysOf;

namespace {

TEST(ReliefModelsTest, StepReaderRules)
{
    const Json step = Json::parse(R"({"node_id": 10, "page": {"type": "Assessment", "id": 11}})");
    const auto read = rec::fromJson<api::ReliefResponse>(step);
    EXPECT_EQ(read.nodeId, 10);
    ASSERT_TRUE(read.page.has_value());
    EXPECT_EQ(read.page->type, api::PageType::assessment);
    EXPECT_EQ(read.page->id, 11);

    // An empty message means that the changed step must read without an error. Null and absent are
    // equal for node_id. Type names match exactly, so "Assessment" is read while "assessment" and
    // the textOf form "PageType.assessment" are refused.
    expectReadCases<api::ReliefResponse>(
        step, {
                  {"/node_id", nullptr, ""},
                  {"/node_id", std::nullopt, ""},
                  {"/page", nullptr, ""},
                  {"/node_id", "10", R"("node_id": expected an integer, got a string)"},
                  {"/page/type", "Prescription", ""},
                  {"/page/type", "Infographic", ""},
                  {"/page/type", "assessment", R"("page.type": unknown value "assessment")"},
                  {"/page/type", "PageType.assessment", R"("page.type": unknown value "PageType.assessment")"},
                  {"/page/type", std::nullopt, R"("page.type": is missing)"},
                  {"/page/id", "11", R"("page.id": expected an integer, got a string)"},
                  {"/page/id", std::nullopt, R"("page.id": is missing)"},
                  {"/page", Json::array(), R"("page": expected an object, got an array)"},
              });
}

TEST(ReliefModelsTest, WriterAndTextForms)
{
    // A step without values still writes both keys, as null, and does not leave them out.
    const api::ReliefResponse finished;
    const Json written = rec::toJson(finished);
    EXPECT_EQ(keysOf(written), (std::vector<std::string>{"node_id", "page"}));
    EXPECT_TRUE(written["node_id"].is_null());
    EXPECT_TRUE(written["page"].is_null());

    const api::ReliefResponse step{20, api::Page{api::PageType::prescription, 41}};
    // Comparing the dumped text also fixes the key order, which comparing parsed values might not.
    EXPECT_EQ(rec::toJson(step).dump(), R"({"node_id":20,"page":{"type":"Prescription","id":41}})");
    EXPECT_EQ(rec::fromJson<api::ReliefResponse>(rec::toJson(step)), step);
    EXPECT_EQ(rec::textOf(api::PageType::infographic), QStringLiteral("PageType.infographic"));
    EXPECT_EQ(rec::textOf(step),
              QStringLiteral("ReliefResponse(nodeId: 20, page: Page(type: PageType.prescription, id: 41))"));
}

} // namespace
