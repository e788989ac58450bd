// Stand-in: plays the daily quest popup's secondary opening, the claimed koi's bubble closing and the koi button's new count (comes with the feature animations)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class KoiBubbleVFXController;
class VFXController;

// The parts of the daily quest popup its animations move: the panel's groups, the title and the
// description, the koi button with its count and the counts before and after a koi claim.
struct DailyQuestPopupAnimationModel {
    std::vector<Platform::Engine::CanvasGroup*> canvasGroups;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::RectTransform* koiButtonRect = nullptr;
    Platform::Engine::Text* koiButtonCountText = nullptr;
    std::string previousKoiCountText;
    std::string currentKoiCountText;
    const VFXController* buttonGlowVFX = nullptr;
};

// The claimed koi's bubble going back into the pond: the bubble, where it closes (the popup's own
// rect) and where its orb would fly (the koi button), the actions around it and the completion.
struct DailyQuestOrbAnimationModel {
    KoiBubbleVFXController* bubbleVFX = nullptr;
    float startDelay = 0;
    Platform::Engine::RectTransform* popupTransform = nullptr;
    const VFXController* orbVFX = nullptr;
    Platform::Engine::RectTransform* target = nullptr;
    std::function<void()> hapticAction;
    std::function<void()> onComplete;
    AnimationPreset orbPreset;
    std::function<void()> orbAppearSound;
    std::function<void()> destroyBubbleAction;
    std::function<void()> popoverAction;
    std::function<void()> highlightAction;
};

// Stand-in of the daily quest popup's animations, as far as its fades and koi claim need them.
// - AnimateDailyQuestPopupSecondaryOpening: the groups, the title and the description back to full
//   alpha over 0.5 s, `callback` at 0.5 s when opened from the koi collection, else at 0.3 s, then
//   the title fading out from 2.5 s and the description from 2.6 s (0.5 s each).
// - AnimateClaimBubbleDisappear: after the model's start delay the bubble is tinted for collecting
//   (its colour to white and clear over 0.3 s), hidden, and the model's completion runs.
// - AnimateCollectionButtonClaim: the count shows the previous count; after 1 s it turns to the
//   current one as the button swells to 1.2 and back (0.15 s each way).
// While AnimationRecording is on each call is recorded by name ("secondary opening", "secondary
// opening from the collection", "claim bubble close", "collection button claim"). Each sequence
// belongs to the caller.
class DailyQuestPopupAnimation {
public:
    DailyQuestPopupAnimation() = delete;

    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float CALLBACK_FROM_COLLECTION = 0.5f;
    static constexpr float CALLBACK_OTHERWISE = 0.3f;
    static constexpr float TITLE_OUT_AT = 2.5f;
    static constexpr float DESCRIPTION_OUT_AT = 2.6f;
    static constexpr float BUBBLE_TINT_SECONDS = 0.3f;
    static constexpr float COUNT_ROLL_DELAY = 1;
    static constexpr float COUNT_SWELL_SECONDS = 0.15f;

    static Platform::Tween::Sequence AnimateDailyQuestPopupSecondaryOpening(const DailyQuestPopupAnimationModel& model,
                                                                            std::function<void()> callback, bool openedFromCollection);
    static Platform::Tween::Sequence AnimateClaimBubbleDisappear(const DailyQuestOrbAnimationModel& model);
    static Platform::Tween::Sequence AnimateCollectionButtonClaim(const DailyQuestPopupAnimationModel& model);

    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
};

}  // namespace Game
