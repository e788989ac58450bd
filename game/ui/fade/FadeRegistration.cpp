/*
 * Binds the fade provider and its two pools into a scene's context. RequestFade takes one
 * controller and one panel together, so both pools get the same minimum: three panels can be lent
 * before either has to grow.
 */
#include "game/ui/fade/FadeRegistration.h"

#include "framework/context/ContextRegistration.h"
#include "framework/pools/PoolRegistration.h"
#include "game/ui/fade/FadePool.h"
#include "game/ui/fade/FadeProvider.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/fade/FadeViewPool.h"

namespace Game {

void FadeRegistration::Register(Lanmere::Tandrel::Context& context, const FadeView* fadeViewTemplate) {
    context.Register<FadeProvider>().FromNew();
    context.RegisterPool<FadeView, FadeViewPool>(fadeViewTemplate).WithMinimumCount(POOL_SIZE).NonLazy();
    context.RegisterPool<FadeViewController, FadePool>().WithMinimumCount(POOL_SIZE).NonLazy();
}

}  // namespace Game
