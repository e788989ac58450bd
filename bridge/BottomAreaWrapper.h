#pragma once

#include "framework/facades/IBottomAreaWrapper.h"

namespace Lanmere::Tandrel::Corvane {

// The framework's BottomArea facade bound to the SDK's bottom banner area (Lanmere::Corvane::Tools::BottomArea).
// Stateless; every call goes to the SDK unchanged and its result or failure comes back unchanged.
// Main thread, like the facade.
class BottomAreaWrapper final : public IBottomAreaWrapper {
public:
    float RelativeSafeHeight() override;
    void AddListener(const Listener<void(float, float)>& listener) override;
    void RemoveListener(const Listener<void(float, float)>& listener) override;
    void AddPersistentListener(const Listener<void(float, float)>& listener) override;
    void RemovePersistentListener(const Listener<void(float, float)>& listener) override;
    void AddCloseButtonListener(const Listener<void()>& listener) override;
    void RemoveCloseButtonListener(const Listener<void()>& listener) override;
    void TriggerVisibilityChanged() override;
};

}  // namespace Lanmere::Tandrel::Corvane
