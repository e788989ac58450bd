#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Game {

class KoiBubbleVFXController;

// Its senders and followers: game/EVENTS.md.
struct OpenKoiClaimPopupEvent : Lanmere::Tandrel::Event {
    KoiBubbleVFXController* BubbleVFX = nullptr;  // the bubble effect the koi arrives in
    Platform::Engine::GameObject* BubbleTargetParent = nullptr;   // where the bubble flies to
    std::function<void()> OnCloseCallback;  // called when the popup has closed
};

}  // namespace Game
