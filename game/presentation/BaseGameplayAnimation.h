#pragma once

#include <memory>
#include <vector>

#include "game/presentation/BaseAnimation.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class RectTransform;
struct Color;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class IWheelLetter;
class VFXController;
struct BaseGameplayAnimationModel;

// The root of the level screen's animations: the wheel and its letters coming in at level begin
// and leaving at its end, the daily puzzle's letters gathering on their circle while the extra
// letter pops in with a ripple, and each board tile appearing and leaving. The wheel view and the
// board's animation controller make one per run; the hint, extra-word, multiple-hint and preview
// animations derive from it. Every operation stores the model first and returns its sequence,
// already scheduled, unless it says otherwise; the tweens stop writing once the objects they move
// are gone. Main thread only.
class BaseGameplayAnimation : public BaseAnimation {
public:
    // The stored model when it is a gameplay model (or derived), else nothing.
    BaseGameplayAnimationModel* baseGameplayAnimationModel() const;

    // The whole sequence eased with the appear preset: the background in from 0 over 0.9 (whose end
    // lets the letters be picked), the wheel up from 0.7 over 1.5, and the shuffle button in and up
    // from 0 over 1.5 after 0.4; `onComplete` at the end. The tutorial flag changes nothing.
    Platform::Tween::Sequence AnimateWheelAppear(std::shared_ptr<BaseGameplayAnimationModel> model, bool isTutorial,
                                                 Action onComplete);
    // The wheel and the shuffle button down to 0.9 over 0.3 while the background and the button fade
    // over 0.14 (in-out sine); then the model's completion callback as it is at that moment.
    Platform::Tween::Sequence AnimateWheelDisappear(std::shared_ptr<BaseGameplayAnimationModel> model);
    Platform::Tween::Sequence AnimateLetterAppear(std::shared_ptr<BaseGameplayAnimationModel> model);
    Platform::Tween::Sequence AnimateLetterDisappear(std::shared_ptr<BaseGameplayAnimationModel> model);
    // Already playing: the letters before the extra letter fade in from 0, those after it from 1.25,
    // with the extra letter; every letter moves onto its circle from 0.75, the extra letter shows at
    // 1.0 and pops in at 1.25 with its ripple and sound.
    Platform::Tween::Sequence AnimateDailyLettersAppear(std::shared_ptr<BaseGameplayAnimationModel> model);
    // After (4 in the tutorial, else 2) x the frame's delta time x the order + 0.1: the tile's
    // background to the filled or empty alpha and its letter in (or kept hidden) over 0.9 while the
    // tile rises from y -30 over 0.83.
    Platform::Tween::Sequence AnimateTileAppear(std::shared_ptr<BaseGameplayAnimationModel> model, float tileOrder,
                                                bool letterShown, bool isTutorial);
    Platform::Tween::Sequence AnimateTileDisappear(std::shared_ptr<BaseGameplayAnimationModel> model);

    // Letter i of n goes to (sin(i step), cos(i step)) x radius x 0.98: letter 0 on top, the others
    // clockwise. The extra letter jumps there; the others move over 1.35 with the ease-in preset,
    // 0.03 s apart, on tweens of their own.
    static void PositionLettersInCircle(const BaseGameplayAnimationModel& model, int letterCount, float angleStep,
                                        float radius);
    // Shows the letter, then every letter of the array rebuilds its directions.
    static void ActivateLetterAndUpdateAngles(IWheelLetter* letter, const std::vector<IWheelLetter*>& letters);
    // The letter's text to the colour's alpha and its scale up from 0.7, its ripple and its sound.
    static void AnimateLetterAppearance(IWheelLetter* letter, Platform::Engine::Color color,
                                 const std::shared_ptr<BaseGameplayAnimationModel>& model);
    // The ripple behind the letters, under the parent of `transform`, at the anchored position; it
    // destroys itself when its sequence completes.
    static Platform::Tween::Sequence AnimateDailyLetterRipple(const std::shared_ptr<BaseGameplayAnimationModel>& model,
                                                       Platform::Engine::RectTransform* transform,
                                                       Platform::Engine::Vector2 anchoredPosition);
    // One chained callback that plays every particle system of the controller.
    static Platform::Tween::Sequence AnimateLetterReaction(VFXController* controller);
    // The rank at which a letter of a word appears: 0 for the ends, 1 next to them, 2 for the third
    // from either end, 3 for the rest.
    static int GetLetterAppearOrder(int letterIndex, int wordLength);
};

}  // namespace Game
