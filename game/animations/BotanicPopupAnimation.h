#pragma once

#include <memory>
#include <string>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class UIAlphaAdjuster;

// What the openings move of the event's progress card: its own rectangle and its alpha adjuster.
struct BotanicProgressCardParts {
    Platform::Engine::RectTransform* rect = nullptr;
    UIAlphaAdjuster* alphaAdjuster = nullptr;
};

// What the completed opening moves of the share button: its rectangle, its background and its text.
struct BotanicShareButtonParts {
    Platform::Engine::RectTransform* rect = nullptr;
    Platform::Engine::Image* background = nullptr;
    Platform::Engine::Text* text = nullptr;
};

// What the plant-growing popup hands its openings: its texts, its progress card, its close
// button's icon and background, the share button, the callbacks it wants at their moments and the
// presets of the card's rise and the button's entrance (`buttonInPreset` of the base). The fields
// marked "the view's" are filled for the view's own use and not read here.
struct BotanicPopupAnimationModel : BaseUIAnimationModel {
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* timerText = nullptr;
    Platform::Engine::Text* stageText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* completeDescriptionText = nullptr;
    BotanicProgressCardParts cardView;
    Platform::Engine::Image* closeButtonImage = nullptr;
    Platform::Engine::Image* closeButtonBgImage = nullptr;
    BotanicShareButtonParts openSharePanelButton;
    Action progressFadeInCallback;
    Action progressTextAnimationCallback;
    AnimationPreset easeInpreset;
    Action fadeInText1Action, fadeOutText1Action, fadeInText2Action, fadeOutText2Action;
    // The view's.
    float waitTime = 0;
    Platform::Engine::Text* introInfoText = nullptr;
    std::string introTextKeyBase;
    Action fadeInText3Action, fadeInText4Action, fadeOutText3Action, fadeOutText4Action;
    AnimationPreset easeOutAnimation;
};

// The plant-growing popup's openings. The normal one: the header and timer fade in (0.5 s) with the
// close icon from 0.75 s, the stage text and the card rise 15 units into place from 0.25 s, the
// description fades in from 0.5 s over 1.5 s, and the card's progress starts at 1.15 s. After a
// claim: the header at once, the card and the description from 0.5 s, the progress at 1.15 s and
// its text at 1.25 s. Both leave the close button's background at alpha 0.01. The completed
// opening: after `delay` + 0.25 s the header, the complete description (0.5 s later), the share
// button rising into place and the close icon (1 s later); the progress description stays clear.
// The intro's texts: the first in at 0.5 s and out at 4.5 s, the second in at 5 s and out at 7.5 s.
// Every operation stores its model first. Main thread only.
class BotanicPopupAnimation final : public BaseUIAnimation {
public:
    static constexpr float CLOSE_BACKGROUND_ALPHA = 0.01f;
    static constexpr float RISE = 15;

    Platform::Tween::Sequence AnimateBotanicPopupOpening(std::shared_ptr<BotanicPopupAnimationModel> model);
    Platform::Tween::Sequence AnimateBotanicPopupOpeningAfterClaim(std::shared_ptr<BotanicPopupAnimationModel> model);
    Platform::Tween::Sequence AnimateBotanicPopupCompletedOpening(std::shared_ptr<BotanicPopupAnimationModel> model, float delay);
    Platform::Tween::Sequence AnimateIntroAnim(std::shared_ptr<BotanicPopupAnimationModel> model);

    Platform::Tween::Sequence AnimateHeaderTexts(const BotanicPopupAnimationModel& model);
    Platform::Tween::Sequence AnimateStageTextIntro(const BotanicPopupAnimationModel& model);
    Platform::Tween::Sequence AnimateProgressCardIntro(const BotanicPopupAnimationModel& model, const BotanicProgressCardParts& cardView);
    // `primaryTextRt` and `reversed` change nothing.
    Platform::Tween::Sequence AnimateShareButtonIn(std::shared_ptr<BotanicPopupAnimationModel> model, Platform::Engine::RectTransform* buttonRt,
                                                   Platform::Engine::Image* buttonBgImage, Platform::Engine::Text* primaryText,
                                                   Platform::Engine::RectTransform* primaryTextRt, bool reversed);
};

}  // namespace Game
