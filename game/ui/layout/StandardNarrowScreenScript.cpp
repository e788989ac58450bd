/*
 * Reduces the screen's pixel size to one ratio, read afresh on each call, from which both the
 * screen class and the shrink factor follow.
 */
#include "game/ui/layout/StandardNarrowScreenScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

float StandardNarrowScreenScript::GetRatio() {
    const int height = Platform::Engine::Screen::Height();
    // Without a usable height the screen counts as exactly 9:16, so nothing is scaled.
    if (height <= 0) return 1.0f;
    // 1080 × 1920 gives 1; 1080 × 2400 gives 0.45 / 0.5625 = 0.8.
    return (static_cast<float>(Platform::Engine::Screen::Width()) / static_cast<float>(height)) / 0.5625f;
}

ScreenType StandardNarrowScreenScript::GetScreenType() {
    const float ratio = GetRatio();
    if (ratio < 0.99f) return ScreenType::Narrow;
    if (ratio > 1.1f) return ScreenType::Wide;
    return ScreenType::Standard;
}

void StandardNarrowScreenScript::ApplyScale() {
    const float ratio = GetRatio();
    if (ratio >= 1.0f) return;
    // The scale is set, not multiplied, so running from both OnEnable and Start does not shrink
    // the object twice.
    if (auto* rect = GetGameObject().GetComponent<Platform::Engine::RectTransform>()) rect->SetLocalScale({ratio, ratio, ratio});
}

}  // namespace Game
