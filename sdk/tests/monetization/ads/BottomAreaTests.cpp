#include "sdk/monetization/ads/BottomArea.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools {
namespace {

using Heights = std::vector<std::pair<float, float>>;

class BottomAreaTest : public Tests::CorvaneFixture {
protected:
    BottomAreaTest() {
        App().Scenes().Register("Menu", [] {});
        App().Start("Menu");
    }
    static BottomArea::VisibilityListener Recorder(Heights& heights) {
        return BottomArea::VisibilityListener::FromCallable([&heights](float safe, float banner) {
            heights.emplace_back(safe, banner);
        });
    }
};

TEST_F(BottomAreaTest, WithoutABannerTheAreaIsEmptyAndATriggerReachesOnlyTheOrdinaryListeners) {
    EXPECT_EQ(BottomArea::RelativeSafeHeight(), 0.0f);
    Heights ordinary;
    Heights persistent;
    BottomArea::AddListener(Recorder(ordinary));
    BottomArea::AddPersistentListener(Recorder(persistent));
    BottomArea::TriggerVisibilityChanged();
    EXPECT_EQ(ordinary, (Heights{{0.0f, 0.0f}}));
    EXPECT_TRUE(persistent.empty());
    EXPECT_EQ(CountEntries(Platform::Engine::LogType::Info, "TriggerVisibilityChanged"), 1);

    App().Scenes().LoadScene("Menu");  // the ordinary list ends with the scene
    BottomArea::TriggerVisibilityChanged();
    EXPECT_EQ(ordinary.size(), 1u);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
