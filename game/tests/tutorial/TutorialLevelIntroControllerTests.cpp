#include <gtest/gtest.h>

#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/EventScope.h"
#include "game/shell/events/TutorialIntroAnimationFinishedEvent.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/GameFixture.h"
#include "game/tutorial/TutorialLevelIntroController.h"

namespace Game::Tests {
namespace {

// The tutorial level's intro in its scene: it starts the intro's music when it initialises (unless
// the first-run language choice did so before it) and hands the level its start on the next frame.
class TutorialLevelIntroControllerTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        EventRegistration::Register(context, EventScope::App);
    }
};

TEST_F(TutorialLevelIntroControllerTest, TheIntroStartsTheMusicUnlessTheLanguageChoiceDidAndThenStartsTheLevel) {
    for (const bool languageChoiceShown : {false, true}) {
        SCOPED_TRACE(languageChoiceShown);
        if (languageChoiceShown) GameInfo::SetLanguageSelectionShowed();
        const auto& music = RecordEvents<TutorialSceneInitializedEvent>();
        MakeScene([](Context& context) {
            EventRegistration::Register(context, EventScope::TutorialLevel);
            context.Register<TutorialLevelIntroController>().FromNew().NonLazy();
        }, "TutorialLevel");
        const auto& finished = RecordEvents<TutorialIntroAnimationFinishedEvent>();
        EXPECT_EQ(music.size(), languageChoiceShown ? 0u : 1u);
        EXPECT_TRUE(finished.empty());
        StepFrames(2);
        EXPECT_EQ(finished.size(), 1u);
    }
}

}  // namespace
}  // namespace Game::Tests
