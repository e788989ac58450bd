#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace Platform::Engine

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Game {

class BaseRoundedButtonController;
class RoundedButtonView;

// One cell of the koi selection's grid: a collected koi over its shadow on a card, or a placeholder
// past the collected koi that takes no taps. A tap on a koi's card calls onCardSelected with its
// fish. A selected card shows its light-green stroke and background and its tick; with more than
// one koi collected its koi rises to KOI_VERTICAL_POSITION_USED, the holder swells and the "show"
// button comes, which calls onShowKoiFishButtonPressed with the fish (with one koi the koi stays
// down and no button shows). Deselecting lowers the koi over 0.5 s (DeselectCardImmediate at
// once). The "new" badge is its text's preferred width + BADGE_PADDING wide. The grid reconfigures
// a recycled card from its data index each time it is reused. Its template is built in code; main
// thread only.
class KoiSelectionCard final : public Platform::Engine::Cloneable<KoiSelectionCard> {
public:
    static constexpr float KOI_VERTICAL_POSITION_DEFAULT = 0;
    static constexpr float KOI_VERTICAL_POSITION_USED = 27;
    static constexpr float KOI_SHADOW_VERTICAL_OFFSET = -7.5f;
    static constexpr float BADGE_PADDING = 16;
    static constexpr float SELECTED_HOLDER_SCALE = 0.93f;
    static constexpr Platform::Engine::Color SELECTED_COLOR{0xD5 / 255.0f, 1, 0x9A / 255.0f, 1};
    static constexpr const char* CARD_IDLE = "Card/Card_Idle";
    static constexpr const char* CARD_IDLE_SELECTED = "Card/Card_Idle_Selected";
    static constexpr const char* NEW_TEXT_KEY = "NewText";

    static KoiSelectionCard& MakeTemplate();
    static const KoiSelectionCard& Template();

    KoiSelectionCard() = default;
    KoiSelectionCard(const KoiSelectionCard& other);

    void ConfigureAsKoi(std::int32_t fishId, const std::string& skinName, bool isSelected, bool isFishInPond, bool shouldShiftUpOnSelect,
                        bool showNewBadge, std::function<void(std::int32_t)> onCardSelected,
                        std::function<void(std::int32_t)> onShowKoiFishButtonPressed);
    void ConfigureAsPlaceholder();
    void SelectCard(bool isSelectedForInventory, bool isFishInSelectedInventory);
    void DeselectCard(bool isSelectedFromInventory);
    void DeselectCardImmediate();
    void ResetCardState();
    void SetCardToStatic();
    void SetInitialValues(float beginAlpha);
    void SetBadgeVisibility(bool isVisible);
    void ChangeCardKoiFishGraphic(const std::string& skinName);
    Platform::Tween::Sequence AnimateHolderInOut(float duration, float targetAlpha, int index, std::function<void()> callback);
    // The card's tap, as its button calls it.
    void OnSelfButtonClicked();

    bool IsPlaceholder() const { return FishId < 0; }
    bool IsSelected() const { return _isSelected; }
    bool IsShowButtonShown() const;
    // Where the koi is headed (the selected height or 0).
    float SelectedKoiVerticalPosition() const { return _selectedKoiVerticalPosition; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::int32_t FishId = -1;
    bool IsSelectedForInventory = false;

    Platform::Engine::RectTransform* koiFishHolderRt = nullptr;
    Platform::Engine::Image* strokeImage = nullptr;
    Platform::Engine::Image* thinStrokeImage = nullptr;
    Platform::Engine::Image* selectionImageBg = nullptr;
    Platform::Engine::Image* cardBG = nullptr;
    Platform::Engine::Image* cardBGGlow = nullptr;
    Platform::Engine::Image* cardSelectedBG = nullptr;
    Platform::Engine::Image* cardSelectedBGIcon = nullptr;
    Lanmere::Tandrel::View::Button* selfButton = nullptr;
    Platform::Engine::SkeletonGraphic* cardKoiGraphic = nullptr;
    Platform::Engine::SkeletonGraphic* cardKoiShadowGraphic = nullptr;
    Platform::Engine::CanvasGroup* selfCanvasGroup = nullptr;
    Platform::Engine::RectTransform* selfRectTransform = nullptr;
    Platform::Engine::RectTransform* badgeHolder = nullptr;
    Platform::Engine::Text* badgeText = nullptr;
    Platform::Engine::GameObject* fishPlaceholder = nullptr;
    RoundedButtonView* showKoiFishButton = nullptr;

protected:
    void OnDestroy() override;

private:
    void SetAsPlaceholder();
    void AnimateSelected();
    void SetKoiAlpha(float alpha);
    void SetKoiY(float y);
    void PlayIdle(const char* name, float timeScale);

    Platform::Tween::Sequence _selectionAnimSequence;
    Platform::Tween::Sequence _holderSequence;
    bool _hasIdleEntry = false;
    bool _isSelected = false;
    bool _isSelectedForInventoryOnBegin = false;
    float _selectedKoiVerticalPosition = KOI_VERTICAL_POSITION_USED;
    Platform::Engine::Color defaultStrokeColor{1, 1, 1, 1};
    std::function<void(std::int32_t)> _onCardSelected;
    std::function<void(std::int32_t)> _onShowKoiFishButtonPressed;
    std::shared_ptr<BaseRoundedButtonController> _showButtonController;
    bool _isShowKoiFishButtonInitialized = false;
    bool _shouldShowKoiFishButtonOnSelect = true;
};

}  // namespace Game
