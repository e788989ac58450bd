// Stand-in: plays the mini-game popup's mode switches, stage-indicator moves, buy panel and success image (comes with the feature animations)
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the mini-game popup's animations move: its texts, groups, the stage indicator and its arrow,
// the close icon, the success image and text, the board object, and the callbacks the view gives
// (the bowl's tiles shown again, the stage text's pop, the gift-box glows faded in). Nothing owned.
struct MinigamePopupAnimationModel {
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* timerText = nullptr;
    Platform::Engine::Text* stageText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* moveCountText = nullptr;
    Platform::Engine::Text* moveLabelText = nullptr;
    Platform::Engine::Text* gameplayStageText = nullptr;
    Platform::Engine::RectTransform* stageIndicator = nullptr;
    Platform::Engine::RectTransform* arrowIndicator = nullptr;
    Platform::Engine::Image* closeIconImage = nullptr;
    Platform::Engine::CanvasGroup* stageHolderCG = nullptr;
    Platform::Engine::CanvasGroup* selectionIndicatorCG = nullptr;
    Platform::Engine::CanvasGroup* playCostCG = nullptr;
    Platform::Engine::CanvasGroup* playButtonCG = nullptr;
    Platform::Engine::CanvasGroup* badgeCG = nullptr;
    Platform::Engine::CanvasGroup* menuCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* gameplayCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* buyExtraMovePanelCG = nullptr;
    Platform::Engine::CanvasGroup* successCanvasGroup = nullptr;
    Platform::Engine::Image* stageIndicatorImage = nullptr;
    Platform::Engine::Image* stageIndicatorArrowImage = nullptr;
    Platform::Engine::Image* successImage = nullptr;
    Platform::Engine::Text* successText = nullptr;
    Platform::Engine::GameObject* board = nullptr;
    std::string previousStageText;
    std::string lastStageText;
    std::function<void()> showTiles;           // the bowl's tiles come back
    std::function<void()> popStageText;        // the new stage number's pop
    std::function<void()> fadeInGiftBoxGlows;
};

// Stand-in of the mini-game popup's animations, each returning the sequence the caller owns:
// the menu opening (gameplay group out, menu group in, then the glows), back to the menu
// (gameplay group out over 0.25 s, menu group in), the gameplay opening (menu group out over
// 0.25 s, the gameplay group in over 0.6 s the first time, at once otherwise), the buy panel in
// (0.25 s, rising 5) and out (0.25 s), the stage texts' cross-fade (0.5 s), the indicator's fade
// out (0.35 s) and its move with fade in (0.35 s), the new stage text after 0.25 s, the all-stages
// text after 2.5 s (fading in over 0.5 s), the cost and play groups' fades after 1.25 s and
// 2.25 s, and the success image (groups out and the success group in over 0.75 s, back out after
// 1.75 s, the tiles shown and onComplete at 2.25 s) with its reveal value. The glow effects come
// with the feature animations. While recording is on (AnimationRecording), each call's name is kept.
class MinigamePopupAnimation {
public:
    // The success image's reveal value (-0.5 hidden, 1 shown), on a material of its own.
    static constexpr const char* SUCCESS_REVEAL = "_RevealValue";

    explicit MinigamePopupAnimation(MinigamePopupAnimationModel model) : _model(std::move(model)) {}

    MinigamePopupAnimationModel& Model() { return _model; }

    Platform::Tween::Sequence AnimateMenuOpeningAnimation();
    Platform::Tween::Sequence AnimateBackToMenuAnimation();
    Platform::Tween::Sequence AnimateGameplayOpeningAnimation(bool firstTime);
    Platform::Tween::Sequence AnimateBuyPanelFadeIn();
    Platform::Tween::Sequence AnimateBuyPanelFadeOut();
    Platform::Tween::Sequence FadeOutPreviousStageText(float delay);
    Platform::Tween::Sequence AnimateStageIndicatorFadeOut(float delay);
    Platform::Tween::Sequence AnimateStageIndicatorNewPosition(Platform::Engine::GameObject* position, float delay);
    Platform::Tween::Sequence AnimateNewStageText();
    Platform::Tween::Sequence AnimateStagesCompletedTextChange();
    Platform::Tween::Sequence AnimateStagesCompletedMenuUI();
    Platform::Tween::Sequence AnimateSuccessImage(std::function<void()> onComplete);

    // The calls made while recording was on, in order, of every instance.
    static std::vector<std::string>& Calls();

private:
    static void Note(const char* call);
    // Notes the call and answers a new sequence that makes the targets transparent at once, runs
    // `atDelay` after `delay` and from then fades the targets in over `seconds`.
    Platform::Tween::Sequence RevealAfter(const char* call, std::initializer_list<Platform::Engine::Graphic*> targets, float delay,
                                          float seconds, std::function<void()> atDelay);

    MinigamePopupAnimationModel _model;
};

}  // namespace Game
