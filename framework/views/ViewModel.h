#pragma once

#include <cstdint>

namespace Platform::Engine { class GameObject; }

namespace Lanmere::Tandrel::View {

template <class... T>
class ViewController;

// A view controller's opening options: opened at once (forceOpen) or queued by priority (lower
// first), or as a child of an open controller under a parent object (always at once). Controllers'
// own models derive from it. The parent controller and object are not owned.
class ViewModel {
public:
    explicit ViewModel(bool forceOpen = false, std::int32_t queuePriority = 0)
        : forceOpen(forceOpen), queuePriority(queuePriority) {}
    explicit ViewModel(ViewController<>* parentViewController, Platform::Engine::GameObject* parentTransform)
        : forceOpen(true), parentViewController(parentViewController), parentTransform(parentTransform) {}
    virtual ~ViewModel() = default;

    bool forceOpen = false;
    std::int32_t queuePriority = 0;
    ViewController<>* parentViewController = nullptr;
    Platform::Engine::GameObject* parentTransform = nullptr;
};

}  // namespace Lanmere::Tandrel::View
