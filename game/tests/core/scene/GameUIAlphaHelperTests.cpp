/*
 * Sends fade events to the project context and reads the alpha of the two canvas groups that the
 * scene's helper is bound to. A test calls MakeHelper first, which builds the groups and the
 * scene, then Fade, then steps time by hand and checks the alphas and how often the completion
 * callback ran. The list of effect fade-outs is static and outlives a test, so the fixture empties
 * it at both ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/scene/GameUIAlphaHelper.h"
#include "game/presentation/VFXController.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;

// The helper in a scene over two canvas groups, FadeUIEvent app-wide.
class GameUIAlphaHelperTest : public Tests::GameFixture {
protected:
    GameUIAlphaHelperTest() {
        VFXController::FadeOuts().clear();
        AddToProject([](Context& context) { EventRegistration::Register(context, EventScope::App); });
    }
    ~GameUIAlphaHelperTest() override { VFXController::FadeOuts().clear(); }

    GameUIAlphaHelper& MakeHelper(bool ignoreWide = false) {
        auto& root = GameObject::Create("GameUI");
        wide = &GameObject::Create("CanvasWide").AddComponent<CanvasGroup>();
        narrow = &GameObject::Create("CanvasNarrow").AddComponent<CanvasGroup>();
        wide->GetGameObject().SetParent(&root);
        narrow->GetGameObject().SetParent(&root);
        auto& helper = root.AddComponent<GameUIAlphaHelper>();
        // The groups and the flag are set before the scene is made, so the NonLazy binding never
        // hands over a helper without them.
        helper.canvasGroupWide = wide;
        helper.canvasGroupNarrow = narrow;
        helper.ignoreWideCanvasGroup = ignoreWide;
        MakeScene([&helper](Context& context) { context.Register<GameUIAlphaHelper>().FromInstance(&helper).NonLazy(); });
        return helper;
    }

    void Fade(float fade, float duration, float from, std::function<void()> onComplete = {}) {
        FadeUIEvent event;
        event.fade = fade;
        event.duration = duration;
        event.from = from;
        event.onComplete = std::move(onComplete);
        Project().SendEvent(event, nullptr);
    }

    CanvasGroup* wide = nullptr;
    CanvasGroup* narrow = nullptr;
};

TEST_F(GameUIAlphaHelperTest, BothGroupsFadeAndTheNarrowOneCompletesOnce) {
    MakeHelper();
    int completed = 0;
    Fade(1, 0.25f, 0, [&] { ++completed; });
    EXPECT_EQ(narrow->Alpha(), 0);
    EXPECT_EQ(wide->Alpha(), 0);
    Step(0.125);
    EXPECT_GT(narrow->Alpha(), 0);
    EXPECT_LT(narrow->Alpha(), 1);
    EXPECT_FLOAT_EQ(wide->Alpha(), narrow->Alpha());
    // 0.125 s plus 3 frames of 0.1 s makes 0.425 s, past the 0.25 s fade, so the alpha has to rest
    // on exactly 1.
    StepFrames(3, 0.1);
    EXPECT_EQ(narrow->Alpha(), 1);
    EXPECT_EQ(wide->Alpha(), 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(GameUIAlphaHelperTest, IgnoringTheWideGroupFadesOnlyTheNarrowOne) {
    MakeHelper(true);
    wide->SetAlpha(0.3f);
    int completed = 0;
    Fade(0, 0.2f, 1, [&] { ++completed; });
    StepFrames(3, 0.1);
    EXPECT_EQ(narrow->Alpha(), 0);
    EXPECT_FLOAT_EQ(wide->Alpha(), 0.3f);
    EXPECT_EQ(completed, 1);
}

TEST_F(GameUIAlphaHelperTest, TargetsUpToAHalfFadeTheEffectsOut) {
    MakeHelper();
    struct Case {
        float fade;
        bool fadesEffects;
    };
    // The limit is inclusive: 0.5 still fades the effects out, 0.51 does not. Clearing the list
    // for each case keeps its size at 0 or 1.
    for (const Case c : {Case{0, true}, Case{0.5f, true}, Case{0.51f, false}, Case{1, false}}) {
        VFXController::FadeOuts().clear();
        Fade(c.fade, 0, 1);
        ASSERT_EQ(VFXController::FadeOuts().size(), c.fadesEffects ? 1u : 0u) << c.fade;
        if (c.fadesEffects) {
            // The effects take 0.5 s even though the event asked for a duration of 0.
            EXPECT_EQ(VFXController::FadeOuts()[0].duration, 0.5f);
        }
    }
}

TEST_F(GameUIAlphaHelperTest, ASecondFadeRestartsFromItsOwnStart) {
    MakeHelper();
    int first = 0;
    int second = 0;
    Fade(1, 1, 0, [&] { ++first; });
    StepFrames(5, 0.1);
    // Half of the first fade is over here. The new one jumps to its own start of 0.8 and does not
    // go on from the alpha reached.
    Fade(0, 1, 0.8f, [&] { ++second; });
    EXPECT_FLOAT_EQ(narrow->Alpha(), 0.8f);
    Step(0.5);
    EXPECT_GT(narrow->Alpha(), 0);
    EXPECT_LT(narrow->Alpha(), 0.8f);
    StepFrames(6, 0.1);
    EXPECT_EQ(narrow->Alpha(), 0);
    EXPECT_EQ(first, 0);   // the stopped fade never completes
    EXPECT_EQ(second, 1);
}

TEST_F(GameUIAlphaHelperTest, AFadeOfAScreenThatIsGoneNeverCompletes) {
    MakeHelper();
    int completed = 0;
    Fade(1, 0.5f, 0, [&] { ++completed; });
    Step(0.1);
    // Both groups go 0.1 s into a 0.5 s fade; the 1 s stepped afterwards would have been enough to
    // complete it.
    GameObject::Destroy(narrow->GetGameObject());
    GameObject::Destroy(wide->GetGameObject());
    StepFrames(10, 0.1);
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace Game
