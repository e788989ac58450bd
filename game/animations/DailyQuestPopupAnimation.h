#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/VFXSortData.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class Material;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class CardOrbVFXController;
class DailyQuestBackgroundAnimation;
class DailyQuestPopupView;
class KoiBubbleVFXController;
class VFXController;

// A part of the popup that rises into place as it fades in: its rect, its group or its text (either
// may be absent) and the anchored y it rests at, taken once by the view so that an entrance started
// while another still runs does not drift.
struct DailyQuestRisingPart {
    Platform::Engine::RectTransform* rect = nullptr;
    Platform::Engine::CanvasGroup* group = nullptr;
    Platform::Engine::Text* text = nullptr;
    float restingY = 0;
};

// The parts of the daily quest popup its animations move: the panel's groups, the title and the
// other texts, the koi bar and the quest rows, the bars' glow materials, the close button, the koi
// button with its count and the counts before and after a koi claim.
struct DailyQuestPopupAnimationModel {
    Platform::Engine::CanvasGroup* popupCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* excludedCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* collectionCanvasGroup = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* congratulatoryText = nullptr;
    Platform::Engine::Text* targetProgressText = nullptr;
    DailyQuestRisingPart questInfoText;
    DailyQuestRisingPart timerText;
    DailyQuestRisingPart mainProgressView;
    std::vector<DailyQuestRisingPart> progressCards;
    // The glow materials of the koi bar and of the reward bar (the same one without a reward bar).
    std::vector<std::shared_ptr<Platform::Engine::Material>> barMaterials;
    Platform::Engine::RectTransform* closeButtonRect = nullptr;
    Platform::Engine::Image* closeButtonImage = nullptr;
    Platform::Engine::Image* closeButtonIconImage = nullptr;
    AnimationPreset buttonInPreset;
    Platform::Engine::RectTransform* koiButtonRect = nullptr;
    Platform::Engine::Text* koiButtonCountText = nullptr;
    std::string previousKoiCountText;
    std::string currentKoiCountText;
    Platform::Engine::Image* koiButtonIcon = nullptr;
    // The glowy-stars effect the count roll spawns on the koi button's icon, sorted by `sortData`.
    const VFXController* buttonGlowVFX = nullptr;
    VFXSortData sortData;
    AnimationPreset soviEaseIn;
};

// The claimed koi's bubble going back into the pond: the bubble, where it closes (the popup's own
// rect) and where its orb would fly (the koi button), the actions around it and the completion.
struct DailyQuestOrbAnimationModel {
    KoiBubbleVFXController* bubbleVFX = nullptr;
    float startDelay = 0;
    Platform::Engine::RectTransform* popupTransform = nullptr;
    const CardOrbVFXController* orbVFX = nullptr;
    Platform::Engine::RectTransform* target = nullptr;
    std::function<void()> hapticAction;
    std::function<void()> onComplete;
    CurvedAnimationPreset orbPreset;
    std::function<void()> orbAppearSound;
    std::function<void()> destroyBubbleAction;
    std::function<void()> popoverAction;
    std::function<void()> highlightAction;
    // Added by the popup view as it plays the ending.
    DailyQuestPopupView* popUpView = nullptr;
    DailyQuestBackgroundAnimation* backgroundAnimation = nullptr;
};

