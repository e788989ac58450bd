/*
 * Abstract interface that lets a controller hand the popup its model and palettes and update its
 * avatar and edit panel colour without knowing the widgets.
 */
#pragma once

#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/math/Color.h"

namespace Game {

class ProfileColorConfigProvider;
struct ProfilePopupViewModel;

// The profile popup's view as its controller sees it.
class IProfilePopupView : public BasePopupView {
public:
    virtual void InitializeView(const ProfilePopupViewModel& viewModel) = 0;
    virtual void SetColorProvider(ProfileColorConfigProvider* provider) = 0;
    virtual void UpdateAvatar(int avatarIndex) = 0;
    virtual void SetBackgroundColorForEditPanel(Platform::Engine::Color color) = 0;
    virtual void OnClose() = 0;

protected:
    // Protected, so only a concrete view can create or copy this part.
    IProfilePopupView() = default;
    IProfilePopupView(const IProfilePopupView& other) = default;
};

}  // namespace Game
