#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/BaseTextButtonModel.h"

namespace Game {

// One language offered in the language choice: its value, its name in that language and whether it
// is the current language.
struct LanguageOptionModel {
    int Id = 0;
    std::string Text;
    bool isSelected = false;
};

// What the language choice shows: the suggested languages (Options), every supported language
// (AllOptions), the handler of a selection (taking the language's value) and its two buttons.
struct LanguageSelectionViewModel {
    std::function<void(int)> OnSelected;
    std::vector<LanguageOptionModel> Options;
    std::vector<LanguageOptionModel> AllOptions;
    BaseTextButtonModel ContinueButtonModel;
    BaseIconButtonModel BackButtonModel;
};

}  // namespace Game