// The daily quest popup's foreground animations (the pond behind it has its own). Times are from
// the start of each sequence.
// - AnimateDailyQuestPopupOpening: the title from alpha 0 at 0.2 s, the description and the koi
//   requirement at 0.3 s (0.5 s, Linear); the koi button area from 0 to 1 at 0.35 s (0.5 s); the koi
//   bar and the rows at 0.35 s (AnimateMainProgressView, AnimateProgressViews); the close button at
//   0.6 s (it grows from 0.6 as its images fade back to their alpha).
// - AnimateMainProgressView: the bars' "_GradientAlpha" set to 0.5 and the info and timer texts to
//   alpha 0 at once; then the koi bar rises 15 units into place (1 s, the button-in preset) as its
//   group fades in from 0 (0.68 s, Linear), "_GradientAlpha" goes to 1 (0.5 s, OutSine) and the info
//   and timer texts fade in (0.5 s, OutSine) as they rise 15 units (1 s, the preset).
// - AnimateProgressViews: row i rises 15 units into place (1 s, the preset) and fades in from 0
//   (0.68 s, Linear), starting at i x 0.05 s.
// - AnimateDailyQuestPopupSecondaryOpening: the panel and the info groups to 1 (0.5 s, OutSine), the
//   title to 1 at 0.2 s (0.75 s, Linear), the koi bar and the rows at 0.25 s as in the opening; only
//   when opened from the koi collection, the congratulatory line, the description, the requirement,
//   the info and the timer texts to 1 at 0.25 s (0.5 s, OutSine); `callback` at 0.5 s from the
//   collection, else at 0.3 s; the close button at 0.4 s; the title fading out from 2.5 s and the
//   description from 2.6 s (0.7 s each, Linear). The sequence is playing when it returns.
// - AnimateClaimBubbleDisappear: after the model's start delay the bubble is tinted for collecting
//   (its colour to white and clear over 0.3 s), hidden, and the model's completion runs.
// - AnimateCollectionButtonClaim: 1 s, then the count roll (AnimateCollectionButtonKoiCount), which
//   is built at once: the stars effect spawned on the icon and hidden; the count shows the previous
//   count ("0" when empty) with two copies over it, the leaving one showing the previous count and
//   the arriving one the current count, clear and 5 units low. At once the icon flashes white and
//   back twice (1 s each way) from 0.25 s and the leaving copy whitens (0.5 s). In the roll: the
//   count emptied at 0.25 s; the stars on at 0.5 s as the icon swells to 1.1 (0.75 s, the ease-in
//   preset) and back from 1.25 s (0.35 s, InOutSine); the leaving copy rises 5 from 1 s (0.5 s) and
//   fades from 1.25 s (0.25 s); the arriving copy rises 5 into the count's place from 1.25 s (0.5 s)
//   as it appears (0.15 s) and takes back its colour from 2 s (1 s). At the end (3 s) the count
//   shows the current count; the copies go with the roll however it ends.
// While AnimationRecording is on each call is recorded by name ("opening", "secondary opening",
// "secondary opening from the collection", "claim bubble close", "collection button claim"). Each
// sequence belongs to the caller.
class DailyQuestPopupAnimation {
public:
    DailyQuestPopupAnimation() = delete;

    static constexpr float FADE_SECONDS = 0.5f;
    // The claim bubble's disappear time handed to its koi's collect colour.
    static constexpr float KOI_COLLECT_DISAPPEAR_SECONDS = 0.3f;
    static constexpr float TITLE_IN_AT = 0.2f;
    static constexpr float TEXTS_IN_AT = 0.3f;
    static constexpr float PARTS_IN_AT = 0.35f;
    static constexpr float CLOSE_BUTTON_IN_AT = 0.6f;
    static constexpr float RISE = 15;
    static constexpr float RISE_SECONDS = 1;
    static constexpr float PART_FADE_SECONDS = 0.68f;
    static constexpr float CARD_STEP = 0.05f;
    static constexpr float SECONDARY_TITLE_SECONDS = 0.75f;
    static constexpr float SECONDARY_PARTS_AT = 0.25f;
    static constexpr float SECONDARY_CLOSE_BUTTON_AT = 0.4f;
    static constexpr float CALLBACK_FROM_COLLECTION = 0.5f;
    static constexpr float CALLBACK_OTHERWISE = 0.3f;
    static constexpr float TITLE_OUT_AT = 2.5f;
    static constexpr float DESCRIPTION_OUT_AT = 2.6f;
    static constexpr float TITLE_OUT_SECONDS = 0.7f;
    static constexpr const char* GRADIENT_ALPHA = "_GradientAlpha";
    static constexpr float BUBBLE_TINT_SECONDS = 0.3f;
    static constexpr float COUNT_ROLL_DELAY = 1;
    static constexpr float COUNT_ROLL_RISE = 5;

    static Platform::Tween::Sequence AnimateDailyQuestPopupOpening(const DailyQuestPopupAnimationModel& model);
    static Platform::Tween::Sequence AnimateMainProgressView(const DailyQuestPopupAnimationModel& model);
    static Platform::Tween::Sequence AnimateProgressViews(const DailyQuestPopupAnimationModel& model);
    static Platform::Tween::Sequence AnimateDailyQuestPopupSecondaryOpening(const DailyQuestPopupAnimationModel& model,
                                                                            std::function<void()> callback, bool openedFromCollection);
    static Platform::Tween::Sequence AnimateClaimBubbleDisappear(const DailyQuestOrbAnimationModel& model);
    static Platform::Tween::Sequence AnimateCollectionButtonClaim(const DailyQuestPopupAnimationModel& model);
    static Platform::Tween::Sequence AnimateCollectionButtonKoiCount(const DailyQuestPopupAnimationModel& model);

    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
};

}  // namespace Game
