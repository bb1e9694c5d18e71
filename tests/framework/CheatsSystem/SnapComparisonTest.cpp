// The comparison of two states of the save: per collection, the variables whose values
// differ, the first state's value first, a value missing from the first state against its
// default, and values no definition knows listed under their identifier.
#include "framework/CheatsSystem/SnapComparison.h"
#include "framework/SaveManager/SaveTestSupport.h"

#include <gtest/gtest.h>

namespace {

using fw::UserVariableBase;
using savetest::kDays;
using savetest::kInt;
using savetest::kName;

// Well formed but known to no definition, so there is neither a name nor a default to look up for
// it.
constexpr const char* kStranger = "90000000-0000-4000-8000-0000000000ff";

class SnapComparisonTest : public savetest::SaveTest {};

// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(SnapComparisonTest, ListsWhatDiffersPerCollection) {
    struct Case {
        const char* what;
        std::vector<UserVariableBase> state1, state2;
        // Parsed before it is compared, so the spacing of the expected text does not matter.
        const char* json;
    };
    // IntVar's default is 3. Missing from the first state, it is therefore listed as "3" against
    // "4", but not at all when the second state also says "3". The unknown identifier has no
    // default, so its first value is null. In the order case the second state runs Days, IntVar,
    // Name: User comes first because Days opens it, and Name joins that group although Numbers was
    // met in between.
    const std::vector<Case> cases = {
        {"same values", {{kInt, "5"}}, {{kInt, "5"}}, "[]"},
        {"a changed value",
         {{kInt, "5"}},
         {{kInt, "6"}},
         R"([{"collection":"Numbers","variables":[{"idVar":"10000000-0000-4000-8000-000000000001","name":"IntVar",)"
         R"("val1":"5","val2":"6","overValue":null,"included":true}],"GroupIncluded":true}])"},
        {"missing from the first state, not the default",
         {},
         {{kInt, "4"}},
         R"([{"collection":"Numbers","variables":[{"idVar":"10000000-0000-4000-8000-000000000001","name":"IntVar",)"
         R"("val1":"3","val2":"4","overValue":null,"included":true}],"GroupIncluded":true}])"},
        {"missing from the first state, the default", {}, {{kInt, "3"}}, "[]"},
        {"missing from the first state, a null value", {}, {{kInt, std::nullopt}}, "[]"},
        {"an identifier in capitals is the same variable", {{Upper(kInt), "5"}}, {{kInt, "5"}}, "[]"},
        {"groups in the order the second state meets them",
         {{kDays, "1"}, {kInt, "1"}},
         {{kDays, "2"}, {kInt, "2"}, {kName, "Axel"}},
         R"([{"collection":"User","variables":[)"
         R"({"idVar":"3d69df4e-4e87-4b92-b3c0-9a9848945ee3","name":"Days","val1":"1","val2":"2","overValue":null,"included":true},)"
         R"({"idVar":"c3ef3f30-2d12-47bb-824d-eb53d1d46b3a","name":"Name","val1":"","val2":"Axel","overValue":null,"included":true}],)"
         R"("GroupIncluded":true},)"
         R"({"collection":"Numbers","variables":[{"idVar":"10000000-0000-4000-8000-000000000001","name":"IntVar",)"
         R"("val1":"1","val2":"2","overValue":null,"included":true}],"GroupIncluded":true}])"},
        {"an unknown identifier",
         {},
         {{kStranger, "x"}},
         R"([{"collection":"unknown","variables":[{"idVar":"90000000-0000-4000-8000-0000000000ff",)"
         R"("name":"90000000-0000-4000-8000-0000000000ff","val1":null,"val2":"x","overValue":null,"included":true}],)"
         R"("GroupIncluded":true}])"},
        {"an unknown identifier that did not change", {{kStranger, "x"}}, {{kStranger, "x"}}, "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order of the arguments matters: the first state supplies val1, and the second
        // supplies val2 and the order of the groups.
        const auto groups = fw::SnapComparisonBuilder::Compare(c.state1, c.state2);
        EXPECT_EQ(fw::SnapComparisonBuilder::ToJson(groups), engine::ParseJson(c.json).value);
    }
}

TEST_F(SnapComparisonTest, TheGroupFlagIncludesOrLeavesOutEveryVariable) {
    // Neither variable is in the first state and both values differ from the defaults, so the two
    // are listed, in the one group "User".
    auto groups = fw::SnapComparisonBuilder::Compare({}, {{kDays, "2"}, {kName, "Axel"}});
    ASSERT_EQ(groups.size(), 1u);
    groups[0].variables[0].included = false;
    EXPECT_TRUE(groups[0].GroupIncluded()); // one is still in
    // Clears the flag of the variables themselves. The first was already out, so the second is the
    // one that shows the effect.
    groups[0].SetGroupIncluded(false);
    EXPECT_FALSE(groups[0].GroupIncluded());
    EXPECT_FALSE(groups[0].variables[1].included);
    // The written flag follows the variables too, so a group with nothing left in it is marked as
    // left out.
    EXPECT_FALSE(fw::SnapComparisonBuilder::ToJson(groups)[0]["GroupIncluded"].get<bool>());
}

} // namespace
