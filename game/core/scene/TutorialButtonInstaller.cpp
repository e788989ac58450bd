/*
 * Registers the tutorial level's button services from the scene objects its fields point at.
 * Install settles which view carries the extra-words button before the controller is registered
 * with it, and RemapReferences keeps the fields right on a clone.
 */
#include "game/core/scene/TutorialButtonInstaller.h"

#include "framework/context/ContextRegistration.h"
#include "game/core/scene/ButtonContextAnimationScript.h"
#include "game/core/scene/GameplayButtonInstallerNarrow.h"
#include "game/core/effects/TutorialButtonContextVFXService.h"
#include "game/core/scene/TutorialButtonConnector.h"
#include "game/ui/buttons/BaseButtonConnector.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "game/ui/buttons/ExtraWordsButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "platform/engine/CloneMap.h"

namespace Game {

void TutorialButtonInstaller::Install(Lanmere::Tandrel::Context& context) {
    // Both views go in and one comes out, so the controller is built for a single view and never
    // learns which kind was picked.
    IconButtonView* extraWordsView =
        GameplayButtonInstallerNarrow::ChooseExtraWordsView(extraWordsButtonView, extraWordsProgressiveButtonView);
    context.Register<ExtraWordsButtonController>().FromNew().WithArguments(extraWordsView).NonLazy();
    context.Register<ButtonContextAnimationScript>().FromInstance(buttonContextAnimationScript).NonLazy();
    context.Register<TutorialButtonContextVFXService>().FromNew().NonLazy();
    context.Register<TutorialButtonConnector>().FromNew().To<BaseButtonConnector>().NonLazy();
}

// A view or script field added to this class needs a line here too.
void TutorialButtonInstaller::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(extraWordsButtonView);
    map.Remap(extraWordsProgressiveButtonView);
    map.Remap(buttonContextAnimationScript);
}

}  // namespace Game
