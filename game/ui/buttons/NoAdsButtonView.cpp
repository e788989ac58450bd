/*
 * Swaps the front icon's sprite for English only; other calls leave it untouched.
 */
#include "game/ui/buttons/NoAdsButtonView.h"

#include "platform/engine/ui/Image.h"

namespace Game {

void NoAdsButtonView::SetSprite(bool isEnglish) {
    if (isEnglish && frontIconImage != nullptr) frontIconImage->SetSprite(noAdsENSprite);
}

}  // namespace Game
