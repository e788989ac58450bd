#pragma once

#include <memory>

#include "framework/pools/ClassPool.h"
#include "game/ui/fade/FadeViewController.h"

namespace Game {

// The scene's pool of fade panel controllers.
class FadePool final : public Lanmere::Tandrel::Pool::ClassPool<FadeViewController> {
protected:
    std::unique_ptr<FadeViewController> CreateInstance() override { return std::make_unique<FadeViewController>(); }
    void ResetInstance(FadeViewController* /*item*/) override {}
};

}  // namespace Game
