#pragma once

#include <vector>

#include "game/ui/rtl/BaseArabicText.h"
#include "platform/engine/Component.h"

namespace Game {

// Right-to-left text on a standard UI text (BaseArabicText); the line starts come from the start
// character of each line of the text's layout. The same work as ArabicRichText, with a signal of its
// own.
class ArabicPlainText final : public Platform::Engine::Cloneable<ArabicPlainText, BaseArabicText> {
public:
    // Every started ArabicPlainText's FixArabicText.
    // (made on first use, so that loading the library runs no code)
    static Signal& SendSignal();
    // A frame from now, every live ArabicPlainText starts its deferred fix.
    static void fixAllNextFrame() { RaiseNextFrame(Live(), SendSignal()); }

protected:
    Signal& SendSignalOfKind() const override { return SendSignal(); }
    std::vector<BaseArabicText*>& LiveOfKind() const override { return Live(); }

private:
    static std::vector<BaseArabicText*>& Live();
};

}  // namespace Game
