#include <gtest/gtest.h>

#include <unordered_set>

#include "framework/core/ServiceType.h"

namespace Game {
struct Timer {};
struct Clock {};
}  // namespace Game

namespace Lanmere::Tandrel {
namespace {

TEST(ServiceType, PrintsTypeAndId) {
    EXPECT_EQ(ServiceType::Of<Game::Timer>("main").ToString(), "Game.Timer (main)");
    EXPECT_EQ(ServiceType::Of<Game::Timer>().ToString(), "Game.Timer");
    EXPECT_EQ(ServiceType().ToString(), "(None)");
}

TEST(ServiceType, EqualWhenTypeAndIdAreEqual) {
    // A missing id equals only a missing id; the empty text is an id of its own.
    const ServiceType keys[] = {ServiceType::Of<Game::Timer>(), ServiceType::Of<Game::Timer>(""),
                                ServiceType::Of<Game::Timer>("a"), ServiceType::Of<Game::Clock>(),
                                ServiceType::Of<Game::Clock>("a")};
    std::unordered_set<ServiceType> set;
    for (const auto& a : keys) {
        for (const auto& b : keys) EXPECT_EQ(a == b, &a == &b);
        set.insert(a);
    }
    EXPECT_EQ(set.size(), 5u);
    EXPECT_TRUE(set.contains(ServiceType::Of<Game::Timer>("a")));
}

}  // namespace
}  // namespace Lanmere::Tandrel
