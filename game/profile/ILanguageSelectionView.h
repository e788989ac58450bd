#pragma once

#include "game/ui/popups/BasePopupView.h"

namespace Game {

struct LanguageSelectionViewModel;

// What the language popup's controller asks of its view.
class ILanguageSelectionView : public BasePopupView {
public:
    virtual void Initialize(const LanguageSelectionViewModel& viewModel) = 0;

protected:
    ILanguageSelectionView() = default;
    ILanguageSelectionView(const ILanguageSelectionView& other) = default;
};

}  // namespace Game
