#pragma once

#include <cstdint>

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;

// The coin counter's font size from the length of the coin balance written in decimal: 16 up to 8
// characters, 14 for 9 or 10, 12 from 11 on (a minus sign counts). App-wide and eager.
class UpperFontSizeConfig final {
public:
    static constexpr float DEFAULT_FONT_SIZE = 16;
    static constexpr float SMALLER_FONT_SIZE = 14;
    static constexpr float EVEN_SMALLER_FONT_SIZE = 12;

    void Inject(Lanmere::Tandrel::Injector& in);

    std::int32_t GetDecidingDigitCount() const;
    float GetFontSize() const;

private:
    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
