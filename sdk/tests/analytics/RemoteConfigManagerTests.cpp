#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::GameData {
namespace {

struct Params {
    std::int32_t interval = 5;
    std::string name = "none";

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("interval", interval);
        v("name", name);
    }
};

struct JsonCase {
    const char* value;  // nullptr: the key has no value
    std::int32_t interval;
    const char* name;
};

void PrintTo(const JsonCase& c, std::ostream* os) { *os << (c.value != nullptr ? c.value : "(none)"); }

class RemoteConfigJsonTest : public ::testing::TestWithParam<JsonCase> {
protected:
    RemoteConfigJsonTest() { RemoteConfigManager::ResetInstance(); }
    ~RemoteConfigJsonTest() override { RemoteConfigManager::ResetInstance(); }
};

TEST_P(RemoteConfigJsonTest, AValueThatDoesNotReadGivesTheDefault) {
    const JsonCase& c = GetParam();
    if (c.value != nullptr) Internal::BaseRemoteConfigManager::SetLastFetchedForTests("CRV_test", c.value);
    const Params read = RemoteConfigManager::GetJsonClass("CRV_test", Params{9, "default"}, 60);
    EXPECT_EQ(read.interval, c.interval);
    EXPECT_EQ(read.name, c.name);
}

INSTANTIATE_TEST_SUITE_P(Values, RemoteConfigJsonTest,
                         ::testing::Values(JsonCase{nullptr, 9, "default"}, JsonCase{"", 9, "default"},
                                           JsonCase{"{\"interval\":2,\"name\":\"x\"}", 2, "x"},
                                           JsonCase{"{\"interval\":\"7\"}", 7, "none"},
                                           JsonCase{"{}", 5, "none"}, JsonCase{"null", 9, "default"},
                                           JsonCase{"[1,2", 9, "default"}));

}  // namespace
}  // namespace Lanmere::Corvane::GameData
