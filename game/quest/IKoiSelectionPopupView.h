#pragma once

#include <cstdint>
#include <string>

#include "game/ui/popups/BasePopupView.h"

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class KoiSelectionCard;
struct KoiSelectionViewModel;

// The koi selection popup's view as its controller sees it.
class IKoiSelectionPopupView : public BasePopupView {
public:
    virtual void Initialize(const KoiSelectionViewModel& viewModel) = 0;
    virtual void OnCardUpdateCallback(KoiSelectionCard& card, std::int32_t dataIndex) = 0;
    virtual void ChangeHeaderKoiGraphic(const std::string& skinName) = 0;
    // The header's texts at once, or fading in from clear over 0.5 s.
    virtual void SetTexts(const std::string& title, const std::string& description) = 0;
    virtual void UpdateTexts(const std::string& title, const std::string& description) = 0;
    virtual void SelectCard(std::int32_t fishId, bool isSelectedFish, bool isFishInSelectedInventory) = 0;
    // Every shown koi card back to its unselected idle.
    virtual void DeselectCards() = 0;
    virtual KoiSelectionCard* GetCardByFishId(std::int32_t fishId) const = 0;
    virtual KoiSelectionCard* GetFirstNewCard() const = 0;
    virtual Platform::Engine::RectTransform* GetCloseButtonTransform() const = 0;
    // A card's choice as its button reports it: a repeat of the chosen fish changes nothing.
    virtual void OnCardSelected(std::int32_t fishId) = 0;

protected:
    IKoiSelectionPopupView() = default;
    IKoiSelectionPopupView(const IKoiSelectionPopupView& other) = default;
};

}  // namespace Game
