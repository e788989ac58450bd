#pragma once

#include "framework/context/Hooks.h"

namespace Game {

class BaseSoviButtonView;
struct BaseButtonModel;

// The plain object that drives one button view: its owner builds the model (what a tap does, the
// colours, the ripple's effects) and hands it over through InitializeButton, and the rest of the
// game talks to the controller. A controller registered in a context is constructed with its view
// and initialised by the context; a popup or screen creates its own and calls InitializeButton (and
// Initialize where it needs it) itself. Initialising the button again replaces the view's actions
// without adding its handlers twice. The view belongs to its scene and outlives the controller.
class BaseButtonController : public Lanmere::Tandrel::IInitializable {
public:
    ~BaseButtonController() override = default;

    // The hook run after injection (also the owner's to call for plain controllers).
    void Initialize() override = 0;
    // Hands the model to the view; the families colour the view from it afterwards.
    virtual void InitializeButton(const BaseButtonModel& model);

    BaseSoviButtonView* GetView() const { return _view; }
    // The view's own rectangle at the moment of the call (after any resizing by the view); 0
    // without a view or rectangle.
    float GetWidth() const;
    float GetHeight() const;
    void EnableButton();
    void DisableButton();

protected:
    explicit BaseButtonController(BaseSoviButtonView* view) : _view(view) {}

    BaseSoviButtonView* const _view;
};

}  // namespace Game
