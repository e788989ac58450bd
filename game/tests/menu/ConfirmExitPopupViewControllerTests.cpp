#include "game/menu/ConfirmExitPopupViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/SheetFixture.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/IDailyPopupBackKey.h"
#include "game/ui/sheets/SlidePopupContentViews.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {
namespace {

using Strings = std::vector<std::string>;

// The daily popup as the exit confirmation sees it: open or not, and the back key it was handed
// (which closes it).
struct DailyPopupBackKey final : IDailyPopupBackKey {
    bool IsOpen() const override { return isOpen; }
    // Closes itself as well as counting, so a test can tell from either field that the press
    // arrived.
    void OnAndroidBackButton() override {
        ++backPresses;
        isOpen = false;
    }
    bool isOpen = false;
    int backPresses = 0;
};

class ConfirmExitTest : public SheetFixture {
protected:
    ConfirmExitTest() {
        // The scene is given a pointer to the fixture's own member, so the tests can change the
        // popup's state and the controller sees it at once.
        DailyPopupBackKey* daily = &daily_;
        MakeSheetScene([daily](Context& context) {
            context.Register<DailyPopupBackKey>().FromInstance(daily).To<IDailyPopupBackKey>();
            context.Register<ConfirmExitPopupViewController>().FromNew().NonLazy();
        });
        exit_ = &Resolve<ConfirmExitPopupViewController>();
    }

    const Strings& Reports() { return analytics_.backButtonUses; }
    std::size_t Haptics() { return played_.haptics.size(); }
    // Needs an open exit sheet, whose content is the container's first child. It is looked up on
    // every call, so after a reopening it gives the new sheet's content.
    ExitSlidePopupContentView& Content() {
        auto& container = exit_->OpenSheet()->contentContainer->GetGameObject();
        return *container.Children().at(0)->GetComponent<ExitSlidePopupContentView>();
    }

    DailyPopupBackKey daily_;
    ConfirmExitPopupViewController* exit_ = nullptr;
};

TEST_F(ConfirmExitTest, TheBackKeyOpensTheExitSheetAndASecondPressClosesIt) {
    PressBack();
    EXPECT_EQ(Reports(), Strings{"Menu"});
    ASSERT_TRUE(exit_->IsOpen());
    EXPECT_EQ(exit_->OpenSheet()->holderPanel->SizeDelta().y, 306);
    EXPECT_TRUE(exit_->OpenSheet()->HasFade());
    EXPECT_EQ(Content().title->GetText(), "Leaving already?");
    EXPECT_EQ(played_.haptics, std::vector<VibrationType>{VibrationType::Medium});
    StepFor(0.6);
    PressBack();
    EXPECT_EQ(Reports(), (Strings{"Menu", "Menu"}));
    StepFor(0.3);
    EXPECT_FALSE(exit_->IsOpen());
    EXPECT_EQ(Sheets().OpenCount(), 0u);
    // Still the one haptic from the opening.
    EXPECT_EQ(Haptics(), 1u);   // the second press only closed

    // Keep playing closes it with a haptic; the next press opens it again.
    PressBack();
    StepFor(0.6);
    Content().cancelButton->Button()->Press();
    // Three in all: the first opening, the second opening and the button.
    EXPECT_EQ(Haptics(), 3u);
    StepFor(0.3);
    EXPECT_FALSE(exit_->IsOpen());
    PressBack();
    EXPECT_TRUE(exit_->IsOpen());
}

// Both buttons' labels read on their fills: a contrast of at least 3:1 between the colours given.
TEST_F(ConfirmExitTest, TheButtonsLabelsReadOnTheirFills) {
    // Relative luminance as WCAG defines it: each channel is made linear, then weighted by how
    // bright the eye finds it. Alpha is not taken into account.
    const auto luminance = [](Platform::Engine::Color c) {
        auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    PressBack();
    StepFor(0.6);
    for (RoundedButtonView* button : {Content().exitGameButton, Content().cancelButton}) {
        ASSERT_NE(button->buttonText, nullptr);
        ASSERT_NE(button->backgroundColorImage, nullptr);
        const float a = luminance(button->buttonText->GetColor());
        const float b = luminance(button->backgroundColorImage->GetColor());
        // Ordering by max and min gives the same ratio whether the label or the fill is lighter.
        // White on a mid grey of 0.5 gives (1 + 0.05) / (0.214 + 0.05), about 3.98, and passes.
        EXPECT_GE((std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f), 3.0f) << button->buttonText->GetText();
    }
}

TEST_F(ConfirmExitTest, WithTheDailyPopupOpenTheKeyGoesToIt) {
    daily_.isOpen = true;
    PressBack();
    EXPECT_EQ(Reports(), Strings{"Daily"});
    EXPECT_EQ(daily_.backPresses, 1);
    EXPECT_FALSE(daily_.isOpen);
    EXPECT_EQ(Sheets().OpenCount(), 0u);
    // The controller adds no haptic of its own when it hands the key over.
    EXPECT_EQ(Haptics(), 0u);
}

TEST_F(ConfirmExitTest, ConfirmQuitsTheApplication) {
    PressBack();
    StepFor(0.6);
    Content().exitGameButton->Button()->Press();
    EXPECT_EQ(Resolve<AnalyticsEventDispatcher>().backButtonExits, 1);
    // One for opening the sheet and one for the button.
    EXPECT_EQ(Haptics(), 2u);
    EXPECT_TRUE(App().HasQuit());
}

TEST_F(ConfirmExitTest, WithAnotherSheetOpenTheKeyClosesThatOneInstead) {
    Sheets().OpenSlidePanel(Request("CloudLogin", 242));
    StepFor(0.6);
    PressBack();
    // The use is reported as "Menu" even though the press goes to another sheet.
    EXPECT_EQ(Reports(), Strings{"Menu"});
    EXPECT_FALSE(exit_->IsOpen());
    // Opening that sheet and closing it with the key make one haptic between them.
    EXPECT_EQ(Haptics(), 1u);
    StepFor(0.3);
    EXPECT_EQ(Sheets().OpenCount(), 0u);
}

}  // namespace
}  // namespace Game::Tests
