/*
 * Checks when seven menu button controllers claim a place in the menu while their views are
 * hidden. One table drives the test: a controller is built for every row, and its placement answer
 * is compared with the row before and after four tutorial items enter the player's inventory. The
 * same controller objects are asked both times, so an answer fixed at construction would fail. The
 * last step shows one view and expects its controller to give up its claim.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/BotanicButtonTutorialItem.h"
#include "game/economy/items/DailyGiftTutorialItem.h"
#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/BotanicButtonController.h"
#include "game/ui/buttons/DailyGiftButtonController.h"
#include "game/ui/buttons/DailyQuestButtonController.h"
#include "game/ui/buttons/KintsugiButtonController.h"
#include "game/ui/buttons/MatchaDashButtonController.h"
#include "game/ui/buttons/NoAdsButtonController.h"
#include "game/ui/buttons/TimedOfferButtonController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::Tests {
namespace {

// The menu's feature buttons over the player's tutorials, each on a hidden view of its own.
class MenuFeatureButtonControllerTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<TutorialInfo>().FromNew().NonLazy();
    }

    // Every call makes a new object, so showing one button's view later leaves the other views
    // hidden. The caller gets a bare pointer and does not own the view.
    static BaseDoubleIconButtonView* HiddenView() {
        auto& object = Platform::Engine::GameObject::Create("FeatureButton");
        object.AddComponent<Platform::Engine::RectTransform>();
        auto& view = object.AddComponent<BaseDoubleIconButtonView>();
        object.SetActive(false);
        return &view;
    }
};

TEST_F(MenuFeatureButtonControllerTest, ButtonsHiddenByTheirTutorialKeepTheirSlotAndTheOthersCloseTheGap) {
    Project();
    // Both flags are the answers for a hidden view. Three rows go from true to false, the daily
    // gift goes from false to true, and the last three stay false. Priorities repeat across rows,
    // so they cannot identify a button.
    const struct {
        const char* name;
        std::function<std::unique_ptr<BaseEventButtonController>(BaseDoubleIconButtonView*)> make;
        int priority;
        bool slotBeforeTutorial;
        bool slotAfterTutorial;
    } cases[] = {
        {"daily quest", [](auto* v) { return std::make_unique<DailyQuestButtonController>(v); }, 0, true, false},
        {"vase repair", [](auto* v) { return std::make_unique<KintsugiButtonController>(v); }, 3, true, false},
        {"plant growing", [](auto* v) { return std::make_unique<BotanicButtonController>(v); }, 3, true, false},
        {"daily gift", [](auto* v) { return std::make_unique<DailyGiftButtonController>(v); }, 0, false, true},
        {"dash", [](auto* v) { return std::make_unique<MatchaDashButtonController>(v); }, 1, false, false},
        {"no ads", [](auto* v) { return std::make_unique<NoAdsButtonController>(v); }, 2, false, false},
        {"timed offer", [](auto* v) { return std::make_unique<TimedOfferButtonController>(v); }, 3, false, false},
    };
    // Entry i belongs to row i of the table; the loops below and the fixed index 3 at the end rely
    // on that.
    std::vector<std::unique_ptr<BaseEventButtonController>> before;
    for (const auto& c : cases) before.push_back(c.make(HiddenView()));
    auto& player = Resolve<PlayerInventory>();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(before[i]->Priority(), cases[i].priority);
        EXPECT_EQ(before[i]->ShouldConsiderForPlacement(), cases[i].slotBeforeTutorial);
    }
    // All four items go in before any controller is asked again, so the second loop checks their
    // combined effect.
    player.Add<DailyQuestButtonTutorialItem>(1, "test");
    player.Add<KintsugiButtonTutorialItem>(1, "test");
    player.Add<BotanicButtonTutorialItem>(1, "test");
    player.Add<DailyGiftTutorialItem>(1, "test");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(before[i]->ShouldConsiderForPlacement(), cases[i].slotAfterTutorial);
    }
    // Index 3 is the daily gift row, so reordering the table means changing it. The item is still
    // held here, and activating the view alone turns the answer from true back to false.
    before[3]->GetView()->GetGameObject().SetActive(true);
    EXPECT_FALSE(before[3]->ShouldConsiderForPlacement()) << "a shown daily gift has its slot anyway";
}

}  // namespace
}  // namespace Game::Tests
