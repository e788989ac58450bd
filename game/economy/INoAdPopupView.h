#pragma once

#include "game/ui/popups/BasePopupView.h"

namespace Game {

struct NoAdPopupModel;
struct NoAdV2PopupModel;

// The no-ads popup's view as its controller sees it.
class INoAdPopupView : public BasePopupView {
public:
    virtual void InitializeView(const NoAdPopupModel& model) = 0;

protected:
    INoAdPopupView() = default;
    INoAdPopupView(const INoAdPopupView& other) = default;
};

// The second no-ads popup's view as its controller sees it.
class INoAdV2PopupView : public BasePopupView {
public:
    virtual void InitializeView(const NoAdV2PopupModel& model) = 0;

protected:
    INoAdV2PopupView() = default;
    INoAdV2PopupView(const INoAdV2PopupView& other) = default;
};

}  // namespace Game
