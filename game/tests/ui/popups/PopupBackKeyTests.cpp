#include "framework/views/ViewOperator.h"
#include "framework/views/ViewState.h"
#include "game/ui/popups/PopupBackKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menu/ConfirmExitPopupViewController.h"
#include "game/tests/support/SheetFixture.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::View::ViewState;

// A menu scene with the back key's popup service, the exit confirmation and two test popups: the
// first with a close button (a shop, an offer), the second without (a claim waiting for its tap).
class PopupBackKeyTest : public SheetFixture {
protected:
    PopupBackKeyTest() {
        MakeSheetScene([](Context& context) {
            context.Register<PopupBackKey>().FromNew().NonLazy();
            context.Register<ConfirmExitPopupViewController>().FromNew().NonLazy();
            context.Register<TestPopup<1>>().FromNew().NonLazy();
            context.Register<TestPopup<2>>().FromNew().NonLazy();
        });
        Closable().withCloseButton = true;
    }

    TestPopup<1>& Closable() { return Resolve<TestPopup<1>>(); }
    TestPopup<2>& Claim() { return Resolve<TestPopup<2>>(); }
    PopupBackKey& Keys() { return Resolve<PopupBackKey>(); }
    ConfirmExitPopupViewController& Exit() { return Resolve<ConfirmExitPopupViewController>(); }
    template <int N>
    static ViewState State(TestPopup<N>& popup) {
        return popup.viewOperator() != nullptr ? popup.viewOperator()->State() : ViewState::Closed;
    }
    void Settle() { StepFrames(40); }
};

TEST_F(PopupBackKeyTest, TheBackKeyClosesTheTopPopupByItsCloseButtonAndOpensNoExitOverIt) {
    Closable().OpenView(true, 0);
    Settle();
    ASSERT_EQ(Keys().OpenViews().size(), 1u);
    PressBack();
    EXPECT_EQ(Closable().built.back()->closingAnimations, 1);   // as a tap on its close button
    Settle();
    EXPECT_EQ(State(Closable()), ViewState::Closed);
    EXPECT_EQ(Closable().closes, 1);
    EXPECT_FALSE(Exit().IsOpen());
    EXPECT_EQ(Sheets().OpenCount(), 0u);
    EXPECT_TRUE(Keys().OpenViews().empty());

    // With nothing open the back key is the menu's again: the exit confirmation.
    PressBack();
    EXPECT_TRUE(Exit().IsOpen());
}

TEST_F(PopupBackKeyTest, APopupWithoutACloseButtonKeepsThePressAndStaysOpen) {
    Claim().OpenView(true, 0);
    Settle();
    PressBack();
    Settle();
    EXPECT_EQ(State(Claim()), ViewState::Opened);
    EXPECT_EQ(Claim().built.back()->closingAnimations, 0);
    EXPECT_FALSE(Exit().IsOpen());
    EXPECT_EQ(Sheets().OpenCount(), 0u);
    EXPECT_EQ(analytics_.backButtonUses, std::vector<std::string>{"Menu"});   // the press is still reported
}

TEST_F(PopupBackKeyTest, OnlyTheTopPopupClosesPerPressAndAClosingOneKeepsTheNextPress) {
    Claim().OpenView(true, 0);
    Closable().OpenView(true, 0);   // over the claim
    Settle();
    PressBack();
    PressBack();   // the closable one is closing: nothing more
    EXPECT_EQ(Closable().built.back()->closingAnimations, 1);
    Settle();
    EXPECT_EQ(State(Closable()), ViewState::Closed);
    EXPECT_EQ(State(Claim()), ViewState::Opened);
    ASSERT_EQ(Keys().OpenViews().size(), 1u);
    EXPECT_EQ(Keys().OpenViews().front(), Claim().built.back());
    EXPECT_FALSE(Exit().IsOpen());
}

TEST_F(PopupBackKeyTest, ASheetOverAPopupClosesFirstAndThePopupStays) {
    Closable().OpenView(true, 0);
    Settle();
    Sheets().OpenSlidePanel(Request("Probe"));
    StepFor(0.6);
    PressBack();
    StepFor(0.6);
    EXPECT_EQ(Sheets().OpenCount(), 0u);
    EXPECT_EQ(State(Closable()), ViewState::Opened);
    EXPECT_EQ(Closable().built.back()->closingAnimations, 0);
    PressBack();
    Settle();
    EXPECT_EQ(State(Closable()), ViewState::Closed);
}

}  // namespace
}  // namespace Game::Tests
