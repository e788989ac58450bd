#pragma once

#include "framework/facades/IBottomAreaWrapper.h"

namespace Lanmere::Tandrel::Corvane {

// The bottom banner area without the SDK: no height, listeners are never called.
class BottomAreaPlaceholder final : public IBottomAreaWrapper {
public:
    float RelativeSafeHeight() override { return 0; }
    void AddListener(const Listener<void(float, float)>&) override {}
    void RemoveListener(const Listener<void(float, float)>&) override {}
    void AddPersistentListener(const Listener<void(float, float)>&) override {}
    void RemovePersistentListener(const Listener<void(float, float)>&) override {}
    void AddCloseButtonListener(const Listener<void()>&) override {}
    void RemoveCloseButtonListener(const Listener<void()>&) override {}
    void TriggerVisibilityChanged() override {}
};

}  // namespace Lanmere::Tandrel::Corvane
