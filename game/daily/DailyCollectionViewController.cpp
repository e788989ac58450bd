/*
 * Builds the collection screen in two passes: the view first gets a complete model with fallback
 * pictures, then each card's own picture is requested and sent to the view by its index. OnBuild
 * creates the request keys that OnClose cancels, so the keys live as long as the screen is open.
 * The services are checked for null before use, and the screen still opens with its texts when
 * they are absent.
 */
#include "game/daily/DailyCollectionViewController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/injection/Injector.h"
#include "game/daily/DailyCardDataLoader.h"
#include "game/daily/DailyCardLocalizationScriptableObject.h"
#include "game/daily/DailyCollectionViewModel.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/IDailyCollectionView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

void DailyCollectionViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyGameService, false);
    in(_dailyCardDataLoader, false);
    in(_colorProvider, false);
    Base::Inject(in);
}

// Opening again before a close replaces the stored action, so only the latest one runs.
void DailyCollectionViewController::OnShowDailyCollectionPanel(std::function<void()> onCloseAction) {
    _onCloseAction = std::move(onCloseAction);
    OpenView(true, 0);
}

void DailyCollectionViewController::OnBuild() {
    IDailyCollectionView* shown = view();
    _requestKeys.clear();
    if (shown == nullptr) return;
    SendPopupOpenEvent();
    std::vector<std::int32_t> ids;
    if (_dailyGameService != nullptr) {
        _dailyGameService->OnCollectionPopupOpened();
        ids = _dailyGameService->CollectedCardIds();
    }
    DailyCollectionViewModel model;
    const auto fallback = _dailyCardDataLoader != nullptr ? _dailyCardDataLoader->GetFallbackSprite() : nullptr;
    for (const std::int32_t id : ids) model.Items.push_back({id, fallback});
    // Ids 3, 7, 9 from the service become 9, 7, 3. The index sent with a picture later refers to
    // this reversed order.
    std::reverse(model.Items.begin(), model.Items.end());
    using Lanmere::Corvane::Tools::Localization;
    model.TextData.Title = Localization::GetText(DAILY_COLLECTION_TITLE_KEY);
    model.TextData.Description = Localization::GetText(DAILY_COLLECTION_DESC_KEY);
    const auto at = model.TextData.Description.find('@');
    // Only the first '@' is replaced: with 12 cards, "@ cards" reads "12 cards". A text without
    // '@' stays as it is.
    if (at != std::string::npos) model.TextData.Description.replace(at, 1, std::to_string(ids.size()));
    model.TextData.EmptyDescription = Localization::GetText(DAILY_COLLECTION_EMPTY_KEY);
    model.TextData.TapToClose = Localization::GetText(TAP_TO_CLOSE_TEXT_KEY);
    if (_colorProvider != nullptr) {
        model.ColorData.DarkPrimary = _colorProvider->GetColor(ColorType::DarkPrimary);
        model.ColorData.DarkHighContrastPrimary = _colorProvider->GetColor(ColorType::DarkHighContrastPrimary);
    }
    DailyCardDataLoader* loader = _dailyCardDataLoader;
    // Captures the loader pointer rather than the controller; without a loader each card gets the
    // "%@" placeholder texts.
    model.GetLocalizationData = [loader](std::int32_t cardId) {
        return loader != nullptr ? loader->GetLocalizationData(cardId) : DailyCardLocalizationData{"%@", "%@", ""};
    };
    const std::vector<DailyCollectionItem> items = model.Items;
    // Comes before the requests, so the view has its items even if a picture is delivered during
    // the request call.
    shown->Initialize(model);
    if (loader == nullptr) return;
    const Platform::Engine::ObjectRef<IDailyCollectionView> target(shown);
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The key's address identifies the request, and unique_ptr keeps that address fixed while
        // the vector grows. Each item has its own key, even if an id appears twice.
        _requestKeys.push_back(std::make_unique<AsyncRequestKey>());
        const auto dataIndex = static_cast<std::int32_t>(index);
        loader->GetDailyCardSpriteFromId(
            items[index].id,
            [target, dataIndex](std::shared_ptr<Platform::Engine::Sprite> sprite) {
                if (target && sprite != nullptr) target.Get()->UpdateItemImage(dataIndex, std::move(sprite));
            },
            _requestKeys.back().get());
    }
}

void DailyCollectionViewController::OnClose() {
    if (_dailyCardDataLoader != nullptr) {
        // The keys are cancelled before the clear below frees them, as the cancel needs their
        // addresses.
        for (const auto& key : _requestKeys) _dailyCardDataLoader->CancelRequest(key.get());
    }
    _requestKeys.clear();
    // The member is emptied before the action runs, so the action runs once, and a new action
    // stored by reopening the panel from inside it is kept.
    if (_onCloseAction) std::exchange(_onCloseAction, {})();
    Base::OnClose();
}

}  // namespace Game
