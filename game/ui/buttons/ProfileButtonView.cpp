/*
 * Colours the button as its base class does, then overrides the front icon.
 */
#include "game/ui/buttons/ProfileButtonView.h"

#include "game/ui/buttons/DoubleIconButtonColorData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace Game {

void ProfileButtonView::SetColors(const DoubleIconButtonColorData& colors) {
    BaseDoubleIconButtonView::SetColors(colors);
    // Comes after the base call so that white has the last word.
    if (frontIconImage != nullptr) frontIconImage->SetColor({1, 1, 1, 1});
}

void ProfileButtonView::SetTutorial() { GetGameObject().SetActive(true); }

}  // namespace Game
