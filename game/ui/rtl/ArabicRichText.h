#pragma once

#include <vector>

#include "game/ui/rtl/BaseArabicText.h"
#include "platform/engine/Component.h"

namespace Game {

// Right-to-left text on the rich text element the game uses for most texts (BaseArabicText); the
// line starts come from the element's per-line layout.
class ArabicRichText final : public Platform::Engine::Cloneable<ArabicRichText, BaseArabicText> {
public:
    // Every started ArabicRichText's FixArabicText.
    // (made on first use, so that loading the library runs no code)
    static Signal& SendSignal();
    // A frame from now, every live ArabicRichText starts its deferred fix.
    static void fixAllNextFrame() { RaiseNextFrame(Live(), SendSignal()); }

protected:
    Signal& SendSignalOfKind() const override { return SendSignal(); }
    std::vector<BaseArabicText*>& LiveOfKind() const override { return Live(); }

private:
    static std::vector<BaseArabicText*>& Live();
};

}  // namespace Game
