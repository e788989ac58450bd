#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/scene/GameScene.h"
#include "game/economy/ExtraWordPopupView.h"
#include "game/economy/ExtraWordPopupViewController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/FoundExtraWordsNumberItem.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/tests/support/GameScenePictureFixture.h"
#include "game/tests/support/PictureProbe.h"
#include "game/ui/buttons/IconButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Rect;

// Level 20 drawn off-screen at 390 x 844 with the extra-words button showing (an extra word found
// before), and the extra-words popup its game screen registers.
class ExtraWordsPictureTest : public GameScenePictureFixture {
protected:
    ExtraWordsPictureTest() : GameScenePictureFixture("extrawords") {}

    void Begin() {
        PrepareLevel(20, 100);
        Resolve<PlayerInventory>().Add<FoundExtraWordsNumberItem>(1, "test");
        App().Scenes().LoadScene(GameScene::SceneName);
        AwaitScene();
    }
    static IconButtonView* ExtraWordsButton() {
        for (IconButtonView* button : Platform::Engine::FindObjectsOfType<IconButtonView>()) {
            if (button->GetGameObject().Name().rfind("ExtraWords", 0) == 0) return button;
        }
        return nullptr;
    }
    static float ContrastRatio(Color a, Color b) {
        auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        auto luminance = [&](Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); };
        const float la = luminance(a);
        const float lb = luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    }
    // The lowest contrast between the colour and the frame's pixels in the area (every 2 pixels).
    static float LowestContrast(Color colour, const Platform::Engine::Texture2D& frame, const Rect& area) {
        float lowest = 21;
        for (float y = area.y + 1; y < area.y + area.height - 1; y += 2) {
            for (float x = area.x + 1; x < area.x + area.width - 1; x += 2) {
                lowest = std::min(lowest, ContrastRatio(colour, Picture::Of(Pixel(frame, {x, y}))));
            }
        }
        return lowest;
    }
};

// The button stands by the wheel over the level's picture: its icon must read on what lies behind
// it (its plate over the picture), measured on the frame drawn without the icon.
TEST_F(ExtraWordsPictureTest, TheExtraWordsButtonsIconReadsOnWhatLiesBehindIt) {
    Begin();
    IconButtonView* button = ExtraWordsButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(button->iconImage, nullptr);
    ASSERT_NE(button->plateImage, nullptr);
    const Color icon = button->iconImage->GetColor();
    const Rect area = AreaOf(button->iconImage);
    const auto with = Render("button");
    button->iconImage->GetGameObject().SetActive(false);
    const auto behind = Render("button-behind");
    button->iconImage->GetGameObject().SetActive(true);
    EXPECT_GE(LowestContrast(icon, *behind, area), 3.0f);
    // And the icon is drawn there in its colour.
    bool drawn = false;
    for (float y = area.y; y < area.y + area.height && !drawn; y += 1) {
        for (float x = area.x; x < area.x + area.width && !drawn; x += 1) drawn = Near(Pixel(*with, {x, y}), icon, 40);
    }
    EXPECT_TRUE(drawn);
}

// A level with no extra word found yet: the popup's holder says what it will list, in a line that
// reads on the holder, and lists nothing; with a word found the line is gone.
TEST_F(ExtraWordsPictureTest, AnEmptyPopupSaysWhatItWillListAndTheLineGoesOnceThereIsAWord) {
    Begin();
    ui_->SendEvent(ExtraWordPopupOpenEvent{{}, {}}, nullptr);
    StepFrames(90);
    auto* view = dynamic_cast<ExtraWordPopupView*>(ui_->Resolve<ExtraWordPopupViewController>()->view());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->emptyText, nullptr);
    EXPECT_TRUE(view->Displays().empty());
    EXPECT_TRUE(view->emptyText->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(view->emptyText->GetText(), "Extra words you find in this level show here");
    view->emptyText->GetGameObject().SetActive(false);
    const auto holder = Render("empty-behind");
    view->emptyText->GetGameObject().SetActive(true);
    const auto open = Render("empty");
    const Rect area = AreaOf(view->emptyText);
    EXPECT_GE(LowestContrast(view->emptyText->GetColor(), *holder, area), 3.0f);
    int differing = 0;
    for (float y = area.y; y < area.y + area.height; y += 1) {
        for (float x = area.x; x < area.x + area.width; x += 1) differing += Near(Pixel(*open, {x, y}), Picture::Of(Pixel(*holder, {x, y})), 8) ? 0 : 1;
    }
    EXPECT_GT(differing, 50) << "the line is drawn";
    ui_->Resolve<ExtraWordPopupViewController>()->Close();
    StepFrames(60);

    ui_->SendEvent(ExtraWordPopupOpenEvent{{}, {"TEA"}}, nullptr);
    StepFrames(90);
    view = dynamic_cast<ExtraWordPopupView*>(ui_->Resolve<ExtraWordPopupViewController>()->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Displays().size(), 1u);
    EXPECT_FALSE(view->emptyText->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace Game::Tests
