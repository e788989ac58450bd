#include "game/ui/buttons/PointerEnterTrigger.h"

#include "framework/tools/SafeListenerExtensions.h"

namespace Game {

void PointerEnterTrigger::OnPointerEnter(const Platform::Engine::PointerEventData& /*eventData*/) {
    // A listener may attach more entries; those run from the next entry on.
    const auto entries = _entries;
    for (const auto& entry : entries) Lanmere::Tandrel::Tools::SafeInvoke(*entry);
}

}  // namespace Game
