// Stand-in: flies the daily popup's progress orb into the owl, raises a won card's orb from it and flies that orb into the collection button (comes with the feature animations)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/listeners/ListenerList.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class DailyPuzzleOwlView;

// What the daily popup's orb animations are given: the camera's move, the owl figure, whether a card
// is won, the haptic, and for the card's flight the collection button it ends in.
struct DailyPuzzleOrbAnimationModel {
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    std::function<void()> cameraAction;
    DailyPuzzleOwlView* owlView = nullptr;
    Platform::Engine::RectTransform* collectionButtonTransform = nullptr;
    bool isClaim = false;
    Action hapticAction;
};

// Stand-in of the daily popup's orbs, as far as their timing: the progress orb moves the camera at
// once and touches the owl (the haptic) after PROGRESS_SECONDS; the card orb moves the camera and
// calls its orb sound at once and its card-appear action after CARD_APPEAR_SECONDS; the card's
// flight moves the camera back and ends with the haptic after COLLECT_SECONDS. Each returned
// sequence belongs to the caller. While AnimationRecording is on (for tests) each call is recorded
// in `calls` ("progress orb", "card orb", "card collect"). The orb, stone-hit and trail effects
// come with the feature animations.
class DailyPuzzleOrbAnimation {
public:
    static constexpr float PROGRESS_SECONDS = 1.5f;
    static constexpr float CARD_APPEAR_SECONDS = 1.0f;
    static constexpr float COLLECT_SECONDS = 1.0f;

    Platform::Tween::Sequence AnimateDailyPuzzleProgressOrb(const DailyPuzzleOrbAnimationModel& model);
    Platform::Tween::Sequence AnimateDailyPuzzleCardClaimOrb(const DailyPuzzleOrbAnimationModel& model,
                                                             DailyPuzzleOrbAnimationModel::Action claimOrbSound,
                                                             DailyPuzzleOrbAnimationModel::Action cardAppearSound);
    Platform::Tween::Sequence AnimateDailyPuzzleCardCollect(const DailyPuzzleOrbAnimationModel& model);

    std::vector<std::string> calls;
};

}  // namespace Game
