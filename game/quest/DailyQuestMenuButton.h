#pragma once

#include <cstdint>

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class DailyQuestButtonController;
class DailyQuestButtonView;
class DailyQuestPopupViewController;
class DailyQuestService;

// The menu's daily quest button (the flag, left column). With its lock flag on it always shows and
// takes its slot (a tap while locked tells the unlock level); otherwise it is there while the quests
// are active and shows once its button tutorial or the quest tutorial is done, its badge counting
// the updated quests. A tap (or the opening chain's force-open) hides the menu and opens the quest
// popup.
class DailyQuestMenuButton final : public IMenuFeatureButton {
public:
    // The button's view under the parent at the anchor and position: a round button with its count badge and its
    // lock.
    static DailyQuestButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                           Platform::Engine::Vector2 position);

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetUp(IMenuButtonKit& kit) override;
    void SetInteractable(bool interactable) override;

    // Opens the quest popup over the menu faded from `fadeFrom` to 0 at once.
    void Open(bool isForcedOpen, float fadeFrom);
    DailyQuestButtonController* Controller() const { return _controller; }

    // Whether its popup opens when asked: until the popup is built (a stand-in, or none registered)
    // the button stays hidden and its clicks hide nothing.
    bool PopupCanOpen() const;

private:
    void OnClick() { Open(false, 1); }
    void InitializeButton(IMenuButtonKit& kit, std::int32_t questCount, bool hasPendingKoiIntro);

    DailyQuestButtonController* _controller = nullptr;
    DailyQuestPopupViewController* _popup = nullptr;
    DailyQuestService* _dailyQuestService = nullptr;
    bool _isLockActive = false;   // the last set-up showed the button locked
};

}  // namespace Game
