#pragma once

#include "platform/engine/math/Color.h"

namespace Game {

// The colours of a button with two stacked icons (the menu's feature buttons), filled by its owner
// from the colour provider. Views find the extended records of their members (the ring buttons'
// DailyLevelButtonColorData) by the record's dynamic type; a model holds the base colours only, so
// an owner hands an extended record to its view's SetColors itself.
struct DoubleIconButtonColorData {
    DoubleIconButtonColorData() = default;
    DoubleIconButtonColorData(Platform::Engine::Color backgroundColor, Platform::Engine::Color backgroundIconColor,
                              Platform::Engine::Color foregroundIconColor)
        : BackgroundColor(backgroundColor),
          BackgroundIconColor(backgroundIconColor),
          ForegroundIconColor(foregroundIconColor) {}
    DoubleIconButtonColorData(const DoubleIconButtonColorData&) = default;
    DoubleIconButtonColorData& operator=(const DoubleIconButtonColorData&) = default;
    virtual ~DoubleIconButtonColorData() = default;

    Platform::Engine::Color BackgroundColor;
    Platform::Engine::Color BackgroundIconColor;
    Platform::Engine::Color ForegroundIconColor;
};

}  // namespace Game
