/*
 * Gives the layout one length that fits a round wheel into a taller or wider rectangle: 600 by 800
 * yields 600.
 */
#pragma once

#include <algorithm>

#include "game/presentation/IWheelScaler.h"
#include "platform/engine/Component.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

// The wheel's size: the smaller side of the wheel's rectangle.
class WheelScaler final : public Platform::Engine::Cloneable<WheelScaler>, public IWheelScaler {
public:
    float GetWheelSize() const override {
        const auto rect = wheelRectTransform->GetRect();
        return std::min(rect.width, rect.height);
    }

    Platform::Engine::RectTransform* wheelRectTransform = nullptr;

protected:
    // Points a cloned scaler at the cloned rectangle, so it does not measure the source's.
    void RemapReferences(const Platform::Engine::CloneMap& map) override { map.Remap(wheelRectTransform); }
};

}  // namespace Game
