#pragma once

namespace Game {

// The model a sheet hands to its content: each content type derives its own from it.
class BaseSlidePopupModel {
public:
    virtual ~BaseSlidePopupModel() = default;
};

}  // namespace Game
