// Stand-in: plays the tutorial level's intro and then hands the level its start (comes with the tutorials)
#pragma once

#include "framework/context/Hooks.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class MonoActionService;

// Stand-in of the tutorial level's intro: it shows nothing; it starts the intro's music as the intro
// does (TutorialSceneInitializedEvent when it initialises, unless the first-run language choice was
// shown, which sent it already) and says the intro has finished
// (TutorialIntroAnimationFinishedEvent) on the frame after the scene is set up, once the board and
// the wheel contexts are built, so the level starts at once. The intro view comes with the
// tutorials. The wait is scene-local and stopped at Dismiss.
class TutorialLevelIntroController final : public Lanmere::Tandrel::IInitializable,
                                           public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    void Dismiss() override;

private:
    Platform::Engine::Routine FinishNextFrame();

    MonoActionService* monoActionService_ = nullptr;
    Platform::Engine::RoutineHandle finish_;
};

}  // namespace Game
