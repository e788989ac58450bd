/*
 * Runs the koi introduction from the event that asks for it to the tap that ends it. The event
 * handler takes the sub-popup token, stores a closing callback and the koi's id, then opens the
 * view; OnBuild fills the view from the collection and the stored id. The closing callback doubles
 * as the mark that the token is still held: the tap, the dismissal and a failed opening each empty
 * it, so the token is given back once.
 */
#include "game/quest/KoiIntroductionPopupViewController.h"

#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "game/quest/DailyQuestService.h"
#include "game/quest/IKoiIntroductionPopupView.h"
#include "game/shell/events/ShowKoiIntroductionPopupEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/ui/buttons/BaseTextButtonModel.h"

namespace Game {

void KoiIntroductionPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyQuestService, false);
    in(_inputBlockerService, false);
    Base::Inject(in);
}

void KoiIntroductionPopupViewController::FollowEvents() {
    FollowEvent<ShowKoiIntroductionPopupEvent>(this, TANDREL_LISTENER(this, &KoiIntroductionPopupViewController::OnShowKoiIntroductionPopup));
}

void KoiIntroductionPopupViewController::UnfollowEvents() {
    UnfollowEvent<ShowKoiIntroductionPopupEvent>(this, TANDREL_LISTENER(this, &KoiIntroductionPopupViewController::OnShowKoiIntroductionPopup));
}

// The callback and _fishId are set before OpenView, so they are ready for OnBuild, which reads the
// id. The opener is copied because the event is only borrowed for this call; it later runs before
// the token is released.
void KoiIntroductionPopupViewController::OnShowKoiIntroductionPopup(const ShowKoiIntroductionPopupEvent& event) {
    ++openings;
    if (_dailyQuestService != nullptr) _dailyQuestService->OnSubPopupOpened(&_subPopupBlocker);
    const auto opener = event.OnCloseCallback;
    _onCloseCallback = [this, opener] {
        if (opener) opener();
        if (_dailyQuestService != nullptr) _dailyQuestService->OnSubPopupClosed(&_subPopupBlocker);
    };
    _fishId = event.FishId;
    OpenView(true, 0);
    if (view() == nullptr) {
        // Nothing to show: the quest popup is not left waiting.
        if (auto close = std::exchange(_onCloseCallback, nullptr)) close();
        return;
    }
    if (_soundManager != nullptr) _soundManager->PlayEntryOrOverlay();
}

// A list that exists and is empty means the first koi; a missing service, collection or list gives
// TITLE_KEY.
std::string KoiIntroductionPopupViewController::TitleKey() const {
    const FishCollectionData* collection = _dailyQuestService != nullptr ? _dailyQuestService->GetFishCollectionData() : nullptr;
    const bool first = collection != nullptr && collection->CollectedFishRuntimeData.has_value() && collection->CollectedFishRuntimeData->empty();
    return first ? FIRST_KOI_TITLE_KEY : TITLE_KEY;
}

// With "Feed @ times" and 12, the "@" at index 5 becomes "12" and the search goes on at index 7,
// past the inserted digits.
std::string KoiIntroductionPopupViewController::Description(std::string text, std::int32_t requiredProgress) {
    const std::string value = std::to_string(requiredProgress);
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size())) text.replace(at, 1, value);
    return text;
}

// The open event is sent even when there is no view. Without a current koi the description gets 0
// as its progress.
void KoiIntroductionPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    IKoiIntroductionPopupView* shown = view();
    if (shown == nullptr) return;
    const FishCollectionData* collection = _dailyQuestService != nullptr ? _dailyQuestService->GetFishCollectionData() : nullptr;
    const auto current = collection != nullptr ? collection->CurrentFishRuntimeData : nullptr;
    shown->EditTexts(SoviLocalization::GetText(TitleKey()),
                     Description(SoviLocalization::GetText(DESCRIPTION_KEY), current != nullptr ? current->requiredProgress : 0));
    shown->SetKoi(_fishId);
    if (_inputBlockerService != nullptr) _inputBlockerService->BlockRequest(this, INPUT_BLOCK_SECONDS);
    BaseTextButtonModel model;
    model.OnClick += TANDREL_LISTENER(this, &KoiIntroductionPopupViewController::OnTapToClose);
    model.Text = SoviLocalization::GetText(TAP_TO_CLOSE_KEY);
    shown->InitTapToCloseButton(model);
}

// SetIntroSeen comes before the callback, so the opener already finds the introduction marked. The
// callback is emptied before Close, which leaves OnDismiss nothing to release.
void KoiIntroductionPopupViewController::OnTapToClose() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Medium);
    if (_soundManager != nullptr) _soundManager->PlayKoiNewOnProgress();
    if (_dailyQuestService != nullptr) _dailyQuestService->SetIntroSeen();
    if (auto close = std::exchange(_onCloseCallback, nullptr)) close();
    this->Close();
}

// Unlike a tap, this path drops the opener's callback without running it.
void KoiIntroductionPopupViewController::OnDismiss() {
    // A scene ending with the popup open still releases the quest's sub-popup token.
    if (_onCloseCallback && _dailyQuestService != nullptr) _dailyQuestService->OnSubPopupClosed(&_subPopupBlocker);
    _onCloseCallback = nullptr;
}

}  // namespace Game
