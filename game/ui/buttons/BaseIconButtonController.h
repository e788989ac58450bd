// Stand-in: drives an icon button from its model (comes with the UI kit)
#pragma once

#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/IconButtonView.h"

namespace Game {

// Stand-in of the UI kit's icon button controller: constructed with its view, it hands the model
// to the view and colours the view with the model's colours. The view belongs to the scene and
// outlives the controller.
class BaseIconButtonController {
public:
    explicit BaseIconButtonController(IconButtonView* view) : _view(view) {}
    virtual ~BaseIconButtonController() = default;

    void InitializeButton(const BaseIconButtonModel& model) {
        if (_view == nullptr) return;
        _view->InitializeButton(model);
        _view->SetColors(model.ButtonColorData);
    }
    IconButtonView* View() const { return _view; }

protected:
    IconButtonView* _view = nullptr;
};

}  // namespace Game
