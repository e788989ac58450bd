/*
 * Builds the collection screen's fades from one helper that runs several canvas groups side by
 * side. Each public method picks the groups and their final alphas, and the two switches append
 * the caller's callback behind the fades. Nothing is kept between calls except the recorded names,
 * so the methods can be called in any order.
 */
#include "game/animations/DailyPuzzlePanelAnimation.h"

#include <initializer_list>
#include <utility>

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

Platform::Tween::Sequence FadeGroups(std::initializer_list<std::pair<Platform::Engine::CanvasGroup*, float>> groups, float seconds) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // The empty interval gives the first Join something to join at time 0, so the fades all start
    // together and the whole lasts `seconds`, not a sum: three groups at 0.3 s still take 0.3 s.
    sequence.AppendInterval(0);
    for (const auto& [group, alpha] : groups) {
        if (group != nullptr) sequence.Join(PresentationTweens::GroupAlpha(group, alpha, seconds));
    }
    sequence.AppendInterval(0);
    return sequence;
}

}  // namespace

Platform::Tween::Sequence DailyPuzzlePanelAnimation::AnimateCollectionPopupOpening(const DailyPuzzlePanelAnimationModel& model) {
    if (AnimationRecording::IsOn()) calls.emplace_back("opening");
    return FadeGroups({{model.backgroundCanvasGroup, 1}, {model.scrollViewCanvasGroup, 1}, {model.cardCollectionCanvasGroup, 1}},
                      FADE_SECONDS);
}

Platform::Tween::Sequence DailyPuzzlePanelAnimation::AnimateCollectionPopupClosing(const DailyPuzzlePanelAnimationModel& model) {
    if (AnimationRecording::IsOn()) calls.emplace_back("closing");
    // The single card goes out too, since the screen can be closed from either view.
    return FadeGroups({{model.backgroundCanvasGroup, 0}, {model.scrollViewCanvasGroup, 0}, {model.cardCollectionCanvasGroup, 0},
                       {model.singleCardCanvasGroup, 0}},
                      FADE_SECONDS);
}

Platform::Tween::Sequence DailyPuzzlePanelAnimation::AnimateSwitchToSingleCardView(const DailyPuzzlePanelAnimationModel& model,
                                                                                  std::function<void()> callback) {
    if (AnimationRecording::IsOn()) calls.emplace_back("single");
    Platform::Tween::Sequence sequence =
        FadeGroups({{model.cardCollectionCanvasGroup, 0}, {model.singleCardCanvasGroup, 1}}, FADE_SECONDS);
    // Appended, so it runs once the fades are over, or straight away if both groups are null.
    // Calling an empty std::function would throw, hence the check.
    sequence.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    return sequence;
}

Platform::Tween::Sequence DailyPuzzlePanelAnimation::AnimateSwitchToCollectionView(const DailyPuzzlePanelAnimationModel& model,
                                                                                  std::function<void()> callback) {
    if (AnimationRecording::IsOn()) calls.emplace_back("collection");
    Platform::Tween::Sequence sequence =
        FadeGroups({{model.cardCollectionCanvasGroup, 1}, {model.singleCardCanvasGroup, 0}}, FADE_SECONDS);
    sequence.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    return sequence;
}

}  // namespace Game
