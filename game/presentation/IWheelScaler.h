#pragma once

namespace Game {

// The size of the letter wheel, as the daily letters' circle reads it: the wheel's scaler
// implements it.
class IWheelScaler {
public:
    virtual float GetWheelSize() const = 0;

protected:
    ~IWheelScaler() = default;
};

}  // namespace Game
