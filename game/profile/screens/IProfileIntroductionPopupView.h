/*
 * Abstract interface through which a controller drives the introduction's two steps, name entry
 * and avatar selection, without knowing the widgets; input comes back through the model given to
 * InitializeView.
 */
#pragma once

#include "game/ui/popups/BasePopupView.h"

namespace Game {

struct ProfileIntroductionPopupViewModel;

// The profile introduction's view as its controller sees it.
class IProfileIntroductionPopupView : public BasePopupView {
public:
    virtual void InitializeView(const ProfileIntroductionPopupViewModel& viewModel) = 0;
    virtual void ShowProfileNameView() = 0;
    virtual void ShowAvatarSelectionView() = 0;
    virtual void SetProfileNameValidity(bool isValid) = 0;
    virtual void EnableAvatarSelectionConfirmationButton() = 0;
    virtual void SetIntroductionText(bool isFirst) = 0;
    virtual void SetColors(int avatarIndex, bool isAnimated, bool isForAvatarSelection) = 0;
    virtual void AvatarSelectionUIUpdateAnimation(int avatarIndex) = 0;
    virtual void FadeAvatarSelectionUI() = 0;

protected:
    // Protected, so the interface is created or copied only as the base of a concrete view.
    IProfileIntroductionPopupView() = default;
    IProfileIntroductionPopupView(const IProfileIntroductionPopupView& other) = default;
};

}  // namespace Game
