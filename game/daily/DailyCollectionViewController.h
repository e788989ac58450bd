#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/shell/utilities/SheetsRoot.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Game {

class ColorProvider;
class DailyCardDataLoader;
class DailyGameService;
class IDailyCollectionView;

// The daily card collection screen, opened over the daily popup by OnShowDailyCollectionPanel (on
// top, at once): the collected cards newest first, each with the fallback picture until its own
// arrives from the card loader (one request key per card, all cancelled at the close, so a picture
// arriving later changes nothing), "DailyCollectionDesc" with the number of cards, the empty text
// when there are none. Opening it sets the seen count to the collected count. The close runs the
// opener's action. With the safe area and a close button, no fade panel. A lazy service of the menu
// scene; main thread.
class DailyCollectionViewController final : public BasePopupViewController<IDailyCollectionView> {
    using Base = BasePopupViewController<IDailyCollectionView>;

public:
    static constexpr const char* DAILY_COLLECTION_TITLE_KEY = "DailyCollectionTitle";
    static constexpr const char* DAILY_COLLECTION_DESC_KEY = "DailyCollectionDesc";
    static constexpr const char* DAILY_COLLECTION_EMPTY_KEY = "DailyCollectionEmptyText";
    static constexpr const char* TAP_TO_CLOSE_TEXT_KEY = "TapToContinueText";

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0; }

    void OnShowDailyCollectionPanel(std::function<void()> onCloseAction);
    bool IsOpen() const { return this->isOpen(); }
    std::size_t RequestKeyCount() const { return _requestKeys.size(); }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::DailyCollection; }
    void FollowEvents() override {}
    void UnfollowEvents() override {}
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;
    void OnClose() override;

private:
    DailyGameService* _dailyGameService = nullptr;
    DailyCardDataLoader* _dailyCardDataLoader = nullptr;
    ColorProvider* _colorProvider = nullptr;
    std::function<void()> _onCloseAction;
    std::vector<std::unique_ptr<AsyncRequestKey>> _requestKeys;
};

}  // namespace Game
