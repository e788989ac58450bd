/*
 * Checks a koi inventory card from its setup to its animations: the badge, the change button,
 * hiding the koi, the staggered slide-in and the pulse of a used koi. The fixture makes one
 * canvas, and its helper copies the template onto it, fills a model, initializes the copy and runs
 * a frame before a test sees it. Taps come back through the model's callback into a list shared
 * with the test. The animation tests then advance time in steps of 1/60 s and read positions,
 * alphas and material values between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/quest/KoiInventoryHolderView.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;

// Koi holders copied from the template onto a canvas, as the inventory panel lays them out.
class KoiInventoryHolderViewTest : public Tests::GameFixture {
protected:
    KoiInventoryHolderViewTest() {
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<Platform::Engine::RectTransform>();
        canvas_->AddComponent<Platform::Engine::Canvas>();
    }
    // The index serves as both FishID and HolderIndex, so Holder(3, ...) makes a tap on change
    // report 3. The frame stepped before returning means tests read the holder after one update,
    // not straight after Initialize.
    KoiInventoryHolderView& Holder(int index, const std::string& skin, bool badge) {
        auto& holder = GameObject::Instantiate(KoiInventoryHolderView::Template(), canvas_);
        KoiInventoryHolderModel model;
        model.FishID = index;
        model.FishSkeletonName = skin;
        model.IsBadgeActive = badge;
        model.HolderIndex = index;
        model.ChangeButtonModel.Text = "Change";
        // The callback captures the fixture, so a holder's change button may be tapped only while
        // the fixture lives.
        model.OnChangeClicked = [this](int at) { changes_.push_back(at); };
        holder.Initialize(model);
        Step();
        return holder;
    }
    // Both pointers are dereferenced directly, so the holder needs its koi graphic and skeleton in
    // place.
    static Platform::Engine::SkeletonAnimation& Koi(const KoiInventoryHolderView& holder) { return *holder.cardKoiGraphic->skeleton; }

    GameObject* canvas_ = nullptr;
    // Places in tap order, with repeats kept, so two taps on holder 3 give {3, 3}.
    std::vector<int> changes_;
};

TEST_F(KoiInventoryHolderViewTest, TheBadgeSaysItOnTheLeftUnmirroredAndChangeCallsWithTheHoldersPlace) {
    KoiInventoryHolderView& holder = Holder(3, "koi_ember", true);
    ASSERT_TRUE(holder.badgeView->GetGameObject().ActiveSelf());
    EXPECT_EQ(holder.badgeView->text->GetText(), "!");
    const auto badgeColor = holder.badgeView->bgImage->GetColor();
    EXPECT_NEAR(badgeColor.r, 0.776f, 1e-4f);
    EXPECT_NEAR(badgeColor.b, 0.38f, 1e-4f);
    // 120 steps of 1/60 s make 2 s, so the scale below is read after the pop and not during it.
    StepFrames(120, 1.0 / 60);   // the badge's pop
    const auto* badgeRect = holder.badgeView->GetGameObject().GetRectTransform();
    // A mirrored badge would have a negative x scale and an unfinished pop a small one; the 0.5
    // bound rules out both.
    EXPECT_GT(badgeRect->LocalScale().x, 0.5f) << "popped in, not mirrored";
    EXPECT_LT(badgeRect->AnchoredPosition().x, 0) << "on the left, where the template put it";
    Lanmere::Tandrel::Tools::SafeInvoke(holder.changeButton->button->ButtonClickEvent);
    Lanmere::Tandrel::Tools::SafeInvoke(holder.changeButton->button->ButtonClickEvent);
    EXPECT_EQ(changes_, (std::vector<int>{3, 3})) << "repeated taps all count";
    EXPECT_EQ(holder.changeButton->buttonText->GetText(), "Change");

    EXPECT_FALSE(Holder(0, "koi_ember", false).badgeView->GetGameObject().ActiveSelf());
}

TEST_F(KoiInventoryHolderViewTest, AnEmptySkinHidesTheKoiAndItsShadowAndKeepsTheCard) {
    KoiInventoryHolderView& holder = Holder(0, "koi_ember", false);
    // The koi has to be visible first, or the hidden state checked below would prove nothing about
    // the call.
    EXPECT_TRUE(holder.cardKoiGraphic->GetGameObject().ActiveSelf());
    holder.ChangeCardKoiGraphic("");
    EXPECT_FALSE(holder.cardKoiGraphic->GetGameObject().ActiveSelf());
    EXPECT_FALSE(holder.cardKoiShadowGraphic->GetGameObject().ActiveSelf());
    // The casts give the list one element type, since the parts are pointers to different
    // component classes.
    for (const auto* part : {static_cast<const Platform::Engine::Component*>(holder.bgImage), static_cast<const Platform::Engine::Component*>(holder.strokeImage),
                             static_cast<const Platform::Engine::Component*>(holder.changeButton)}) {
        // ActiveInHierarchy also fails when a parent was switched off, which ActiveSelf on the
        // part would miss.
        EXPECT_TRUE(part->GetGameObject().ActiveInHierarchy());
    }
    holder.ChangeCardKoiGraphic("koi_ember");
    EXPECT_TRUE(holder.cardKoiShadowGraphic->GetGameObject().ActiveSelf());
}

// Each holder rises 10 units back into place over the duration, 0.05 s after the one before it, so
// the fifth starts 0.2 s after the first; the koi fades in with it and the callback ends it.
TEST_F(KoiInventoryHolderViewTest, HoldersSlideInOneAfterAnotherAndTheFifthStartsAFifthOfASecondLate) {
    KoiInventoryHolderView& first = Holder(0, "koi_ember", false);
    KoiInventoryHolderView& fifth = Holder(4, "koi_ember", false);
    // The resting heights are read before the animation starts, because starting it moves the
    // holders down at once.
    const float y0 = first.selfRectTransform->AnchoredPosition().y;
    const float y4 = fifth.selfRectTransform->AnchoredPosition().y;
    first.SetInitialValues(0);
    fifth.SetInitialValues(0);
    int done = 0;
    first.AnimateHolderInOut(0.4f, 1, 0, [&done] { ++done; });
    fifth.AnimateHolderInOut(0.4f, 1, 4, [&done] { ++done; });
    // No frame has run since the call, so the offset and the clear koi are set by
    // AnimateHolderInOut or the preparation before it, without a flash at the resting place.
    EXPECT_FLOAT_EQ(first.selfRectTransform->AnchoredPosition().y, y0 - 10);
    EXPECT_FLOAT_EQ(Koi(first).color.a, 0);
    StepFrames(11, 1.0 / 60);   // 0.18 s
    EXPECT_GT(first.selfRectTransform->AnchoredPosition().y, y0 - 10) << "the first is on its way";
    EXPECT_FLOAT_EQ(fifth.selfRectTransform->AnchoredPosition().y, y4 - 10) << "the fifth still waits";
    StepFrames(3, 1.0 / 60);    // 0.23 s
    EXPECT_GT(fifth.selfRectTransform->AnchoredPosition().y, y4 - 10);
    // 44 frames have now run, about 0.73 s, past the fifth's end at 0.2 + 0.4 = 0.6 s.
    StepFrames(30, 1.0 / 60);   // 0.73 s
    EXPECT_FLOAT_EQ(first.selfRectTransform->AnchoredPosition().y, y0);
    EXPECT_FLOAT_EQ(fifth.selfRectTransform->AnchoredPosition().y, y4);
    EXPECT_FLOAT_EQ(Koi(fifth).color.a, 1);
    // The card's images settle at alphas of their own, 0.3 and 0.5, although the koi reaches 1.
    EXPECT_NEAR(first.bgImage->GetColor().a, 0.3f, 1e-4f);
    EXPECT_NEAR(first.glowImage->GetColor().a, 0.5f, 1e-4f);
    // Both callbacks share the counter, so 2 is the total for the two holders.
    EXPECT_EQ(done, 2);
}

TEST_F(KoiInventoryHolderViewTest, AUsedKoiPlaysItsSelectedIdleOnceThenItsCardIdleAndPulsesItsFill) {
    KoiInventoryHolderView& holder = Holder(0, "koi_ember", false);
    holder.AnimateKoiUsed();
    Platform::Engine::SkeletonAnimation& koi = Koi(holder);
    EXPECT_EQ(koi.CurrentAnimation(), KoiInventoryHolderView::CARD_IDLE_SELECTED);
    EXPECT_FLOAT_EQ(koi.GetMix(KoiInventoryHolderView::CARD_IDLE_SELECTED, KoiInventoryHolderView::CARD_IDLE), 0.5f);
    ASSERT_NE(holder.KoiMaterial(), nullptr);
    // With one material across the slot images, the fill phase read below stands for the whole
    // koi.
    for (const auto* slot : holder.cardKoiGraphic->SlotImages()) EXPECT_EQ(slot->GetMaterial(), holder.KoiMaterial()) << "its own material";
    float peak = 0;
    float fastest = 0;
    for (int frame = 0; frame < 150; ++frame) {   // 2.5 s
        Step(1.0 / 60);
        // The pulse rises and falls within the loop, so its top is caught as a running maximum;
        // sampling once a frame can miss the exact peak, hence the 0.02 tolerance.
        peak = std::max(peak, holder.KoiMaterial()->GetFloat(KoiInventoryHolderView::FILL_PHASE));
        // The skeleton's own speed is sampled the same way: it climbs to about 3 and must be back
        // at 1 after the 2.5 s.
        fastest = std::max(fastest, koi.TimeScale);
    }
    EXPECT_NEAR(peak, 0.5f, 0.02f);
    EXPECT_NEAR(holder.KoiMaterial()->GetFloat(KoiInventoryHolderView::FILL_PHASE), 0, 1e-4f) << "and back";
    EXPECT_NEAR(fastest, 3, 0.1f);
    EXPECT_FLOAT_EQ(koi.TimeScale, 1);
    EXPECT_NEAR(holder.glowImage->GetColor().a, 0.5f, 1e-3f);
    // The quickened selected idle has ended by now and the card idle loops.
    for (int frame = 0; frame < 180; ++frame) Step(1.0 / 60);
    EXPECT_EQ(koi.CurrentAnimation(), KoiInventoryHolderView::CARD_IDLE);
    // An animation played once would report itself complete here; a looping one does not.
    EXPECT_FALSE(koi.IsComplete());
}

}  // namespace
}  // namespace Game
