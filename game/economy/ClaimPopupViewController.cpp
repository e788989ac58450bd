/*
 * Turns a claim request into the model its view shows, and gives a tinted opening its extras: a
 * hold on the daily quest, a raised tap pulse and a coloured fade. OnTintedRequest writes those
 * choices into the request, and InitializeView carries the pulse ones on into the model. The quest
 * service and the icon config may both be absent, so their uses check for null.
 */
#include "game/economy/ClaimPopupViewController.h"

#include "framework/injection/Injector.h"
#include "game/economy/ClaimPopupModel.h"
#include "game/economy/IClaimPopupView.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweener.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

using Lanmere::Corvane::Tools::Localization;

void ClaimPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyQuestService, false);
    BaseClaimPopupViewController::Inject(in);
}

void ClaimPopupViewController::OnTintedRequest(Request& request) {
    if (_dailyQuestService != nullptr) _dailyQuestService->OnSubPopupOpened(&_subPopupBlocker);
    request.overrideDuration = true;
    request.overridePulseSortingOrder = true;
    // An event order of 10 puts the pulse at 16, above the fade canvas that onOpen sets to 10.
    request.pulseSortingOrder = request.payload.Order + PULSE_ORDER_OFFSET;
    // Order and colour are copied so that the stored callback doesn't have to read the request
    // when it runs later.
    const std::int32_t order = request.payload.Order;
    const Platform::Engine::Color tint = request.payload.FadeColor;
    request.onOpen = [this, order, tint] {
        FadeViewController* panel = Fade();
        if (panel == nullptr || panel->FadeView() == nullptr) return;
        // Cleared before the fade starts, so no colour left on the panel flashes up first.
        if (Platform::Engine::Image* image = panel->FadeView()->FadeImage()) image->SetColor({0, 0, 0, 0});
        if (Platform::Engine::Canvas* canvas = panel->FadeView()->FadeCanvas()) canvas->SetSortingOrder(order);
        panel->AnimatePanelFadeCustom(TINT_DURATION, tint);
    };
}

void ClaimPopupViewController::BeforeHandOver(const Request& request) {
    // Passes the same blocker address that OnTintedRequest gave when it opened the hold.
    if (request.isMoonHintClaim && _dailyQuestService != nullptr) _dailyQuestService->OnSubPopupClosed(&_subPopupBlocker);
}

void ClaimPopupViewController::InitializeView(IClaimPopupView& view, const Request& request) {
    const ClaimPopupOpenEvent& payload = request.payload;
    ClaimPopupModel model;
    model.Title = Localization::GetText(payload.TitleTextKey);
    model.Description = payload.DescriptionTextKey.empty() ? std::string() : Localization::GetText(payload.DescriptionTextKey);
    model.DescriptionColor = payload.DescriptionColor;
    for (const auto& [type, amount] : payload.ItemList) {
        // Without an icon config the card keeps its type and amount and gets a null sprite.
        model.ItemList.emplace_back(type, _gameIconConfig != nullptr ? _gameIconConfig->GetIcon(type).iconSprite : nullptr,
                                    amount);
    }
    model.CloseButtonOnClick += TANDREL_LISTENER(this, &ClaimPopupViewController::CloseFromTap);
    model.CloseButtonActivationDelay = GetOpeningDuration();
    model.OverridePulseSortingOrder = request.overridePulseSortingOrder;
    model.PulseSortingOrder = request.pulseSortingOrder;
    view.InitializeView(model);
}

}  // namespace Game
