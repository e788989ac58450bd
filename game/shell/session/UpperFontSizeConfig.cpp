/*
 * Chooses a font size by converting the coin balance to text and measuring its length, anew on
 * each call.
 */
#include "game/shell/session/UpperFontSizeConfig.h"

#include <string>

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"

namespace Game {

void UpperFontSizeConfig::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory); }

std::int32_t UpperFontSizeConfig::GetDecidingDigitCount() const {
    return static_cast<std::int32_t>(std::to_string(_playerInventory->Get<CoinItem>()).size());
}

float UpperFontSizeConfig::GetFontSize() const {
    const std::int32_t digits = GetDecidingDigitCount();
    // 99999999 has 8 digits and keeps 16, 100000000 has 9 and gets 14, 10000000000 has 11 and gets
    // 12.
    if (digits < 9) return DEFAULT_FONT_SIZE;
    if (digits < 11) return SMALLER_FONT_SIZE;
    return EVEN_SMALLER_FONT_SIZE;
}

}  // namespace Game
