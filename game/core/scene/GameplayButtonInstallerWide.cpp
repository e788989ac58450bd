/*
 * Binds the hint buttons, the hint logic, the rewarded button and the two booster tutorials of the
 * wide button context. Controllers and services are created by the container with their view
 * passed as an argument, while components that already exist in the template are bound as
 * instances. Each tutorial is a set of three: a factory working from a view template, a view
 * controller created on demand and an eager controller tied to the button it explains.
 */
#include "game/core/scene/GameplayButtonInstallerWide.h"

#include "framework/context/ContextRegistration.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "game/core/hints/HintController.h"
#include "game/core/hints/MultipleHintController.h"
#include "game/core/scene/ButtonContextAnimationScript.h"
#include "game/core/scene/GameplayButtonConnectorWide.h"
#include "game/core/scene/GameplayButtonPlacementHelper.h"
#include "game/core/scene/InGameRewardedButtonController.h"
#include "game/core/effects/ButtonContextVFXServiceWide.h"
#include "game/tutorial/HintTutorialController.h"
#include "game/tutorial/HintTutorialFactory.h"
#include "game/tutorial/HintTutorialView.h"
#include "game/tutorial/HintTutorialViewController.h"
#include "game/tutorial/MultipleHintTutorialController.h"
#include "game/tutorial/MultipleHintTutorialFactory.h"
#include "game/tutorial/MultipleHintTutorialView.h"
#include "game/tutorial/MultipleHintTutorialViewController.h"
#include "game/ui/buttons/BaseButtonConnector.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/HintButtonController.h"
#include "game/ui/buttons/HintIdleAnimationController.h"
#include "game/ui/buttons/InGameRewardedButtonView.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "platform/engine/CloneMap.h"

namespace Game {

using Lanmere::Tandrel::Context;
using Lanmere::Tandrel::View::IViewSource;

void GameplayButtonInstallerWide::Install(Context& context) {
    context.Register<HintButtonController>().FromNew().WithArguments(hintButtonView).NonLazy();
    // The view is passed as its base type, so the argument is offered to the controller as a
    // BaseHintButtonView pointer, the same type the single-hint controller receives. The tutorial
    // further down gets the same object under its exact type.
    context.Register<MultipleHintButtonController>()
        .FromNew()
        .WithArguments(static_cast<BaseHintButtonView*>(multipleHintButtonView))
        .NonLazy();
    context.Register<HintController>().FromNew().NonLazy();
    context.Register<MultipleHintController>().FromNew().NonLazy();
    context.Register<InGameRewardedButtonController>().FromNew().WithArguments(inGameRewardedButtonView).NonLazy();
    context.Register<ButtonContextAnimationScript>().FromInstance(buttonContextAnimationScript).NonLazy();
    context.Register<ButtonContextVFXServiceWide>().FromNew().NonLazy();
    // Bound under BaseButtonConnector, the same key the narrow context uses for its own connector,
    // so each context resolves its own one.
    context.Register<GameplayButtonConnectorWide>().FromNew().To<BaseButtonConnector>().NonLazy();
    context.Register<HintIdleAnimationController>().FromNew().NonLazy();
    // Eager because the helper works only through the event it follows in Initialize; created on
    // demand, it could miss the wheel's creation and leave the holders unplaced.
    context.Register<GameplayButtonPlacementHelper>().FromInstance(gameplayButtonPlacementHelper).NonLazy();

    context.RegisterFactory<HintTutorialView, HintTutorialFactory>(hintTutorialTemplate).To<IViewSource<HintTutorialView>>();
    // Lazy, unlike the tutorial controller below, so it is not created until something asks for
    // it.
    context.Register<HintTutorialViewController>().FromNew();
    context.Register<HintTutorialController>().FromNew().WithArguments(hintButtonView).NonLazy();
    context.RegisterFactory<MultipleHintTutorialView, MultipleHintTutorialFactory>(multipleHintTutorialTemplate)
        .To<IViewSource<MultipleHintTutorialView>>();
    context.Register<MultipleHintTutorialViewController>().FromNew();
    context.Register<MultipleHintTutorialController>().FromNew().WithArguments(multipleHintButtonView).NonLazy();
}

// Redirects the fields to the clone's own objects before Install reads them. A pointer field left
// out would keep referring to the template, and its controller would drive a button that is not on
// screen.
void GameplayButtonInstallerWide::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(hintButtonView);
    map.Remap(multipleHintButtonView);
    map.Remap(hintTutorialTemplate);
    map.Remap(multipleHintTutorialTemplate);
    map.Remap(buttonContextAnimationScript);
    map.Remap(inGameRewardedButtonView);
    map.Remap(gameplayButtonPlacementHelper);
}

}  // namespace Game
