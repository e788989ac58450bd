#pragma once

#include <functional>
#include <vector>

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Game {

class IMenuButtonKit;

// One button of the menu, bound to its feature: a small service beside the feature that injects its
// button's controller and what the feature needs, and that the menu's button hub runs at every
// set-up. Its set-up decides whether the button shows, builds its model (actions, badge, lock) and
// enters it in its column through the kit; the column's order comes from the controller's priority.
// Its clicks hide the menu (through the kit) and raise the event that opens the feature's popup.
class IMenuFeatureButton {
public:
    virtual ~IMenuFeatureButton() = default;

    // The models the hub builds before the feature steps (the daily puzzle's, the settings').
    virtual void Prepare(IMenuButtonKit& /*kit*/) {}
    // The button's set-up step: shown or hidden, its model, its column, its first-show introduction.
    virtual void SetUp(IMenuButtonKit& kit) = 0;
    // The bus events the button follows while the hub does (its popup's closing, its offer bought).
    virtual void FollowEvents() {}
    virtual void UnfollowEvents() {}
    // The button takes touches or stops taking them (the menu's fades); most buttons follow them.
    virtual void SetInteractable(bool /*interactable*/) {}
    // The scene unloads: routines the button started stop.
    virtual void Dismiss() {}
};

// The menu's feature buttons in their set-up order, as the menu's button installer lists them; the
// hub resolves them from its own injection hook, in this order.
class MenuFeatureButtonList {
public:
    template <class T>
    void Add() {
        resolvers_.push_back([](Lanmere::Tandrel::Injector& in, std::vector<IMenuFeatureButton*>& buttons) {
            T* button = nullptr;
            in(button);
            if (button != nullptr) buttons.push_back(button);
        });
    }

    // Resolves every listed button through the hook's injector and appends it.
    void Resolve(Lanmere::Tandrel::Injector& in, std::vector<IMenuFeatureButton*>& buttons) const {
        for (const auto& resolve : resolvers_) resolve(in, buttons);
    }

private:
    std::vector<std::function<void(Lanmere::Tandrel::Injector&, std::vector<IMenuFeatureButton*>&)>> resolvers_;
};

}  // namespace Game
