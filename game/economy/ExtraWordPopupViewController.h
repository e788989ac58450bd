#pragma once

#include <string>
#include <vector>

#include "game/economy/ExtraWordPopupModel.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BackgroundAnimationService;
class ExtraWordsController;
class IExtraWordPopupView;
struct ExtraWordPopupOpenEvent;

// The extra-words popup: ExtraWordPopupOpenEvent opens it at once on top with the words found. The
// subtitle tells how many more words bring the reward ("ExtraWordsFindDesc", its "%" the number
// left) while extra_words_config_v2 is on, else "ExtraWordsDesc"; its "@" shows the coin price of
// the reward. The game fades out behind it (0.25 s) and the background's particles slow down; closing
// resumes the background, fades the game back in (1 s) and speeds the particles up. A service of the
// game and tutorial-level scenes, eager; main thread only.
class ExtraWordPopupViewController final : public BasePopupViewController<IExtraWordPopupView> {
    using Base = BasePopupViewController<IExtraWordPopupView>;

public:
    static constexpr const char* HeaderText = "ExtraWordsTitle";
    static constexpr const char* SubTitleText = "ExtraWordsDesc";
    static constexpr const char* SubtitleHintText = "ExtraWordsFindDesc";
    // The holder's line while the level has no extra word found yet.
    static constexpr const char* EmptyListText = "ExtraWordsEmptyText";
    static constexpr float FADE_OUT_DURATION = 0.25f;
    static constexpr float FADE_BACK_DURATION = 1;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    ExtraWordPopupModel BuildModel();

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::ExtraWord; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnPopupOpened(const ExtraWordPopupOpenEvent& event);

    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    ExtraWordsController* _extraWordsController = nullptr;
    std::vector<std::string> _words;
};

}  // namespace Game
