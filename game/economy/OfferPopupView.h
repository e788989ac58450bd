#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/economy/IOfferPopupView.h"
#include "game/economy/OfferPopupModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BackgroundAnimationService;
class BaseOfferView;
class CoinHolderView;
class CoinHolderViewController;
class HorizontalOfferView;
class InGameCurrencyOfferView;
class VerticalOfferView;
struct OfferPanelAnimationModel;
struct OfferViewModel;

// The shop's panel. Stage First: the trade-in cards from the top of the in-app offer parent (card k
// at y = -(height + 10) k), a separator 16 below them (hidden without trade-ins), then the store
// packs (card i at y = 52 - (height + 10)(i + first), first = the trade-ins + 1, or 0 without
// any); with exactly one trade-in the parent's top offset is -110, else the template's; with more
// than one the close button rises to y 89. Stage Last: the titles swap to the rewarded texts, the
// packs' parent hides and the free-coins card shows in the middle of the view holder (y 30 with
// exactly one trade-in, else -holder height / 40). A player's shop turns its first close tap into
// stage Last. The coin counter sits at the top; on a canvas too short for the panel between it and
// the close button's place (a 9:16 screen, a landscape one) the panel is shrunk to fit between them. Spawned at each opening by its factory, destroyed
// after it closes; the template and its card templates are built in code.
class OfferPopupView final : public Platform::Engine::Cloneable<OfferPopupView, IOfferPopupView> {
public:
    enum class OfferStage : std::int32_t { First = 0, Last = 1 };
    enum class HorizontalOfferAlignment : std::int32_t { Left = 0, Right = 1, Middle = 2 };

    static constexpr float CLOSE_BUTTON_BOTTOM_POS_MORE_THAN_4_OFFERS = 89;
    static constexpr float ONE_CURRENCY_OFFER_TOP = -110;
    static constexpr float CARD_SPACING = 10;
    static constexpr float SEPARATOR_GAP = 16;
    static constexpr float STORE_CARDS_TOP = 52;
    static constexpr float SEPARATOR_ALPHA = 0.4f;
    static constexpr float SEPARATOR_FADE_DELAY = 0.5f;
    static constexpr float SEPARATOR_FADE_SECONDS = 0.5f;

    static Platform::Engine::Vector2 Anchor(HorizontalOfferAlignment alignment);
    static float HorizontalMultiplier(HorizontalOfferAlignment alignment);

    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializeOffers(const OfferPopupModel& model) override;
    void SetCoinHolder(const CoinHolderControllerModel& model) override;
    void SetStage(OfferStage stage);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    OfferStage Stage() const { return _stage; }
    const std::vector<BaseOfferView*>& OfferViews() const { return _offerViews; }
    HorizontalOfferView* RewardedView() const { return _rewardedView; }
    CoinHolderViewController* CoinHolderController() const { return _coinHolderController.get(); }

    static OfferPopupView& MakeTemplate();
    static const OfferPopupView& Template();
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    const VerticalOfferView* verticalOfferTemplate = nullptr;
    const InGameCurrencyOfferView* inGameCurrencyOfferTemplate = nullptr;
    const HorizontalOfferView* horizontalOfferTemplate = nullptr;
    Platform::Engine::RectTransform* viewHolder = nullptr;
    Platform::Engine::RectTransform* fitRect = nullptr;   // the holder's parent, scaled to fit the canvas
    Platform::Engine::RectTransform* inAppOfferParent = nullptr;
    CoinHolderView* coinHolderView = nullptr;
    Platform::Engine::CanvasGroup* coinHolderGroup = nullptr;
    Platform::Engine::Image* separator = nullptr;

protected:
    void OnDestroy() override;

private:
    OfferPanelAnimationModel PanelModel();
    void PlaceCloseButton(float y);
    void FitToCanvas();

    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    std::vector<BaseOfferView*> _offerViews;
    std::vector<std::shared_ptr<OfferViewModel>> _cardModels;   // parallel to _offerViews
    HorizontalOfferView* _rewardedView = nullptr;
    std::shared_ptr<OfferViewModel> _rewardedModel;
    std::int32_t _currencyOfferCount = 0;
    std::int32_t _storeOfferCount = 0;
    std::int32_t _inGameCurrencyOfferCount = 0;
    OfferPopupModel _model;
    std::shared_ptr<CoinHolderViewController> _coinHolderController;
    float _defaultTopOffset = 0;
    bool _isUserPrompted = false;
    OfferStage _stage = OfferStage::First;
    Platform::Tween::Sequence _opening;
    Platform::Tween::Sequence _stageChange;
    Platform::Tween::Sequence _separatorFade;
};

}  // namespace Game
