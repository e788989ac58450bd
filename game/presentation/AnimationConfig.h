#pragma once

#include <string>
#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/CameraMovementPreset.h"

namespace Platform::Engine {
class Resources;
}

namespace Game {

// The animation catalogue: the timings, eases and curves of the animations, by entry name, loaded
// once with the project context from the packaged asset "Presentation/AnimationConfig" (made by the
// content tools) and read-only from then on. Views, controllers and services copy the entry they
// name into their animation models. An entry the asset leaves out keeps the value written here; an
// entry left empty in the asset is a content error, and nothing checks the catalogue at start.
struct AnimationConfig {
    static constexpr const char* RESOURCE_PATH = "Presentation/AnimationConfig";
    static constexpr const char* LOG_TAG = "ANIMATION_CONFIG";

    // AnimationPreset entries (and the portal's secondary scale-in).
    AnimationPreset popupInAnimation{Platform::Tween::Ease::OutQuad, 0.35f};
    AnimationPreset popupOutAnimation{Platform::Tween::Ease::InQuad, 0.25f};
    AnimationPreset defaultAppearAnimation{Platform::Tween::Ease::OutQuad, 0.4f};
    AnimationPreset portalScaleInMainAnimation{Platform::Tween::Ease::OutQuad, 0.8f};
    AnimationPreset portalScaleInSecondaryAnimation{Platform::Tween::Ease::OutQuad, 1.1f};
    AnimationPreset roundedButtonScaleInAnimation{Platform::Tween::Ease::OutQuad, 0.45f};
    AnimationPreset roundedButtonFadeInAnimation{Platform::Tween::Ease::OutQuad, 0.3f};
    AnimationPreset gameplayButtonsFadeInAnimation{Platform::Tween::Ease::OutQuad, 0.3f};
    AnimationPreset gameplayButtonsFadeOutAnimation{Platform::Tween::Ease::InQuad, 0.2f};
    AnimationPreset emphasizedAppearAnimation{Platform::Tween::Ease::OutBack, 0.5f};
    AnimationPreset secondaryAppearAnimation{Platform::Tween::Ease::OutQuad, 0.6f};
    AnimationPreset toastMessageInAnimationPreset{Platform::Tween::Ease::OutQuart, 0.4f};
    // CurvedAnimationPreset entries.
    CurvedAnimationPreset hintTutorialOrbInAnimation;
    CurvedAnimationPreset hintTutorialOrbOutAnimation;
    CurvedAnimationPreset hintTutorialOrbAnimation;
    CurvedAnimationPreset hintAnimationOrbAppearPreset;
    CurvedAnimationPreset hintAnimationOrbMovementPreset;
    CurvedAnimationPreset extraWordsOrbMoveAnimationPreset;
    CurvedAnimationPreset hintTutorialOrbLetterMovementPreset;
    CurvedAnimationPreset hintTutorialOrbLetterMovementPreset2;
    CurvedAnimationPreset swipeTutorialInPreset;
    CurvedAnimationPreset bonusWordTutorialOrbMovementAnimationPreset;
    CurvedAnimationPreset dailyPuzzleOrbProgressAnimationPreset1;
    CurvedAnimationPreset dailyPuzzleCardClaimOrbAnimationPreset;
    CurvedAnimationPreset dailyPuzzleCardCollectedOrbAnimationPreset;
    CurvedAnimationPreset dailyPuzzleRewardOrbOutAnimationPreset;
    CurvedAnimationPreset dailyPuzzleTutorialOrbAnimationPresetIn;
    CurvedAnimationPreset dailyPuzzleTutorialOrbAnimationPresetOut;
    CurvedAnimationPreset botanicIntroOrbMovementPreset;
    CurvedAnimationPreset botanicOutroOrbMovementPreset;
    // CameraMovementPreset entries.
    CameraMovementPreset cameraOwlFocusOutPreset;
    CameraMovementPreset cameraOwlFocusInPreset;
    CameraMovementPreset cameraClaimAscendPreset;
    CameraMovementPreset cameraClaimDescendPreset;
    CameraMovementPreset instantCameraMovementPreset;
    // TextAnimationPreset entries.
    TextAnimationPreset defaultTextFadeInAnimationPreset;
    TextAnimationPreset defaultTextFadeOutAnimationPreset;
    TextAnimationPreset calmTextFadeInAnimationPreset;

