#pragma once

#include <memory>

#include "game/animations/DailyPuzzlePanelAnimation.h"
#include "game/daily/DailyCollectionViewModel.h"
#include "game/daily/IDailyCollectionView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class DailyCollectionCardView;
class DailyCollectionScroll;

// The daily card collection screen: its title and the count of collected cards over a scrolling
// grid of their pictures (the empty text when there are none). A tapped card shows alone with its
// title and description until a tap anywhere closes it again. The close button leaves the screen.
// Spawned by its factory at each opening; parts made by MakeTemplate.
class DailyCollectionView final : public Platform::Engine::Cloneable<DailyCollectionView, IDailyCollectionView> {
public:
    static constexpr const char* SINGLE_CARD_SORTING_LAYER = "Popup";

    static DailyCollectionView& MakeTemplate();
    static const DailyCollectionView& Template();

    DailyCollectionView() = default;
    DailyCollectionView(const DailyCollectionView& other);

    void Initialize(const DailyCollectionViewModel& model) override;
    void UpdateItemImage(std::int32_t dataIndex, std::shared_ptr<Platform::Engine::Sprite> sprite) override;
    // Stores the picture in the item only.
    void UpdateViewModel(std::int32_t dataIndex, std::shared_ptr<Platform::Engine::Sprite> sprite);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void AnimatePopupClosing(Action onComplete) override;

    void OnCardClicked(const DailyCollectionItem& item);
    void OnSingleCardClosed();

    const DailyCollectionViewModel& Model() const { return _model; }
    bool SingleCardShown() const { return _singleCardShown; }
    const DailyPuzzlePanelAnimation& PanelAnimation() const { return _panelAnimation; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    DailyCollectionScroll* collectionScroll = nullptr;
    Platform::Engine::CanvasGroup* cardCollectionCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* singleCardCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* backgroundCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* scrollViewCanvasGroup = nullptr;
    Lanmere::Tandrel::View::Button* tapToCloseButton = nullptr;
    Platform::Engine::Text* tapToCloseText = nullptr;
    Platform::Engine::Image* singleCardImage = nullptr;
    Platform::Engine::Text* singleCardTitle = nullptr;
    Platform::Engine::Text* singleCardDescription = nullptr;
    Platform::Engine::Text* emptyCollectionText = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    DailyPuzzlePanelAnimationModel PanelModel() const;

    DailyCollectionViewModel _model;
    DailyPuzzlePanelAnimation _panelAnimation;
    Platform::Tween::Sequence _sequence;
    bool _singleCardShown = false;
    bool _closeWired = false;
};

}  // namespace Game
