#pragma once

#include <memory>
#include <vector>

#include "framework/listeners/Listener.h"
#include "platform/engine/Component.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Game {

// A component that passes the pointer entering its object on to the entries attached to it, in the
// order they were attached. An entry is shared with whoever made it, who may fill its listeners
// before or after attaching it. Copies start without entries.
class PointerEnterTrigger final : public Platform::Engine::Cloneable<PointerEnterTrigger>,
                                  public Platform::Engine::IPointerEnterHandler {
public:
    using Entry = Lanmere::Tandrel::ListenerList<void()>;

    PointerEnterTrigger() = default;
    PointerEnterTrigger(const PointerEnterTrigger& /*other*/) : Cloneable() {}

    void Attach(std::shared_ptr<Entry> entry) {
        if (entry != nullptr) _entries.push_back(std::move(entry));
    }
    std::size_t EntryCount() const { return _entries.size(); }

    void OnPointerEnter(const Platform::Engine::PointerEventData& eventData) override;

private:
    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace Game
