#pragma once

#include <cstdint>
#include <string>

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Game {

class ArenaService;
class BaseLevelService;
class ColorProvider;
class DailyQuestService;
class PlayerInventory;
class SettingsService;
class SupportPopupView;
class ToastMessageController;
struct FeedbackExtraInfoModel;
struct SupportOpenedEvent;

// The support sheet: on SupportOpenedEvent it opens at once on top with four options ("FeedbackOption"
// + index) and a cancel button. An option reports "supportFeedback" {CurrentLevel, lang, screen,
// status = the index}; options 2 and 3 then send the support contact (FeedbackMailSender) and close
// the sheet, options 0 and 1 close it and thank the player with the toast "FeedbackResponse".
// The contact's screen is the game mode's name in the game scene, "Menu" in the menu and the scene's
// name elsewhere; its level is the current level's id, in the menu the arena level's or the normal
// level the player is at. A popup controller of the menu and game scenes.
class SupportPopupViewController final : public BasePopupViewController<SupportPopupView> {
public:
    static constexpr const char* EVENT_NAME = "supportFeedback";
    static constexpr const char* RESPONSE_TEXT_KEY = "FeedbackResponse";
    static constexpr std::int32_t OPTION_COUNT = 4;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return true; }
    float OpeningDuration() const override { return 0.5f; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }
    // The sheet can open where a built settings screen asks for it.
    bool CanOpen() const { return true; }

    void OnSupportOpened(const SupportOpenedEvent& event);
    void OnOptionClicked(std::int32_t index);

    // Where the contact starts and the level it is about.
    static std::string ScreenType();
    std::string LevelId() const;
    // The option's text key: the per-screen table's, else "FeedbackOption" + index.
    static std::string OptionTextKey(std::int32_t index, const std::string& screen);

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Support; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;

private:
    PlayerInventory* _playerInventory = nullptr;
    SettingsService* _settingsService = nullptr;
    DailyQuestService* _dailyQuestService = nullptr;
    BaseLevelService* _levelService = nullptr;
    ArenaService* _arenaService = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
    ColorProvider* _colorProvider = nullptr;
};

}  // namespace Game
