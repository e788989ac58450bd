/*
 * Wires, colours and animates a round icon button, with its sprites taken from the view's own
 * fields and its colours from the model. Later changes of look go through SetSpriteStatus or
 * AnimateButton and leave the colours as they are.
 */
#include "game/ui/buttons/AnimatedCircleButtonView.h"

#include "game/ui/buttons/BaseIconButtonModel.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Image.h"

namespace Game {

void AnimatedCircleButtonView::InitializeButton(const BaseButtonModel& model) {
    SetButtonActions(model);
    if (const auto* icon = dynamic_cast<const BaseIconButtonModel*>(&model)) SetColors(icon->ButtonColorData);
}

void AnimatedCircleButtonView::SetColors(const IconButtonColorData& colors) {
    if (backgroundColorImage != nullptr) backgroundColorImage->SetColor(colors.BackgroundColor);
    if (iconImage != nullptr) iconImage->SetColor(colors.IconColor);
}

void AnimatedCircleButtonView::SetSpriteStatus(bool isActive) {
    if (iconImage != nullptr) iconImage->SetSprite(isActive ? activeSprite : inactiveSprite);
}

void AnimatedCircleButtonView::AnimateButton(float totalAnimationDuration, Platform::Tween::EaseFunction curve, bool forward) {
    if (!multipleSprite) return;
    // Index of the sprite to end on: 4 for five sprites going forward, 0 going backward. The empty
    // check keeps size() - 1 from wrapping round to a huge index.
    const std::size_t last = forward && !subSprites.empty() ? subSprites.size() - 1 : 0;
    StartRoutine(SpriteSteps(subSprites, totalAnimationDuration, std::move(curve), !forward, last));
}

}  // namespace Game
