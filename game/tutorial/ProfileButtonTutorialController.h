#pragma once

#include <string>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class ProfileService;

// The profile button's tutorial (see BaseButtonTutorialController): it plays while the profile is
// active with its conditions met, whatever its item says when the menu opens (the menu registers it
// only while it is not done). Its popover item is counted when it starts
// ("ProfileButtonPopoverTutorialDone"). Its background keeps its colour and the avatar icons get
// back the colours they had before the orb. A profile button on the right half of the screen has the
// orb come from its left and the popover 145 to its left; this menu puts it on the left of the top
// bar, where both mirror (the popover 145 to its right), so that the bubble stays on screen. Ends
// with ButtonTutorialCompletedEvent.
class ProfileButtonTutorialController final : public BaseButtonTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "ProfileButtonTutorial";
    static constexpr const char* PROFILE_TUTORIAL_POPOVER_TEXT_KEY = "ProfileHolderPopover";
    static constexpr const char* POPOVER_ITEM_REASON = "ProfileButtonPopoverTutorialDone";

    explicit ProfileButtonTutorialController(BaseDoubleIconButtonView* buttonView);

    void Inject(Lanmere::Tandrel::Injector& in);

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    const char* PopoverKey() const override { return PROFILE_TUTORIAL_POPOVER_TEXT_KEY; }
    float PopoverXOffset() const override;
    bool UsesDarkPopover() const override { return false; }
    bool SendsCompletion() const override { return true; }
    bool FollowsOnlyWhileNotDone() const override { return false; }
    bool HasFade() const override { return true; }

protected:
    bool FeatureOn() override;
    BaseButtonTutorialViewController* Overlay() const override;
    void ShowButton() override;
    void OnStart() override;
    bool RestoresBackground() const override { return false; }
    void FillData(ButtonTutorialData& data) const override;

private:
    // The button's middle is on the right half of the screen.
    bool OnTheRight() const;

    ProfileService* _profileService = nullptr;
    mutable Lanmere::Tandrel::Lazy<ButtonTutorialViewController<ProfileButtonTutorialController>> _profileButtonTutorialViewController;
};

using ProfileButtonTutorialViewController = ButtonTutorialViewController<ProfileButtonTutorialController>;

}  // namespace Game
