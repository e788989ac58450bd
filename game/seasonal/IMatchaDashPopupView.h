#pragma once

#include <string>

#include "game/ui/popups/BasePopupView.h"

namespace Game {

struct MatchaDashPopupViewModel;

// The dash popup's view as its controller sees it.
class IMatchaDashPopupView : public BasePopupView {
public:
    virtual void InitializeView(const MatchaDashPopupViewModel& model) = 0;
    virtual void SetTexts(const std::string& title, const std::string& description, const std::string& timeRemaining) = 0;

protected:
    IMatchaDashPopupView() = default;
    IMatchaDashPopupView(const IMatchaDashPopupView& other) = default;
};

}  // namespace Game
