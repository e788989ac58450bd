/*
 * Sets up the play button in two parts: the difficulty badge is rebuilt at each Initialize, while
 * the pulse colour is set once, guarded by a flag. The injected services are optional, and each
 * use checks for null and falls back or does nothing. The progress animation is separate and takes
 * its timing from the animation configuration. Inject has to come before the first Initialize,
 * because the one-time part is not repeated.
 */
#include "game/menu/PlayButtonController.h"

#include "framework/injection/Injector.h"
#include "game/core/levels/LevelDifficultyBadgeModel.h"
#include "game/core/sets/SetService.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/ui/buttons/PlayButtonBadgeColorModel.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/colors/ColorProvider.h"

namespace Game {

PlayButtonController::PlayButtonController(PlayButtonView* view) : BaseRoundedButtonController(view), _playButtonView(view) {}

void PlayButtonController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_setService, false);
    in(_colorProvider, false);
    in(_animationConfig, false);
    in(_soundManager, false);
}

std::string PlayButtonController::GetDifficultText(DifficultyType difficulty) {
    switch (difficulty) {
        case DifficultyType::Easy: return SoviLocalization::GetText("EasyText");
        case DifficultyType::Hard: return SoviLocalization::GetText("HardText");
        case DifficultyType::VeryHard: return SoviLocalization::GetText("VeryHardText");
        default: return SoviLocalization::GetText("MediumText");
    }
}

void PlayButtonController::Initialize() {
    BaseRoundedButtonController::Initialize();
    if (_playButtonView == nullptr) return;
    // Without a set service the level counts as medium: IsActive becomes false, though the text is
    // still filled in with the medium name.
    const DifficultyType difficulty = _setService != nullptr ? _setService->GetLevelDifficult(-1, "") : DifficultyType::Medium;
    LevelDifficultyBadgeModel badge;
    badge.IsActive = difficulty == DifficultyType::Easy || difficulty == DifficultyType::Hard || difficulty == DifficultyType::VeryHard;
    badge.DifficultyText = GetDifficultText(difficulty);
    PlayButtonBadgeColorModel colors;
    // Without a colour provider the badge keeps the colour model's own default.
    if (_colorProvider != nullptr) colors.BadgeColor = _colorProvider->GetColor(ColorType::ShuffleIcon);
    colors.StrokeColor = Platform::Engine::Color{1, 1, 1, 0.2f};
    _playButtonView->SetHardLevelBadgeStatus(badge, colors);
    // Everything above runs again at each call, so a new level's difficulty is picked up; what
    // follows runs once per controller.
    if (_isInitialized) return;
    if (_colorProvider != nullptr) _playButtonView->SetPulseImageColor(_colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha40));
    _isInitialized = true;
}

void PlayButtonController::SetNirvanaPatternActive() {
    if (_playButtonView != nullptr) _playButtonView->SetNirvanaPatternActive(false);
}

void PlayButtonController::AnimateLevelProgress() {
    if (_playButtonView == nullptr || _animationConfig == nullptr) return;
    // The lambda captures the pointer rather than this, so the callback stays usable if the
    // controller is destroyed before the sound is due; the sound manager must still be alive then.
    SoundManager* sound = _soundManager;
    _playButtonView->AnimateLevelProgress([sound] { if (sound != nullptr) sound->PlayButtonAppear(); },
                                          _animationConfig->RoundedButtonScaleInAnimation(),
                                          _animationConfig->RoundedButtonFadeInAnimation());
}

}  // namespace Game
