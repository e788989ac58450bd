#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/quest/SubPopupBlocker.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class DailyQuestService;
class IKoiIntroductionPopupView;
class InputBlockerService;
struct ShowKoiIntroductionPopupEvent;

// The koi introduction popup over the daily quest popup: ShowKoiIntroductionPopupEvent opens it on
// top for the koi to raise next, with "FirstKoiTitle" before any koi was collected and "NewKoiTitle"
// otherwise (also when the collection keeps no list), and "NewKoiDesc" with every "@" replaced by
// the progress the koi requires. Input is blocked for its first INPUT_BLOCK_SECONDS; then a tap
// marks the introduction seen, runs the opener's callback, releases the popup's sub-popup token
// with the quest service and closes it. The token is held from the event until that tap (or the
// scene's end). Registered in the scenes that show the quest popup; main thread only.
class KoiIntroductionPopupViewController final : public BasePopupViewController<IKoiIntroductionPopupView> {
    using Base = BasePopupViewController<IKoiIntroductionPopupView>;

public:
    static constexpr const char* TITLE_KEY = "NewKoiTitle";
    static constexpr const char* FIRST_KOI_TITLE_KEY = "FirstKoiTitle";
    static constexpr const char* DESCRIPTION_KEY = "NewKoiDesc";
    static constexpr const char* TAP_TO_CLOSE_KEY = "TapToClose";
    static constexpr float INPUT_BLOCK_SECONDS = 3.0f;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    // The title key for the collection as it stands, and the description with its "@"s replaced.
    std::string TitleKey() const;
    static std::string Description(std::string text, std::int32_t requiredProgress);
    void OnTapToClose();

    int openings = 0;   // ShowKoiIntroductionPopupEvent handled
    const SubPopupBlocker* Blocker() const { return &_subPopupBlocker; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::KoiIntroduction; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override;
    void OnBuild() override;

private:
    void OnShowKoiIntroductionPopup(const ShowKoiIntroductionPopupEvent& event);

    DailyQuestService* _dailyQuestService = nullptr;
    InputBlockerService* _inputBlockerService = nullptr;
    std::function<void()> _onCloseCallback;
    std::int32_t _fishId = -1;
    SubPopupBlocker _subPopupBlocker;
};

}  // namespace Game
