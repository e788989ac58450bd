/*
 * Sizes an icon button from its size type and plays sprite sequences on its icon as a coroutine
 * that waits between steps.
 */
#include "game/ui/buttons/BaseIconButtonView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void BaseIconButtonView::SetIconAndButtonSize() {
    if (!SizeChangeEnabled()) return;
    _currentButtonSizeType = sizeType;
    // The enum's number scales both squares: a type of value 1 gives 56 for the view and 28 for
    // the icon.
    const auto type = static_cast<float>(static_cast<int>(sizeType));
    const float background = BG_DEFAULT_SIZE + BG_SIZE_DIFFERENCE * type;
    const float icon = ICON_DEFAULT_SIZE + ICON_SIZE_DIFFERENCE * type;
    if (selfRectTransform != nullptr) selfRectTransform->SetSizeDelta({background, background});
    if (iconImageRectTransform != nullptr) iconImageRectTransform->SetSizeDelta({icon, icon});
}

// The sprites are taken by value, so the list lives in the coroutine across its waits. A single
// sprite skips the loop and is shown by the last line.
Platform::Engine::Routine BaseIconButtonView::SpriteSteps(Sprites sprites, float totalDuration,
                                                          Platform::Tween::EaseFunction curve, bool backward,
                                                          std::size_t last) {
    const std::size_t n = sprites.size();
    if (n == 0) co_return;
    if (!curve) curve = [](float t) { return t; };
    const auto frames = static_cast<float>(n - 1);
    for (std::size_t i = 1; i < n; ++i) {
        if (iconImage != nullptr) iconImage->SetSprite(sprites[backward ? n - 1 - i : i]);
        // With 5 sprites, a total of 0.8 and no curve, the waits are 0, 0.05, 0.1 and 0.15
        // seconds.
        const float wait = curve(static_cast<float>(i - 1) / frames) * totalDuration / frames;
        co_await Platform::Engine::WaitSeconds{wait};   // a frame at least, so every step shows
    }
    // An index past the end falls back to the final sprite.
    if (iconImage != nullptr) iconImage->SetSprite(sprites[last < n ? last : n - 1]);
}

void BaseIconButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseSoviButtonView::RemapReferences(map);
    map.Remap(iconImageRectTransform);
}

}  // namespace Game
