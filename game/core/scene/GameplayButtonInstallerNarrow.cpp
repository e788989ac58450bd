/*
 * Binds the objects of the narrow button context and decides which of two extra-words views the
 * level uses. Install makes that choice first, because both the button's controller and its
 * tutorial take the chosen view as an argument. RemapReferences keeps the view fields these
 * bindings read pointing into the right copy of the template.
 */
#include "game/core/scene/GameplayButtonInstallerNarrow.h"

#include "framework/context/ContextRegistration.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "game/core/scene/ButtonContextAnimationScript.h"
#include "game/core/scene/GameplayButtonConnectorNarrow.h"
#include "game/ui/buttons/CoinHolderView.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/core/effects/ButtonContextVFXServiceNarrow.h"
#include "game/shell/parameters/ExtraWordsConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/tutorial/ExtraWordTutorialController.h"
#include "game/tutorial/ExtraWordTutorialFactory.h"
#include "game/tutorial/ExtraWordTutorialView.h"
#include "game/tutorial/ExtraWordTutorialViewController.h"
#include "game/ui/buttons/BackButtonController.h"
#include "game/ui/buttons/BaseButtonConnector.h"
#include "game/ui/buttons/DifficultyIndicatorView.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "game/ui/buttons/ExtraWordsButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Game {

using Lanmere::Tandrel::Context;

IconButtonView* GameplayButtonInstallerNarrow::ChooseExtraWordsView(IconButtonView* plain, ExtraWordsButtonView* progressive) {
    const auto config = RemoteConfigController::GetExtraWordsConfig();
    // A missing configuration counts as switched off, so the plain view is used.
    const bool progressiveOn = config != nullptr && config->IsEnabled;
    IconButtonView* hidden = progressiveOn ? plain : progressive;
    // Only the view that was not chosen is touched; the chosen one keeps the active state it has
    // in the template.
    if (hidden != nullptr) hidden->GetGameObject().SetActive(false);
    return progressiveOn ? progressive : plain;
}

void GameplayButtonInstallerNarrow::Install(Context& context) {
    IconButtonView* extraWordsView = ChooseExtraWordsView(extraWordsButtonView, extraWordsProgressiveButtonView);
    context.Register<BackButtonController>().FromNew().WithArguments(backButtonView);
    context.Register<ExtraWordsButtonController>().FromNew().WithArguments(extraWordsView).NonLazy();
    context.Register<ButtonContextAnimationScript>().FromInstance(buttonContextAnimationScript).NonLazy();
    context.Register<ButtonContextVFXServiceNarrow>().FromNew().NonLazy();
    // Bound under the base type, so code that switches the buttons can ask for BaseButtonConnector
    // without knowing which context it is in.
    context.Register<GameplayButtonConnectorNarrow>().FromNew().To<BaseButtonConnector>().NonLazy();
    context.Register<CoinHolderViewController>().FromNew().WithArguments(coinHolderView);
    context.Register<DifficultyIndicatorView>().FromInstance(difficultyIndicatorView);
    // Tutorial views are made from the template through the factory, and consumers see it only as
    // a view source.
    context.RegisterFactory<ExtraWordTutorialView, ExtraWordTutorialFactory>(extraWordTutorialTemplate)
        .To<Lanmere::Tandrel::View::IViewSource<ExtraWordTutorialView>>();
    context.Register<ExtraWordTutorialViewController>().FromNew();
    // Must get the same view as ExtraWordsButtonController above, otherwise the tutorial could
    // point at the hidden button.
    context.Register<ExtraWordTutorialController>().FromNew().WithArguments(extraWordsView).NonLazy();
}

// After a clone the fields still hold the template's pointers; each is redirected to its
// counterpart in the clone. A new pointer field needs a line here too, or Install would bind the
// template's object.
void GameplayButtonInstallerNarrow::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(extraWordTutorialTemplate);
    map.Remap(backButtonView);
    map.Remap(extraWordsButtonView);
    map.Remap(extraWordsProgressiveButtonView);
    map.Remap(buttonContextAnimationScript);
    map.Remap(coinHolderView);
    map.Remap(difficultyIndicatorView);
}

}  // namespace Game
