/*
 * Fills the streak button from the streak service when InitializeButton is called: whether it
 * shows, which number it carries, its colour, size and icon, and who hears its presses. Without
 * the service the button is hidden; a missing colour provider, font config or scene reference just
 * skips its own step.
 */
#include "game/menu/MenuStreakButtonView.h"

#include <cmath>
#include <string>
#include <utility>

#include "framework/injection/Injector.h"
#include "framework/ui/Button.h"
#include "game/daily/StreakService.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void MenuStreakButtonView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_streakService, false);
    in(_colorProvider, false);
    in(_upperFontSizeConfig, false);
}

void MenuStreakButtonView::InitializeButton(Action onClick, Action onPress, Action onRelease) {
    if (_streakService == nullptr || !_streakService->ShouldShowStreakButton()) {
        // This view does not switch the object back on itself, and the handlers are not attached
        // on this path.
        GetGameObject().SetActive(false);
        return;
    }
    // Runs before the streak is read below, so the number comes from the checked state.
    _streakService->CheckCurrentStreak();
    const int shown = _streakService->IsStreakLostByOneDay() ? _streakService->LostStreakDisplay() : _streakService->CurrentStreak();
    if (_colorProvider != nullptr) {
        const auto colour = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons);
        if (streakImage != nullptr) streakImage->SetColor(colour);
        if (streakText != nullptr) streakText->SetColor(colour);
    }
    if (streakText != nullptr) {
        streakText->SetText(std::to_string(shown));
        // The text takes a whole font size: 27.5 from the config rounds to 28.
        if (_upperFontSizeConfig != nullptr) streakText->SetFontSize(static_cast<int>(std::lround(_upperFontSizeConfig->GetFontSize())));
    }
    if (_streakService->StreakAchievedToday() && streakImage != nullptr) streakImage->SetSprite(streakOnSprite);
    if (streakButton != nullptr) {
        // The handlers are assigned, not added, so a repeated call replaces the earlier ones
        // instead of piling them up.
        streakButton->ButtonClickEvent = std::move(onClick);
        streakButton->PointerDownEvent = std::move(onPress);
        streakButton->PointerUpEvent = std::move(onRelease);
    }
}

void MenuStreakButtonView::EnableButton() {
    if (streakButton != nullptr) streakButton->SetInteractable(true);
}

void MenuStreakButtonView::DisableButton() {
    if (streakButton != nullptr) streakButton->SetInteractable(false);
}

void MenuStreakButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(streakImage);
    map.Remap(streakText);
    map.Remap(streakButton);
    map.Remap(rectTransform);
}

}  // namespace Game
