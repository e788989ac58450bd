#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "game/quest/DailyQuestData.h"
#include "game/quest/IKoiSelectionPopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Platform::Engine {
class CloneMap;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace Platform::Engine

namespace Game {

class AnalyticsEventDispatcher;
class KoiCollectionScroll;
struct FishSkeletonConfig;

// The koi selection popup: the chosen koi large in the header with its name and description over
// a grid of the collected koi, newest first, three to a row in a recycling scroll of
// COLUMNS_PER_ROW × VIRTUAL_ROW_COUNT cells (placeholders past the collected koi). A card's tap
// chooses its koi once ("Index fish card selected : " logged, "koi_selection_popup_fish_select"
// sent, the controller called); its "show" button sends the koi to the pond. The opening fades the
// cards in one after another from 0.4 s into it. Its template is built in code; spawned for one
// opening. Main thread only.
class KoiSelectionPopupView final : public Platform::Engine::Cloneable<KoiSelectionPopupView, IKoiSelectionPopupView> {
public:
    static constexpr std::int32_t COLUMNS_PER_ROW = 3;
    static constexpr std::int32_t VIRTUAL_ROW_COUNT = 1000;
    static constexpr float TEXT_FADE_SECONDS = 0.5f;
    static constexpr float CARDS_IN_AT = 0.4f;
    static constexpr float CARDS_IN_SECONDS = 0.4f;

    static KoiSelectionPopupView& MakeTemplate();
    static const KoiSelectionPopupView& Template();

    KoiSelectionPopupView() = default;
    KoiSelectionPopupView(const KoiSelectionPopupView& other) = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize(const KoiSelectionViewModel& viewModel) override;
    void OnCardUpdateCallback(KoiSelectionCard& card, std::int32_t dataIndex) override;
    void ChangeHeaderKoiGraphic(const std::string& skinName) override;
    void SetTexts(const std::string& title, const std::string& description) override;
    void UpdateTexts(const std::string& title, const std::string& description) override;
    void SelectCard(std::int32_t fishId, bool isSelectedFish, bool isFishInSelectedInventory) override;
    void DeselectCards() override;
    KoiSelectionCard* GetCardByFishId(std::int32_t fishId) const override;
    KoiSelectionCard* GetFirstNewCard() const override;
    Platform::Engine::RectTransform* GetCloseButtonTransform() const override;
    void OnCardSelected(std::int32_t fishId) override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    Platform::Engine::Color CloseButtonIconColor() const override { return backButtonColor; }

    std::int32_t SelectedFishId() const { return _selectedFishId; }
    KoiCollectionScroll* Scroll() const { return koiCollectionScroll; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    KoiCollectionScroll* koiCollectionScroll = nullptr;
    Platform::Engine::SkeletonGraphic* headerKoiGraphic = nullptr;
    Platform::Engine::SkeletonGraphic* headerKoiShadowGraphic = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* koiHighlightImage = nullptr;
    Platform::Engine::Color backButtonColor{0.74f, 0.91f, 1, 1};

protected:
    void OnDestroy() override;

private:
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    std::int32_t _selectedFishId = -1;
    FishList _fishes;
    std::set<std::int32_t> _fishIdsInPond;
    std::function<void(std::int32_t)> _onCardSelected;
    std::function<void(std::int32_t)> _onShowKoiFishButtonPressed;
    const FishSkeletonConfig* _fishSkeletonConfig = nullptr;
    Platform::Tween::Sequence _textSequence;
    Platform::Tween::Sequence _opening;
};

}  // namespace Game
