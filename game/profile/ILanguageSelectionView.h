#pragma once

#include "game/profile/LanguageSelectionViewModel.h"
#include "game/ui/popups/BasePopupView.h"

namespace Game {

// What the language popup's controller asks of its view.
class ILanguageSelectionView : public BasePopupView {
public:
    virtual void Initialize(const LanguageSelectionViewModel& viewModel) = 0;

protected:
    ILanguageSelectionView() = default;
    ILanguageSelectionView(const ILanguageSelectionView& other) = default;
};

}  // namespace Game
