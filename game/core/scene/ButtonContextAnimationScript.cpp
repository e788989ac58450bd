/*
 * Drives one canvas group's alpha from three level events. Each change first kills the tweens that
 * target the group, so the latest event wins and no older fade goes on writing the alpha. Both
 * fades run through one helper and differ only in the values passed and in whether their end is
 * announced. Initialize has to be paired with Dismiss, which removes the same three listeners.
 */
#include "game/core/scene/ButtonContextAnimationScript.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/presentation/AnimationConfig.h"
#include "game/shell/events/BoardCreatedEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Tweens.h"

namespace Game {

// The config may stay null, and the fades then use the values of a default AnimationConfig.
void ButtonContextAnimationScript::Inject(Lanmere::Tandrel::Injector& in) { in(_animationConfig, false); }

void ButtonContextAnimationScript::Initialize() {
    FollowEvent<BoardCreatedEvent>(this, TANDREL_LISTENER(this, &ButtonContextAnimationScript::OnBoardCreated));
    FollowEvent<LevelBeginEvent>(this, TANDREL_LISTENER(this, &ButtonContextAnimationScript::OnLevelBegin));
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &ButtonContextAnimationScript::OnCompleteLevel));
}

void ButtonContextAnimationScript::Dismiss() {
    UnfollowEvent<BoardCreatedEvent>(this, TANDREL_LISTENER(this, &ButtonContextAnimationScript::OnBoardCreated));
    UnfollowEvent<LevelBeginEvent>(this, TANDREL_LISTENER(this, &ButtonContextAnimationScript::OnLevelBegin));
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &ButtonContextAnimationScript::OnCompleteLevel));
}

void ButtonContextAnimationScript::OnBoardCreated(const BoardCreatedEvent& /*event*/) {
    if (contextCanvasGroup == nullptr) return;
    // Killed before the alpha is set, or a fade still running or waiting out its delay would bring
    // the buttons back.
    Platform::Tween::KillByTarget(contextCanvasGroup);
    contextCanvasGroup->SetAlpha(0);
}

void ButtonContextAnimationScript::OnLevelBegin(const LevelBeginEvent& /*event*/) {
    // Copied by value, since the fallback AnimationConfig is a temporary that is gone after this
    // statement.
    const AnimationPreset preset = _animationConfig != nullptr ? _animationConfig->gameplayButtonsFadeInAnimation
                                                               : AnimationConfig{}.gameplayButtonsFadeInAnimation;
    Fade(1, preset.duration, preset.ease, FADE_IN_DELAY, true);
}

void ButtonContextAnimationScript::OnCompleteLevel(const CompleteLevelEvent& /*event*/) {
    const AnimationPreset preset = _animationConfig != nullptr ? _animationConfig->gameplayButtonsFadeOutAnimation
                                                               : AnimationConfig{}.gameplayButtonsFadeOutAnimation;
    Fade(0, preset.duration, preset.ease, 0, false);
}

void ButtonContextAnimationScript::Fade(float to, float duration, Platform::Tween::Ease ease, float delay, bool announce) {
    if (contextCanvasGroup == nullptr) return;
    Platform::Tween::KillByTarget(contextCanvasGroup);
    // The callbacks test this reference instead of holding the bare pointer, because the group can
    // be destroyed while the tween waits or runs.
    const Platform::Engine::ObjectRef<Platform::Engine::CanvasGroup> group(contextCanvasGroup);
    // Starting from the present alpha keeps an interrupted fade smooth: a fade-out that cuts in at
    // 0.4 goes from 0.4 to 0.
    auto tween = Platform::Tween::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                                            [group](const float& alpha) {
                                                if (group) group->SetAlpha(alpha);
                                            },
                                            to, duration)
                     .SetEase(ease)
                     .SetDelay(delay)
                     .SetTarget(contextCanvasGroup)
                     .SetLink([group] { return group != nullptr; });
    // The event comes 0.75 s plus the preset's duration after the level begins; without a canvas
    // group there is no tween and so no event.
    if (announce) {
        tween.OnComplete([this] { SendEvent(this, SetGameButtonStatusEvent{{}, true}); });
    }
}

void ButtonContextAnimationScript::RemapReferences(const Platform::Engine::CloneMap& map) { map.Remap(contextCanvasGroup); }

}  // namespace Game
