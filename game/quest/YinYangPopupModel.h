#pragma once

#include <functional>
#include <string>

namespace Game {

// What the yin-yang popup shows: its title, description and tap line, and what a tap runs.
struct YinYangPopupModel {
    std::string TitleText;
    std::string DescriptionText;
    std::string TapToContinueText;
    std::function<void()> OnTapToClose;
};

}  // namespace Game