    const AnimationPreset& PopupInAnimation() const { return popupInAnimation; }
    const AnimationPreset& PopupOutAnimation() const { return popupOutAnimation; }
    const AnimationPreset& DefaultAppearAnimation() const { return defaultAppearAnimation; }
    const AnimationPreset& PortalScaleInMainAnimation() const { return portalScaleInMainAnimation; }
    const AnimationPreset& PortalScaleInSecondaryAnimation() const { return portalScaleInSecondaryAnimation; }
    const AnimationPreset& RoundedButtonScaleInAnimation() const { return roundedButtonScaleInAnimation; }
    const AnimationPreset& RoundedButtonFadeInAnimation() const { return roundedButtonFadeInAnimation; }
    const AnimationPreset& GameplayButtonsFadeInAnimation() const { return gameplayButtonsFadeInAnimation; }
    const AnimationPreset& GameplayButtonsFadeOutAnimation() const { return gameplayButtonsFadeOutAnimation; }
    const AnimationPreset& EmphasizedAppearAnimation() const { return emphasizedAppearAnimation; }
    const AnimationPreset& SecondaryAppearAnimation() const { return secondaryAppearAnimation; }
    const AnimationPreset& ToastMessageInAnimationPreset() const { return toastMessageInAnimationPreset; }
    const CurvedAnimationPreset& HintTutorialOrbInAnimationPreset() const { return hintTutorialOrbInAnimation; }
    const CurvedAnimationPreset& HintTutorialOrbOutAnimationPreset() const { return hintTutorialOrbOutAnimation; }
    const CurvedAnimationPreset& HintTutorialOrbAnimationPreset() const { return hintTutorialOrbAnimation; }
    const CurvedAnimationPreset& HintAnimationOrbAppearPreset() const { return hintAnimationOrbAppearPreset; }
    const CurvedAnimationPreset& HintAnimationOrbMovementPreset() const { return hintAnimationOrbMovementPreset; }
    const CurvedAnimationPreset& ExtraWordsOrbMoveAnimationPreset() const { return extraWordsOrbMoveAnimationPreset; }
    const CurvedAnimationPreset& HintTutorialOrbLetterMovementPreset() const { return hintTutorialOrbLetterMovementPreset; }
    const CurvedAnimationPreset& HintTutorialOrbLetterMovementPreset2() const { return hintTutorialOrbLetterMovementPreset2; }
    const CurvedAnimationPreset& SwipeTutorialInPreset() const { return swipeTutorialInPreset; }
    const CurvedAnimationPreset& BonusWordTutorialOrbMovementAnimationPreset() const { return bonusWordTutorialOrbMovementAnimationPreset; }
    const CurvedAnimationPreset& DailyPuzzleOrbProgressAnimationPreset1() const { return dailyPuzzleOrbProgressAnimationPreset1; }
    const CurvedAnimationPreset& DailyPuzzleCardClaimOrbAnimationPreset() const { return dailyPuzzleCardClaimOrbAnimationPreset; }
    const CurvedAnimationPreset& DailyPuzzleCardCollectedOrbAnimationPreset() const { return dailyPuzzleCardCollectedOrbAnimationPreset; }
    const CurvedAnimationPreset& DailyPuzzleRewardOrbOutAnimationPreset() const { return dailyPuzzleRewardOrbOutAnimationPreset; }
    const CurvedAnimationPreset& DailyPuzzleTutorialOrbAnimationPresetIn() const { return dailyPuzzleTutorialOrbAnimationPresetIn; }
    const CurvedAnimationPreset& DailyPuzzleTutorialOrbAnimationPresetOut() const { return dailyPuzzleTutorialOrbAnimationPresetOut; }
    const CurvedAnimationPreset& BotanicIntroOrbMovementPreset() const { return botanicIntroOrbMovementPreset; }
    const CurvedAnimationPreset& BotanicOutroOrbMovementPreset() const { return botanicOutroOrbMovementPreset; }
    const CameraMovementPreset& CameraOwlFocusOutPreset() const { return cameraOwlFocusOutPreset; }
    const CameraMovementPreset& CameraOwlFocusInPreset() const { return cameraOwlFocusInPreset; }
    const CameraMovementPreset& CameraClaimAscendPreset() const { return cameraClaimAscendPreset; }
    const CameraMovementPreset& CameraClaimDescendPreset() const { return cameraClaimDescendPreset; }
    const CameraMovementPreset& InstantCameraMovementPreset() const { return instantCameraMovementPreset; }
    const TextAnimationPreset& DefaultTextFadeInAnimationPreset() const { return defaultTextFadeInAnimationPreset; }
    const TextAnimationPreset& DefaultTextFadeOutAnimationPreset() const { return defaultTextFadeOutAnimationPreset; }
    const TextAnimationPreset& CalmTextFadeInAnimationPreset() const { return calmTextFadeInAnimationPreset; }

    // The entry names of each kind, in the order of the catalogue.
    static const std::vector<std::string>& PresetNames();
    static const std::vector<std::string>& CurvedPresetNames();
    static const std::vector<std::string>& CameraPresetNames();
    static const std::vector<std::string>& TextPresetNames();
    // The entry of that name and kind; nullptr for an unknown name.
    const AnimationPreset* FindPreset(const std::string& name) const;
    const CurvedAnimationPreset* FindCurvedPreset(const std::string& name) const;
    const CameraMovementPreset* FindCameraPreset(const std::string& name) const;
    const TextAnimationPreset* FindTextPreset(const std::string& name) const;

    // The packaged asset over the values written here; those values alone, with an error in the log,
    // when it is missing or cannot be read.
    static AnimationConfig Load(const Platform::Engine::Resources& resources);
    // The same from the asset's text (a name the catalogue does not know is logged and skipped).
    static AnimationConfig FromJson(const std::string& text);
};

}  // namespace Game
