#pragma once

#include <memory>

#include "framework/pools/ClassPool.h"
#include "game/core/touch/TouchModel.h"

namespace Game {

// The touch records of the touch handlers; a kept record comes back at the origin.
class TouchModelPool final : public Lanmere::Tandrel::Pool::ClassPool<TouchModel> {
protected:
    std::unique_ptr<TouchModel> CreateInstance() override { return std::make_unique<TouchModel>(); }
    void ResetInstance(TouchModel* item) override { item->Reset(); }
};

}  // namespace Game
