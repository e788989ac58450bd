// Stand-in: shows the languages to choose from, with its scroll and buttons (comes with the profile)
#pragma once

#include <optional>

#include "game/profile/LanguageSelectionViewModel.h"
#include "game/ui/popups/PopupDependencyModel.h"
#include "platform/engine/Cloneable.h"

namespace Game {

// Stand-in of the language choice's view: it keeps the models it was given and shows nothing. The
// list of languages, its scroll and its buttons come with the profile screens; tests and the admin
// tools act on the models' handlers.
class LanguageSelectionView final : public Platform::Engine::Cloneable<LanguageSelectionView> {
public:
    void FacadeInitialize(LanguageSelectionViewModel model, PopupDependencyModel dependencyModel) {
        this->model = std::move(model);
        this->dependencyModel = dependencyModel;
    }

    std::optional<LanguageSelectionViewModel> model;
    std::optional<PopupDependencyModel> dependencyModel;
};

}  // namespace Game
