#pragma once

#include "framework/listeners/Listener.h"

namespace Lanmere::Tandrel::Corvane {

// What the framework's BottomArea facade forwards to: the SDK's bottom banner area or the
// placeholder. Visibility listeners receive two floats from the SDK.
class IBottomAreaWrapper {
public:
    virtual ~IBottomAreaWrapper() = default;

    virtual float RelativeSafeHeight() = 0;
    virtual void AddListener(const Listener<void(float, float)>& listener) = 0;
    virtual void RemoveListener(const Listener<void(float, float)>& listener) = 0;
    virtual void AddPersistentListener(const Listener<void(float, float)>& listener) = 0;
    virtual void RemovePersistentListener(const Listener<void(float, float)>& listener) = 0;
    virtual void AddCloseButtonListener(const Listener<void()>& listener) = 0;
    virtual void RemoveCloseButtonListener(const Listener<void()>& listener) = 0;
    virtual void TriggerVisibilityChanged() = 0;
};

}  // namespace Lanmere::Tandrel::Corvane
