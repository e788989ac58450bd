#include <gtest/gtest.h>

#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/EventScope.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tutorial/TutorialLevelIntroController.h"
#include "game/tutorial/TutorialLevelIntroViewFactory.h"

namespace Game::Tests {
namespace {

// The tutorial level's intro in a scene of its own: it starts the intro's music when it initialises
// (unless the first-run language choice was shown, which did so), reports its start when its view is
// built and plays its timeline when the view opens.
class TutorialLevelIntroControllerTest : public PopupFixture {
protected:
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        // TutorialSceneInitializedEvent comes with the popup fixture (the analytics dispatcher follows it).
    }
};

TEST_F(TutorialLevelIntroControllerTest, TheIntroStartsTheMusicUnlessTheLanguageChoiceDidAndOpensItsTimeline) {
    for (const bool languageChoiceShown : {false, true}) {
        SCOPED_TRACE(languageChoiceShown);
        if (languageChoiceShown) GameInfo::SetLanguageSelectionShowed();
        const auto& music = RecordEvents<TutorialSceneInitializedEvent>();
        const std::size_t reports = analytics_.tutorialEvents.size();
        PopupScene([](Context& context) {
            EventRegistration::Register(context, EventScope::TutorialLevel);
            context.RegisterFactory<TutorialLevelIntroView, TutorialLevelIntroViewFactory>(&TutorialLevelIntroView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<TutorialLevelIntroView>>()
                .ToSelf();
            context.Register<TutorialLevelIntroController>().FromNew().NonLazy();
        });
        EXPECT_EQ(music.size(), languageChoiceShown ? 0u : 1u);
        StepFrames(2);
        auto& intro = Resolve<TutorialLevelIntroController>();
        ASSERT_NE(intro.view(), nullptr);
        EXPECT_EQ(analytics_.tutorialEvents.size(), reports + 1);
        EXPECT_EQ(analytics_.tutorialEvents.back(), "intro_start");
        EXPECT_FALSE(intro.view()->Timeline().IsEmpty());
    }
}

}  // namespace
}  // namespace Game::Tests
