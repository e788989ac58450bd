/*
 * Drives the daily quest popup: an opening event builds a model from the quest service, the view
 * shows it, and the view's callbacks come back here to choose the next step. Rows finish first and
 * bank their tokens, then the koi bar moves once for the whole sum, and a full bar leads to the
 * koi claim. Introduction, claim, selection and gift box popups each fade the interface out and
 * restore it from their close callback. The controller and its pond outlive a single opening, so
 * OnBuild resets the per-opening state. Callbacks look the view up again because it may have
 * closed meanwhile.
 */
#include "game/quest/DailyQuestPopupViewController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/views/ViewOperator.h"
#include "game/animations/DailyQuestPopupAnimation.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/FirstKoiMovementAnimTutorialItem.h"
#include "game/economy/items/FirstQuestCompletedItem.h"
#include "game/economy/items/FishCollectionPopoverTutorialItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VibrationType.h"
#include "game/quest/DailyQuestData.h"
#include "game/quest/DailyQuestPopupBackgroundView.h"
#include "game/quest/DailyQuestPopupModel.h"
#include "game/quest/DailyQuestService.h"
#include "game/quest/FishSkeletonConfig.h"
#include "game/quest/IDailyQuestPopupView.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/CancelHighlightEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenKoiClaimPopupEvent.h"
#include "game/shell/events/OpenKoiSelectionPopupEvent.h"
#include "game/shell/events/RequestHighlightEvent.h"
#include "game/shell/events/ShowKoiIntroductionPopupEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/events/YinYangPopupOpenEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/popover/PopoverService.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/KoiCollectionButtonModel.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Network.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/random/PCGRandom.h"
#include "sdk/monetization/ads/Ads.h"

namespace Game {
namespace {

using Lanmere::Corvane::Monetization::RewardedAttemptResult;

// Replaces every occurrence in place. The search resumes behind the inserted text, so a
// replacement that itself contains `what` is not replaced again. `what` must not be empty; the
// callers pass one-character placeholders.
void QuestTextReplace(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
}

// The two service states in which the koi bar has progress to show. In the others
// BuildKoiProgressData leaves its counts at zero and the popup runs without bar data.
bool IsQuestKoiBarState(DailyQuestServiceState state) {
    return state == DailyQuestServiceState::Introduction || state == DailyQuestServiceState::NonTimedCollection;
}

// Text that does not parse as a colour gives opaque white instead of an error.
Platform::Engine::Color QuestHexColor(const char* hex) {
    return ColorHelper::TryParseHtmlString(hex).value_or(Platform::Engine::Color{1, 1, 1, 1});
}

// The mouse counts in the frame of the press, a touch for as long as the finger stays down. A
// resting finger therefore keeps the idle count in IdleRoutine at zero, while a held mouse button
// does not.
bool AnyQuestPopupInput() {
    return Platform::Engine::Input::GetMouseButtonDown(0) || Platform::Engine::Input::TouchCount() > 0;
}

}  // namespace

// The services are tested for null where this class calls them, so a new use needs the same test.
// The two configs are also handed to the view as they are, null included.
void DailyQuestPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyQuestService, false);
    in(_fidelityService, false);
    in(_monoActionService, false);
    in(_fishSkeletonConfig, false);
    in(_playerInventory, false);
    in(_analyticsEventDispatcher, false);
    in(_popoverService, false);
    in(_vfxConfig, false);
    in(_animationConfig, false);
    Base::Inject(in);
}

// Without a view the answer is 0.5 s, the same value as the view's own OPENING_DURATION.
float DailyQuestPopupViewController::OpeningDuration() const {
    const IDailyQuestPopupView* shown = view();
    return shown != nullptr ? shown->GetOpeningDuration() : 0.5f;
}

// Gives the base of a localization key and how many numbered variants it has. BuildDescriptionText
// appends a random number to the base, except for FirstEverEntry, whose key is used bare. The
// count has to agree with the texts that exist under that base.
std::pair<const char*, int> DailyQuestPopupViewController::DescriptionKey(DailyQuestPopupDescriptionType type) {
    switch (type) {
        case DailyQuestPopupDescriptionType::NotStarted:
            return {"DailyQuestDescNotStarted", 4};
        case DailyQuestPopupDescriptionType::InProgress:
            return {"DailyQuestDescInProgress", 3};
        case DailyQuestPopupDescriptionType::AllCompleted:
            return {"DailyQuestDescAllComp", 3};
        case DailyQuestPopupDescriptionType::FirstEverEntry:
            return {"DailyQuestDescFirstIntro", 1};
    }
    // Reached when the value matches no enumerator, which can happen because OnBuild casts the
    // type from an integer of the status model.
    return {"DailyQuestDescNotStarted", 4};
}

// Staggers the rows that animate and skips the others, so a still row leaves no gap. For {true,
// false, true} the delays are 0, 0 and one QUEST_ANIMATION_STAGGER_DELAY: the third row is the
// second to animate, so k is 1 when it is reached.
std::array<float, 3> DailyQuestPopupViewController::RowStartDelays(const std::array<bool, 3>& animating) {
    std::array<float, 3> delays{};
    int k = 0;
    for (std::size_t row = 0; row < animating.size(); ++row) {
        if (!animating[row]) continue;
        delays[row] = static_cast<float>(k) * QUEST_ANIMATION_STAGGER_DELAY;
        ++k;
    }
    return delays;
}

void DailyQuestPopupViewController::FollowEvents() {
    FollowEvent<DailyQuestPopupOpenedEvent>(this, TANDREL_LISTENER(this, &DailyQuestPopupViewController::OnOpened));
    FollowEvent<YinYangPopupOpenEvent>(this, TANDREL_LISTENER(this, &DailyQuestPopupViewController::OnYinYangPopupOpened));
}

// Has to name the same events and handlers as FollowEvents; a pair added in one place belongs in
// the other too.
void DailyQuestPopupViewController::UnfollowEvents() {
    UnfollowEvent<DailyQuestPopupOpenedEvent>(this, TANDREL_LISTENER(this, &DailyQuestPopupViewController::OnOpened));
    UnfollowEvent<YinYangPopupOpenEvent>(this, TANDREL_LISTENER(this, &DailyQuestPopupViewController::OnYinYangPopupOpened));
}

// Ends the idle routine and tells the service that the popup is no longer open. OnClose does both
// as well, so either way out leaves the service with the closed state.
void DailyQuestPopupViewController::OnDismiss() {
    StopSerenity();
    if (_dailyQuestService != nullptr) _dailyQuestService->SetPopupOpenState(false);
}

// Scene and forced flag are stored before OpenView because OnBuild reads both, for the status
// model and for analytics. The background effects stopped here are started again in OnClose.
void DailyQuestPopupViewController::OnOpened(const DailyQuestPopupOpenedEvent& event) {
    openings.push_back(event);
    _scene = event.Scene;
    _isForceOpened = event.IsForcedOpen;
    VFXController::StopAllBackgroundVFX();
    OpenView(_scene == SceneType::GAME, 0);
    if (view() == nullptr) return;
    _pendingFirstKoiTutorial = false;
    // HasIntroSeen comes from the status model that OnBuild stores, so this test has to stay
    // behind OpenView.
    if (_dailyQuestStatusModel.HasIntroSeen) {
        SpawnPondKoi();
    } else {
        // Nothing swims before the introduction was seen.
        _pendingFirstKoiTutorial = _playerInventory != nullptr && _playerInventory->Get<FirstKoiMovementAnimTutorialItem>() < 1;
    }
}

// Makes the pond on first need and reuses it afterwards, so it can be called repeatedly. Fitting
// to the camera and handing the pond to the view happen on each call: the view is new for every
// opening, and the camera's view may have changed since the last one.
void DailyQuestPopupViewController::EnsurePond() {
    IDailyQuestPopupView* shown = view();
    if (_dailyQuestPopupBackgroundView == nullptr && shown != nullptr) {
        if (const DailyQuestPopupBackgroundView* pondTemplate = shown->DailyQuestPopupBackgroundViewTemplate()) {
            _dailyQuestPopupBackgroundView = &Platform::Engine::GameObject::Instantiate(*pondTemplate);
            if (_fidelityService != nullptr) _dailyQuestPopupBackgroundView->SetWaterAnimation(_fidelityService->GetFidelityLevel());
        }
    }
    if (_dailyQuestPopupBackgroundView == nullptr) return;
    if (const Platform::Engine::Camera* camera = Platform::Engine::Camera::Main()) _dailyQuestPopupBackgroundView->FitToView(*camera);
    if (shown != nullptr) shown->SetInstantiatedDailyQuestPopupBackgroundView(_dailyQuestPopupBackgroundView);
}

// Fills the pond with the selected koi, leaving out one that is still to be claimed, and settles
// whether the first-koi tutorial plays now or waits for a claim.
void DailyQuestPopupViewController::SpawnPondKoi() {
    IDailyQuestPopupView* shown = view();
    if (shown == nullptr || _dailyQuestService == nullptr) return;
    // The pond first: a queued opening has not started its animation yet.
    EnsurePond();
    FishCollectionData* collection = _dailyQuestService->GetFishCollectionData();
    if (collection == nullptr || !collection->SelectedFishIds.has_value()) return;
    const bool claimPending = _dailyQuestService->HasImpendingKoiClaim();
    // The koi whose claim is pending joins later through the claim's fade-in; spawning it here
    // would show it before the player received it. With selected koi 3 and 7 and a claim pending
    // for 7, only 3 is spawned. -1 stands for no such koi.
    const std::int32_t pending = claimPending && collection->CurrentFishRuntimeData != nullptr ? collection->CurrentFishRuntimeData->fishId : -1;
    int spawned = 0;
    for (const std::int32_t id : *collection->SelectedFishIds) {
        if (id == pending) continue;
        const std::string skin = _fishSkeletonConfig != nullptr ? _fishSkeletonConfig->GetSkeletonName(static_cast<FishType>(id)) : std::string();
        shown->SpawnKoi(id, skin, true);
        ++spawned;
    }
    // A missing inventory counts as already shown. That is what lets the branch below use
    // _playerInventory without a test of its own.
    const bool firstKoiShown = _playerInventory == nullptr || _playerInventory->Get<FirstKoiMovementAnimTutorialItem>() >= 1;
    // An empty pond keeps the first-koi tutorial for the koi this opening may bring.
    _pendingFirstKoiTutorial = !firstKoiShown && spawned == 0;
    if (!firstKoiShown && spawned > 0) {
        // The item is recorded as the tutorial starts, so later openings read a count of at least
        // 1 and do not play it again.
        _playerInventory->Add<FirstKoiMovementAnimTutorialItem>(1, "FirstKoiMovementAnimTutorialDone");
        shown->PlayFirstKoiMovementAnimTutorial();
    }
}

// Prepares one opening in a fixed order: reset the session state, let the service settle its
// state, read the status model, derive texts and bar data from it, then hand everything to the
// view. Moving a read ahead of its source would show values of the previous opening.
void DailyQuestPopupViewController::OnBuild() {
    _tapCount = 0;
    _accumulatedTokens = 0;
    _koiClaimedThisPopupSession = false;
    _isWaitingForIntroClose = false;
    _hasAnimationsStarted = false;
    _rowStarts.clear();
    IDailyQuestPopupView* shown = view();
    DailyQuestService* service = _dailyQuestService;
    if (service != nullptr) {
        service->SetPopupOpenState(true);
        service->HandleState();
    }
    FishCollectionData* collection = service != nullptr ? service->GetFishCollectionData() : nullptr;
    const auto current = collection != nullptr ? collection->CurrentFishRuntimeData : nullptr;
    // Tokens earned but not yet shown on the bar. With a current progress of 12 and 9 observed
    // this is 3; an observed value above the current one gives 0 instead of a negative count.
    const int unshownTokens = current != nullptr ? std::max(0, current->currentProgress - current->observedProgress) : 0;

    _dailyQuestStatusModel = service != nullptr ? service->GetStatusModel(static_cast<std::int32_t>(_scene)) : DailyQuestStatusModel{};
    // Kept until OnClose, which runs it once.
    _onCloseAction = _dailyQuestStatusModel.OnClose;
    _initialQuests = _dailyQuestStatusModel.initialQuests;
    _quests = _dailyQuestStatusModel.quests;
    _descriptionType = static_cast<DailyQuestPopupDescriptionType>(_dailyQuestStatusModel.descriptionType);

    SendPopupOpenEvent();
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnDailyQuestPopupOpened(_isForceOpened);
    auto& op = *this->viewOperator();
    // OnOpeningCompleted starts the row animations, SendIntroPopupEvent sends an introduction that
    // OpenIntroPopup has prepared. Both need to be attached before the view operator raises its
    // opening events.
    op.OnCompletedOpening += TANDREL_LISTENER(this, &DailyQuestPopupViewController::OnOpeningCompleted);
    op.OnStartedOpening += TANDREL_LISTENER(this, &DailyQuestPopupViewController::SendIntroPopupEvent);

    // Needs _descriptionType and the quest counts of the status model, both stored above.
    _descriptionText = BuildDescriptionText();
    // Fills _koiProgressData and _openMainProgressClaimUponClose, which the model and the
    // pending-claim test further down read.
    BuildKoiProgressData();
    DailyQuestPopupModel model;
    model.KoiProgressData = _koiProgressData;
    model.InitialQuests = _initialQuests;
    // The view asks here for the next quest of a row after showing one; OnCompletedQuest answers
    // with another quest or ends the row.
    model.NextQuestRequest = [this](int placement, int quest) { OnCompletedQuest(placement, quest); };
    model.AnimationCompleteAction = [this](int index) { AnimationCompleteAction(index); };
    // True for the first build of this controller, since _hasOpened is set below and not reset by
    // a later opening.
    model.IsFirstOpen = !_hasOpened;
    model.AnimationStartCallback = [this] { AnimationCallback(); };
    model.UpdateMainProgressAction = [this](int tokens, std::function<void()> next) { UpdateMainQuestProgress(tokens, std::move(next)); };
    model.DailyQuestState = collection != nullptr ? collection->GetState() : DailyQuestServiceState::Locked;
    model.CollectionButtonViewModel = CollectionButtonModel();
    model.IntroductionProgressText = _descriptionText;
    model.CurrentFishRuntimeData = current;
    model.HasUnseenKoi = service != nullptr && service->HasUnseenKoi();
    model.RippleCreated = [this] { OnRippleCreated(); };
    model.IsUnlockedDate = collection != nullptr && collection->UnlockDate.Date() == DateExtension::Today();
    model.CompletedQuestCount = _dailyQuestStatusModel.completedQuestCount;
    model.RemainingQuestCount = _dailyQuestStatusModel.remainingQuestCount;
    // Reads the service at the moment of the call, so a view that fast-forwards gets the current
    // quest and not the one stored at opening. An empty result means that there is no service or
    // that it has no data for the row.
    model.GetLatestQuestData = [service](int row) -> std::optional<DailyQuestProgressData> {
        return service != nullptr ? service->GetCurrentQuestProgressData(row) : std::nullopt;
    };
    model.OnGiftBoxStepReached = [this](int step, std::function<void()> next) { OnGiftBoxStepReached(step, std::move(next)); };
    model.OpenIntroPopupAction = [this] { OpenIntroPopup(); };
    if (shown != nullptr) shown->Initialize(model);

    // Tokens the rows will bring to the bar themselves; the rest goes onto the bar's count now.
    int onTheWay = 0;
    for (std::size_t row = 0; row < _initialQuests.size(); ++row) {
        const DailyQuestProgressData& first = _initialQuests[row];
        // A completed first quest sends tokens only if its row will move, either by its own
        // animation or because further quests follow. In a still row nothing travels to the bar,
        // so its tokens stay in the remainder.
        if (first.IsComplete() && (first.WillAnimate || !_quests[row].empty())) onTheWay += first.Tokens;
        for (const DailyQuestProgressData& further : _quests[row]) {
            if (further.IsComplete()) onTheWay += further.Tokens;
        }
    }
    // Example: 5 unshown tokens, of which the rows will bring 3, put 2 onto the count now.
    // Counting all 5 here would add the rows' 3 twice, because UpdateMainQuestProgress adds them
    // again as the rows finish.
    if (unshownTokens - onTheWay > 0) {
        _accumulatedTokens += unshownTokens - onTheWay;
        if (shown != nullptr) shown->AccumulateMainProgressTokens(unshownTokens - onTheWay);
    }
    // A bar that fills during this opening or a passed gift box not yet claimed counts as pending.
    // While this is set, the close button is switched off when the opening completes, so that the
    // player does not leave before the claim.
    _hasAnyPendingClaim = _openMainProgressClaimUponClose || (service != nullptr && !service->GetUnclaimedPassedGiftBoxSteps().empty());
    _hasOpened = true;
    if (shown != nullptr) {
        shown->AddCloseButtonAction([this] {
            if (IDailyQuestPopupView* open = view()) open->TurnOffBarVFXObject();
        });
    }
}

// Picks a random variant of the description and fills in its numbers. It also has a lasting
// effect: the text for the first completed quest is marked as shown in the inventory, so a second
// call can give a different kind of text.
std::string DailyQuestPopupViewController::BuildDescriptionText() {
    auto [base, count] = DescriptionKey(_descriptionType);
    std::string key = base;
    auto& random = Lanmere::Corvane::Tools::PCGRandom::Default();
    if (_descriptionType != DailyQuestPopupDescriptionType::FirstEverEntry) key += std::to_string(random.NextInt(0, count));
    // Holds once, after the first completed quest and outside the first entry. The item added
    // below makes the count nonzero, and the new key replaces the one drawn above.
    if (_dailyQuestService != nullptr && _dailyQuestService->TotalCompletedQuestCount() > 0 && _playerInventory != nullptr &&
        _playerInventory->Get<FirstQuestCompletedItem>() == 0 && _descriptionType != DailyQuestPopupDescriptionType::FirstEverEntry) {
        _playerInventory->Add<FirstQuestCompletedItem>(1, "FirstQuestCompletedDone");
        key = std::string(DAILY_QUEST_KOI_AFTER_FIRST_CLAIM) + std::to_string(random.NextInt(0, AFTER_FIRST_CLAIM_VARIANTS));
    }
    std::string text = SoviLocalization::GetText(key);
    // In these two types @ stands for the quests left and $ for those done. With 2 left and 1
    // done, "@ to go, $ done" becomes "2 to go, 1 done". The check goes by type, so the text after
    // the first quest gets its numbers here too.
    if (_descriptionType == DailyQuestPopupDescriptionType::NotStarted || _descriptionType == DailyQuestPopupDescriptionType::InProgress) {
        QuestTextReplace(text, "@", std::to_string(_dailyQuestStatusModel.remainingQuestCount));
        QuestTextReplace(text, "$", std::to_string(_dailyQuestStatusModel.completedQuestCount));
    }
    return text;
}

// Clears the bar's state first, so that each early return leaves a consistent "no bar": no data,
// no claim, and equal start and target counts, which AnimateAccumulatedMainProgress reads as no
// distance to cover.
void DailyQuestPopupViewController::BuildKoiProgressData() {
    _koiProgressData.reset();
    _openMainProgressClaimUponClose = false;
    _initialQuestCount = _targetQuestCount = _maxProgress = 0;
    if (_dailyQuestService == nullptr) return;
    FishCollectionData* collection = _dailyQuestService->GetFishCollectionData();
    if (collection == nullptr || !IsQuestKoiBarState(collection->GetState())) return;
    std::optional<DailyQuestKoiProgressData> data = _dailyQuestService->GetKoiProgressData();
    if (!data.has_value()) return;
    _maxProgress = data->MaxProgress;
    _initialQuestCount = data->PreviousProgress;
    _targetQuestCount = data->Progress;
    // True only if the bar becomes full in this opening. With a maximum of 10, going from 8 to 10
    // counts, while 10 to 10 does not, since nothing would move.
    _openMainProgressClaimUponClose = data->Progress >= data->MaxProgress && data->Progress != data->PreviousProgress;
    // OpenKoiClaim ignores a second call in the same opening, so this may fire in addition to the
    // claim that follows the bar animation.
    data->OnCompleted = [this] { OpenKoiClaim(); };
    _koiProgressData = std::move(data);
}

// Built anew whenever the button is updated, so visibility, badge and count match the service at
// that moment. The click listener is attached even without a service; the other fields then keep
// their defaults.
KoiCollectionButtonViewModel DailyQuestPopupViewController::CollectionButtonModel() {
    KoiCollectionButtonViewModel model;
    model.OnClick += TANDREL_LISTENER(this, &DailyQuestPopupViewController::OnCollectionButtonClicked);
    if (_dailyQuestService == nullptr) return model;
    FishCollectionData* collection = _dailyQuestService->GetFishCollectionData();
    model.IsVisible = _dailyQuestService->ShouldShowKoiSelectionButton();
    model.HasBadge = _dailyQuestService->HasUnseenKoi();
    model.KoiCount = collection != nullptr ? collection->CollectedCount() : 0;
    return model;
}

// Runs when the view starts its opening animation. The pond may exist from an earlier opening and
// have been deactivated by OnStartClose, hence the explicit activation.
void DailyQuestPopupViewController::AnimationCallback() {
    EnsurePond();
    if (_dailyQuestPopupBackgroundView != nullptr) _dailyQuestPopupBackgroundView->GetGameObject().SetActive(true);
    if (_soundManager != nullptr) _soundManager->PlayPopupTheme(AnalyticsPopupType());
}

void DailyQuestPopupViewController::OnOpeningCompleted() {
    IDailyQuestPopupView* shown = view();
    if (shown == nullptr) return;
    shown->FadeFade();
    // Comes after FadeFade, so the button ends up off while a claim is pending.
    if (_hasAnyPendingClaim) shown->SetCloseButtonActive(false);
    // While an introduction is open the rows wait, and OnIntroPopupClosed starts them instead. The
    // second flag keeps them from starting twice.
    if (!_isWaitingForIntroClose && !_hasAnimationsStarted) StartAnimations();
}

// Starts the rows and sets up the count by which AnimationCompleteAction recognises the last one.
// The koi button stays off until FinishKoiBar, so the selection cannot be opened while tokens are
// still moving.
void DailyQuestPopupViewController::StartAnimations() {
    IDailyQuestPopupView* shown = view();
    if (shown == nullptr) return;
    _hasAnimationsStarted = true;
    if (_hasAnyPendingClaim) shown->SetCloseButtonActive(false);
    shown->SetCollectionButtonInteractable(false);

    std::array<bool, 3> animating{};
    bool any = false;
    for (std::size_t row = 0; row < animating.size(); ++row) {
        // A row moves if it has further quests to step through or if its first quest is marked to
        // animate.
        animating[row] = !_quests[row].empty() || _initialQuests[row].WillAnimate;
        any = any || animating[row];
    }
    // With no row moving and no distance for the bar, there is no gift box stop along the bar to
    // wait for, so the unclaimed boxes are offered now.
    if (!any && _initialQuestCount == _targetQuestCount) OpenUnclaimedGiftBoxes();
    // Counts all rows, not just those that move: the still ones play their initial animation and
    // belong to the same count. With fewer, the bar would start before the last row is done.
    _remainingCardAnimations = static_cast<int>(animating.size());
    // Keeps the calm view away until AnimationCompleteAction has seen the last row.
    _isAnyProgressOngoing = true;
    const std::array<float, 3> delays = RowStartDelays(animating);
    for (int row = 0; row < static_cast<int>(animating.size()); ++row) {
        if (animating[static_cast<std::size_t>(row)]) {
            _rowStarts.push_back({row, delays[static_cast<std::size_t>(row)], true});
            shown->StartCompleteAnimations(row, delays[static_cast<std::size_t>(row)]);
            continue;
        }
        if (_dailyQuestService != nullptr && _dailyQuestService->IsRowExhausted(row)) {
            // An exhausted row shows its refresh offer without animation here, because the player
            // did not watch it run out. OnCompletedQuest passes true for a row that runs out on
            // screen.
            shown->SetRowRefreshState(row, [this, row] { OnRefreshRowRequested(row); }, false);
        }
        _rowStarts.push_back({row, 0, false});
        shown->StartInitialAnimations(row, 0);
    }
    StartKoiRotation();
    StartSerenity();
}

// Lets pond koi swap with the rest of the collection, which makes sense only if more were
// collected than the pond shows. Any earlier callback is removed first, so the early returns leave
// rotation off.
void DailyQuestPopupViewController::StartKoiRotation() {
    StopKoiRotation();
    IDailyQuestPopupView* shown = view();
    if (shown == nullptr || _dailyQuestService == nullptr) return;
    const FishCollectionData* collection = _dailyQuestService->GetFishCollectionData();
    if (collection == nullptr || collection->CollectedCount() <= POND_KOI_SHOWN) return;
    _isKoiRotationInProgress = false;
    shown->SetKoiRotationCallback([this](int fishId) { OnKoiSwimEnded(fishId); });
}

void DailyQuestPopupViewController::StopKoiRotation() {
    if (IDailyQuestPopupView* shown = view()) shown->ClearKoiRotationCallback();
    _isKoiRotationInProgress = false;
}

// Called as a koi finishes its swim. The flag admits one swap at a time; it is released by the
// view when the swap ends, or right here when the service has no koi to exchange.
void DailyQuestPopupViewController::OnKoiSwimEnded(int fishId) {
    IDailyQuestPopupView* shown = view();
    if (_isKoiRotationInProgress || shown == nullptr || _dailyQuestService == nullptr) return;
    _isKoiRotationInProgress = true;
    const auto [exiting, entering] = _dailyQuestService->RotatePondKoi(fishId);
    // A negative id means no exchange. Without clearing the flag, later swims would find it set
    // and rotation would stop for the rest of the opening.
    if (exiting < 0) {
        _isKoiRotationInProgress = false;
        return;
    }
    const std::string skin =
        _fishSkeletonConfig != nullptr ? _fishSkeletonConfig->GetSkeletonName(static_cast<FishType>(entering)) : std::string();
    shown->SwapKoi(exiting, entering, skin, [this] { _isKoiRotationInProgress = false; });
}

// Steps a row through its further quests. With one completed and one open quest behind the first,
// index 0 plays the completion, index 1 shows the final state, and an index past the end finishes
// the row. A row outside the array is ignored.
void DailyQuestPopupViewController::OnCompletedQuest(int placementIndex, int questIndex) {
    IDailyQuestPopupView* shown = view();
    if (shown == nullptr || placementIndex < 0 || placementIndex >= static_cast<int>(_quests.size())) return;
    const auto& further = _quests[static_cast<std::size_t>(placementIndex)];
    if (questIndex >= 0 && questIndex < static_cast<int>(further.size())) {
        const DailyQuestProgressData& next = further[static_cast<std::size_t>(questIndex)];
        if (next.IsComplete()) {
            shown->CompleteNext(placementIndex, next);
        } else {
            shown->SetFinalState(placementIndex, next);
        }
        return;
    }
    if (_dailyQuestService != nullptr && _dailyQuestService->IsRowExhausted(placementIndex)) {
        shown->SetRowRefreshState(placementIndex, [this, placementIndex] { OnRefreshRowRequested(placementIndex); }, true);
    }
    AnimationCompleteAction(placementIndex);
}

// The index plays no part; what matters is how many reports have come in. Reports after the last
// one pass through as well and reach the bar step again, which then finds no tokens or distance
// left and just enables the buttons.
void DailyQuestPopupViewController::AnimationCompleteAction(int /*index*/) {
    --_remainingCardAnimations;
    if (_remainingCardAnimations >= 1) return;
    // Cleared before the bar moves, so from here on row progress no longer holds back the calm
    // view.
    _isAnyProgressOngoing = false;
    if (IDailyQuestPopupView* shown = view(); shown != nullptr && _dailyQuestStatusModel.remainingQuestCount == 0) {
        shown->OnAllCardAnimationsComplete();
    }
    AnimateAccumulatedMainProgress();
}

// Banks a row's tokens and lets the row go on at once. The bar itself waits for
// AnimateAccumulatedMainProgress, so three rows cause one movement instead of three.
void DailyQuestPopupViewController::UpdateMainQuestProgress(int tokens, std::function<void()> onContinue) {
    _accumulatedTokens += tokens;
    if (IDailyQuestPopupView* shown = view()) shown->AccumulateMainProgressTokens(tokens);
    if (onContinue) onContinue();
}

// Undoes the locks of StartAnimations. Each way through the bar step ends here, including the one
// without tokens, or the player could not close the popup.
void DailyQuestPopupViewController::FinishKoiBar() {
    IDailyQuestPopupView* shown = view();
    if (shown == nullptr) return;
    shown->SetCloseButtonActive(true);
    shown->SetCollectionButtonInteractable(true);
}

// Moves the bar from its last shown count by the banked tokens, after reconciling them with the
// distance the service reported. The start count moves along, so a repeated call does not replay
// the same stretch.
void DailyQuestPopupViewController::AnimateAccumulatedMainProgress() {
    IDailyQuestPopupView* shown = view();
    if (shown == nullptr) return;
    const int diff = _targetQuestCount - _initialQuestCount;
    int tokens = _accumulatedTokens;
    // A pending migration takes the whole distance in place of the banked tokens. The mark is
    // cleared at once, as it would otherwise keep GiftBoxesMustWait true.
    if (diff > 0 && _dailyQuestService != nullptr && _dailyQuestService->IsMigrationAnimationPending()) {
        tokens = diff;
        _dailyQuestService->ClearMigrationAnimationPending();
    } else if (diff > 0 && tokens < diff) {
        // The rows brought less than the bar has to cover. From 4 to 9 with 3 banked, the missing
        // 2 are added to the view's count and the bar moves by 5, so it ends on the service's
        // value.
        shown->AccumulateMainProgressTokens(diff - tokens);
        tokens = diff;
    }
    if (tokens == 0) {
        FinishKoiBar();
        return;
    }
    const int from = _initialQuestCount;
    _accumulatedTokens = 0;
    _initialQuestCount = from + tokens;
    std::function<void()> onComplete = [this] { FinishKoiBar(); };
    // Caps the bar at its maximum. From 8 with 4 tokens and a maximum of 10 it stops at 10 with 0
    // remaining, and the claim follows. The test for a positive maximum matters without bar data:
    // the maximum is then 0, and any tokens would look like a full bar.
    if (from + tokens >= _maxProgress && _maxProgress > 0) {
        _initialQuestCount = _maxProgress;
        onComplete = [this] {
            FinishKoiBar();
            if (_koiProgressData.has_value()) OpenKoiClaim();
        };
    }
    shown->UpdateMainQuestProgressView(from, _initialQuestCount, _maxProgress - _initialQuestCount, std::move(onComplete));
}

// First half of showing a new koi's introduction: it hides the interface and stores the id, while
// SendIntroPopupEvent sends the event later. Nothing happens if a koi was already claimed in this
// opening or no introduction is due.
void DailyQuestPopupViewController::OpenIntroPopup() {
    _introFishId = -1;
    if (_koiClaimedThisPopupSession || _dailyQuestService == nullptr || !_dailyQuestService->HasPendingNewKoiIntro()) return;
    const FishCollectionData* collection = _dailyQuestService->GetFishCollectionData();
    if (collection == nullptr || collection->CurrentFishRuntimeData == nullptr) return;
    _isWaitingForIntroClose = true;
    _introFishId = collection->CurrentFishRuntimeData->fishId;
    if (IDailyQuestPopupView* shown = view()) {
        shown->FadeOutAllUIElements(true);
        shown->SetQuestViewState(false);
    }
}

void DailyQuestPopupViewController::SendIntroPopupEvent() {
    // Raised once the popup's own opening has taken its place on screen, so that the introduction
    // opens above it.
    if (!_isWaitingForIntroClose || _introFishId < 0) return;
    ShowKoiIntroductionPopupEvent open;
    // Taking the id out leaves -1 behind, so a repeated opening event does not show the
    // introduction twice.
    open.FishId = std::exchange(_introFishId, -1);
    open.OnCloseCallback = [this] { OnIntroPopupClosed(); };
    ::SendEvent(this, open);
}

// Restores the interface, then takes one of two paths. If the rows had already started, they are
// fast-forwarded to the service's latest data; otherwise the observed progress is committed and
// the rows start now, having been held back by OnOpeningCompleted.
void DailyQuestPopupViewController::OnIntroPopupClosed() {
    _isWaitingForIntroClose = false;
    IDailyQuestPopupView* shown = view();
    if (shown != nullptr) {
        shown->FadeInAllUIElements();
        shown->UpdateCollectionButtonState(CollectionButtonModel());
        shown->SetQuestViewState(true);
    }
    if (_hasAnimationsStarted) {
        DailyQuestService* service = _dailyQuestService;
        if (shown != nullptr) {
            shown->IntroductionPopupClosed();
            shown->FastForwardAllProgressViews([service](int row) -> std::optional<DailyQuestProgressData> {
                return service != nullptr ? service->GetCurrentQuestProgressData(row) : std::nullopt;
            });
        }
        return;
    }
    if (_dailyQuestService != nullptr) _dailyQuestService->CommitKoiObservedProgress();
    StartAnimations();
}

// Opens the claim popup at most once per opening, since both the bar data's OnCompleted and the
// end of the bar animation lead here. The flag stays set until the next OnBuild and also keeps
// OpenIntroPopup from showing an introduction after the claim.
void DailyQuestPopupViewController::OpenKoiClaim() {
    if (_koiClaimedThisPopupSession) return;
    _koiClaimedThisPopupSession = true;
    IDailyQuestPopupView* shown = view();
    if (shown != nullptr) shown->FadeOutAllUIElements(true);
    if (_dailyQuestService != nullptr) _dailyQuestService->OnKoiClaimOpened();
    if (shown != nullptr) shown->SetQuestViewState(false);
    OpenKoiClaimPopupEvent open;
    // The koi bar's bubble goes to the claim popup; it comes back to the popup when its koi button
    // is to show, else it goes with the claim popup.
    if (shown != nullptr) open.BubbleVFX = shown->BubbleVFX();
    // Asked after OnKoiClaimOpened, so the answer reflects whatever state that call left in the
    // service.
    if (shown != nullptr && _dailyQuestService != nullptr && _dailyQuestService->ShouldShowKoiSelectionButton()) {
        open.BubbleTargetParent = &shown->GetGameObject();
    }
    open.OnCloseCallback = [this] { OnKoiClaimPopupClosed(); };
    ::SendEvent(this, open);
}

// Completes the claim in the service first, because everything below reads its new state. The
// interface then returns in one of three ways: through the collection tutorial, after the bubble
// has flown to the koi button, or directly.
void DailyQuestPopupViewController::OnKoiClaimPopupClosed() {
    _koiClaimedThisPopupSession = true;
    if (_dailyQuestService != nullptr) _dailyQuestService->OnKoiClaimCompleted();
    RefreshPendingClaim();
    IDailyQuestPopupView* shown = view();
    if (shown == nullptr) return;
    shown->ClaimPopupClosed();
    // The claimed koi's bar has no successor to show yet, so the section switches to its completed
    // state without progress data or koi.
    shown->RefreshProgressSection(DailyQuestServiceState::AllCompleted, nullptr, nullptr);
    shown->UpdateCollectionButtonState(CollectionButtonModel());
    if (_dailyQuestService != nullptr && _dailyQuestService->ShouldPlayKoiCollectionTutorial()) {
        PlayKoiCollectionTutorial();
        return;
    }
    if (_dailyQuestService != nullptr && _dailyQuestService->ShouldShowKoiSelectionButton()) {
        // The interface comes back only when the bubble has closed; the fade-in and the button's
        // reaction are therefore in the callback and not after this call.
        CloseClaimBubble(CLAIM_BUBBLE_CLOSE_DELAY, [this] {
            IDailyQuestPopupView* popup = view();
            if (popup == nullptr) return;
            popup->FadeInAllUIElementsClaim(false, CLAIM_ADD_TO_POND_DELAY);
            popup->SetQuestViewState(true);
            popup->KoiCollectionButtonClaimedAnimation();
        });
        return;
    }
    // Reads and clears the owed tutorial in one step, so another claim popup closing later does
    // not play it again.
    const bool firstKoiTutorial = std::exchange(_pendingFirstKoiTutorial, false);
    shown->FadeInAllUIElementsClaim(firstKoiTutorial, CLAIM_ADD_TO_POND_DELAY);
    shown->SetQuestViewState(true);
    if (!firstKoiTutorial) return;
    if (_playerInventory != nullptr) _playerInventory->Add<FirstKoiMovementAnimTutorialItem>(1, "FirstKoiMovementAnimTutorialDone");
    shown->PlayFirstKoiMovementAnimTutorial();
}

// Gathers what the view needs to close the claim's bubble at the koi button, then leaves the
// animation to it. Without a view nothing runs, `onComplete` included. The orb's effect and preset
// keep their defaults when their config is missing.
void DailyQuestPopupViewController::CloseClaimBubble(float startDelay, std::function<void()> onComplete) {
    IDailyQuestPopupView* shown = view();
    if (shown == nullptr) return;
    DailyQuestOrbAnimationModel model;
    model.bubbleVFX = shown->BubbleVFX();
    model.startDelay = startDelay;
    model.popupTransform = shown->SelfTransform();
    model.target = shown->CollectionButtonRectTransform();
    model.hapticAction = [this] {
        if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Selection);
    };
    model.onComplete = std::move(onComplete);
    if (_vfxConfig != nullptr) model.orbVFX = _vfxConfig->CardOrbVFXController();
    if (_animationConfig != nullptr) model.orbPreset = _animationConfig->DailyPuzzleCardClaimOrbAnimationPreset();
    model.orbAppearSound = [this] {
        if (_soundManager != nullptr) _soundManager->PlayOrbAppear();
    };
    // Holds a reference that is tested when the action runs, because the bubble may have been
    // destroyed by then.
    model.destroyBubbleAction = [bubble = Platform::Engine::ObjectRef<KoiBubbleVFXController>(model.bubbleVFX)] {
        if (bubble) Platform::Engine::GameObject::Destroy(bubble.Get()->GetGameObject());
    };
    shown->CloseClaimStateAfterKoiClaim(std::move(model));
}

// Introduces the koi button after a claim: the button appears, the bubble closes, the interface
// and the new koi come in, and timed routines add the highlight and the popover. The button stays
// locked until TutorialPanelRoutine unlocks it.
void DailyQuestPopupViewController::PlayKoiCollectionTutorial() {
    IDailyQuestPopupView* shown = view();
    if (shown == nullptr) return;
    _isTutorialActive = true;
    // This path plays the first-koi movement itself, so the owed one is dropped.
    _pendingFirstKoiTutorial = false;
    if (_playerInventory != nullptr) _playerInventory->Add<FishCollectionPopoverTutorialItem>(1, "TutorialDone");
    shown->ShowCollectionButtonWithIntro(_vfxConfig, _animationConfig, nullptr, nullptr, [this] {
        if (_soundManager != nullptr) _soundManager->PlayTutorialButtonAppear();
    });
    shown->SetCollectionButtonInteractable(false);
    CloseClaimBubble(TUTORIAL_BUBBLE_CLOSE_DELAY, [this] {
        IDailyQuestPopupView* popup = view();
        if (popup == nullptr) return;
        popup->FadeInAllUIElementsClaim(true, CLAIM_ADD_TO_POND_DELAY);
        popup->SetQuestViewState(true);
        // Grants the item once, even if an earlier opening already recorded it; the movement below
        // plays either way.
        if (_playerInventory != nullptr && _playerInventory->Get<FirstKoiMovementAnimTutorialItem>() < 1) {
            _playerInventory->Add<FirstKoiMovementAnimTutorialItem>(1, "FirstKoiMovementAnimTutorialDone");
        }
        popup->PlayFirstKoiMovementAnimTutorial();
        // Ends routines of an earlier run before their handles are overwritten, since a lost
        // handle could no longer be stopped.
        StopTutorialRoutines();
        if (_monoActionService != nullptr) _tutorialRoutine = _monoActionService->AddCoroutine(TutorialPanelRoutine(), true);
    });
}

// The highlight runs as its own routine beside this one, so both delays count from the same
// moment: the highlight comes TUTORIAL_HIGHLIGHT_DELAY and the popover TUTORIAL_POPOVER_DELAY
// after the panel delay. The button unlocks once the popover has been requested.
Platform::Engine::Routine DailyQuestPopupViewController::TutorialPanelRoutine() {
    co_await Platform::Engine::WaitSeconds{TUTORIAL_PANEL_DELAY};
    if (_monoActionService != nullptr) _highlightRoutine = _monoActionService->AddCoroutine(HighlightRoutine(), true);
    co_await Platform::Engine::WaitSeconds{TUTORIAL_POPOVER_DELAY};
    ShowCollectionPopover();
    if (IDailyQuestPopupView* shown = view()) shown->SetCollectionButtonInteractable(true);
}

// Looks the button up after the wait, as the view may have closed during it; without a button it
// ends quietly.
Platform::Engine::Routine DailyQuestPopupViewController::HighlightRoutine() {
    co_await Platform::Engine::WaitSeconds{TUTORIAL_HIGHLIGHT_DELAY};
    IDailyQuestPopupView* shown = view();
    Platform::Engine::RectTransform* button = shown != nullptr ? shown->CollectionButtonRectTransform() : nullptr;
    if (button == nullptr) co_return;
    RequestHighlightEvent highlight;
    highlight.TransformsToHighlight = {&button->GetGameObject()};
    // The cancel events in OnCollectionButtonClicked and OnClose carry the same requester, which
    // ties them to this highlight.
    highlight.Requester = this;
    highlight.HasCustomColor = true;
    highlight.CustomFadeColor = QuestHexColor(HIGHLIGHT_COLOR);
    ::SendEvent(this, highlight);
}

// Shows the hint beside the koi button. It is permanent and offers no tap to skip, so it relies on
// ForceCloseAll, called when the button is clicked and when the popup closes.
void DailyQuestPopupViewController::ShowCollectionPopover() {
    IDailyQuestPopupView* shown = view();
    Platform::Engine::RectTransform* button = shown != nullptr ? shown->CollectionButtonRectTransform() : nullptr;
    if (button == nullptr) return;
    ShowPopoverPopupEvent popover;
    popover.message = SoviLocalization::GetText(INVENTORY_POPOVER_TEXT_KEY);
    popover.targetRect = button;
    popover.hasTapToSkip = false;
    popover.customCanvas = shown->SelfCanvas();
    popover.isPermanent = true;
    popover.xOffset = POPOVER_X_OFFSET;
    // The button's height is taken off, so the distance follows its size: for a height of 100 the
    // offset is POPOVER_Y_OFFSET minus 100.
    popover.yOffset = POPOVER_Y_OFFSET - button->GetRect().height;
    popover.margin = 0;
    popover.textColor = QuestHexColor(POPOVER_TEXT_COLOR_HEX);
    popover.tapToSkipColor = {0, 0, 0, 0};
    popover.panelColor = QuestHexColor(POPOVER_COLOR_HEX);
    ::SendEvent(this, std::move(popover));
}

// Stops both tutorial routines if they run and drops the handles. Calling it with nothing running
// does no harm, so OnClose needs no test.
void DailyQuestPopupViewController::StopTutorialRoutines() {
    if (_monoActionService != nullptr) {
        if (_tutorialRoutine.IsRunning()) _monoActionService->RemoveCoroutine(_tutorialRoutine);
        if (_highlightRoutine.IsRunning()) _monoActionService->RemoveCoroutine(_highlightRoutine);
    }
    _tutorialRoutine = {};
    _highlightRoutine = {};
}

// Leads from the popup to the koi selection. Badge and unseen marks are cleared together, so a
// button model built later does not bring the badge back for the same koi. Rotation stops because
// the selection can change which koi are in the pond.
void DailyQuestPopupViewController::OnCollectionButtonClicked() {
    if (_isTutorialActive) {
        CancelHighlightEvent cancel;
        cancel.Requester = this;
        ::SendEvent(this, cancel);
    }
    IDailyQuestPopupView* shown = view();
    if (shown != nullptr) shown->HideCollectionButtonBadge();
    if (_dailyQuestService != nullptr) _dailyQuestService->MarkAllKoiAsSeen();
    StopKoiRotation();
    if (shown != nullptr) shown->FadeOutAllUIElements(true);
    OpenKoiSelectionPopupEvent open;
    open.OnCloseCallback = [this](int selectedFishId) { OnKoiSelectionPopupClosed(selectedFishId); };
    ::SendEvent(this, open);
    // Also removes the tutorial's permanent popover, which points at the button just clicked.
    if (_popoverService != nullptr) _popoverService->ForceCloseAll();
}

// A negative id means that no koi was chosen; the interface then simply returns. Rotation, stopped
// by the click, starts again in both cases.
void DailyQuestPopupViewController::OnKoiSelectionPopupClosed(int selectedFishId) {
    IDailyQuestPopupView* shown = view();
    if (shown == nullptr) return;
    shown->FadeInAllUIElements();
    if (selectedFishId >= 0) {
        const std::string skin =
            _fishSkeletonConfig != nullptr ? _fishSkeletonConfig->GetSkeletonName(static_cast<FishType>(selectedFishId)) : std::string();
        shown->AddKoiToPondWithAnimation(selectedFishId, skin);
    }
    StartKoiRotation();
}

// The last entry of the collected list, or -1 if there is no service, collection, list or entry.
std::int32_t DailyQuestPopupViewController::ClaimedFishId() const {
    const FishCollectionData* collection = _dailyQuestService != nullptr ? _dailyQuestService->GetFishCollectionData() : nullptr;
    if (collection == nullptr || !collection->CollectedFishRuntimeData.has_value() || collection->CollectedFishRuntimeData->empty()) return -1;
    const auto& last = collection->CollectedFishRuntimeData->back();
    return last != nullptr ? last->fishId : -1;
}

bool DailyQuestPopupViewController::IsInPond(std::int32_t fishId) const {
    const FishCollectionData* collection = _dailyQuestService != nullptr ? _dailyQuestService->GetFishCollectionData() : nullptr;
    if (collection == nullptr || !collection->SelectedFishIds.has_value()) return false;
    const auto& ids = *collection->SelectedFishIds;
    return std::find(ids.begin(), ids.end(), fishId) != ids.end();
}

// Says when a gift box popup would collide with another one, a koi claim or the migration
// animation. A missing service counts as waiting, which lets OpenUnclaimedGiftBoxes use the
// service without a test.
bool DailyQuestPopupViewController::GiftBoxesMustWait() const {
    return _dailyQuestService == nullptr || _dailyQuestService->HasImpendingKoiClaim() || _dailyQuestService->IsSubPopupBlocking() ||
           _isGiftBoxClaimPopupOpen || _dailyQuestService->IsMigrationAnimationPending();
}

void DailyQuestPopupViewController::OpenUnclaimedGiftBoxes() {
    if (GiftBoxesMustWait()) return;
    std::vector<std::int32_t> steps = _dailyQuestService->GetUnclaimedPassedGiftBoxSteps();
    if (steps.empty()) return;
    OpenNextGiftBox(std::move(steps), 0);
}

// Opens one box at a time: each close callback marks its step, restores the interface and calls
// this again with the next index. For steps {1, 3} the popup for 3 opens after the one for 1 has
// closed, and index 2 ends the chain. The callback holds its own copy of the list because it runs
// after this call has returned.
void DailyQuestPopupViewController::OpenNextGiftBox(std::vector<std::int32_t> steps, std::size_t index) {
    if (index >= steps.size() || _dailyQuestService == nullptr) return;
    _isGiftBoxClaimPopupOpen = true;
    if (IDailyQuestPopupView* shown = view()) shown->FadeOutAllUIElements(false);
    const std::vector<std::int32_t> one{steps[index]};
    _dailyQuestService->OpenGiftBoxClaimPopup(one, [this, steps, index](const std::vector<std::int32_t>& claimed) {
        _isGiftBoxClaimPopupOpen = false;
        if (IDailyQuestPopupView* shown = view()) {
            shown->MarkGiftBoxStepsClaimed(claimed);
            shown->FadeInAllUIElements();
        }
        RefreshPendingClaim();
        OpenNextGiftBox(steps, index + 1);
    });
}

// The bar stops at a gift box and hands over the continuation that lets it move on. It is kept
// until the claim popup closes. Without a service it runs at once, since the bar would otherwise
// stay halfway.
void DailyQuestPopupViewController::OnGiftBoxStepReached(int stepIndex, std::function<void()> onContinue) {
    if (_dailyQuestService == nullptr) {
        if (onContinue) onContinue();
        return;
    }
    _giftBoxPopupContinueCallback = std::move(onContinue);
    _isGiftBoxClaimPopupOpen = true;
    if (IDailyQuestPopupView* shown = view()) shown->FadeOutAllUIElements(true);
    _dailyQuestService->OpenGiftBoxClaimPopup({stepIndex}, [this](const std::vector<std::int32_t>& claimed) {
        _isGiftBoxClaimPopupOpen = false;
        if (IDailyQuestPopupView* shown = view()) {
            shown->MarkGiftBoxStepsClaimed(claimed);
            shown->FadeInAllUIElements();
        }
        RefreshPendingClaim();
        // The member is emptied before the call because continuing may reach the next gift box,
        // which stores a new continuation there. Clearing it afterwards would lose that one and
        // stop the bar.
        if (auto next = std::exchange(_giftBoxPopupContinueCallback, nullptr)) {
            next();
        } else {
            OpenUnclaimedGiftBoxes();
        }
    });
}

// Recomputed after each claim from the service alone. While the result is true,
// OnRefreshRowRequested turns refreshes down.
void DailyQuestPopupViewController::RefreshPendingClaim() {
    _hasAnyPendingClaim = _dailyQuestService != nullptr &&
                          (_dailyQuestService->HasImpendingKoiClaim() || !_dailyQuestService->GetUnclaimedPassedGiftBoxSteps().empty());
}

// Offers a rewarded ad for an exhausted row. Pending claims and open gift boxes come first;
// without a network or a loaded ad the request ends with no change, and the player can tap again.
void DailyQuestPopupViewController::OnRefreshRowRequested(int row) {
    if (_hasAnyPendingClaim || _isGiftBoxClaimPopupOpen) return;
    if (_dailyQuestService != nullptr && _dailyQuestService->HasImpendingKoiClaim()) return;
    if (Platform::Engine::Network::InternetReachability() == Platform::Engine::NetworkReachability::NotReachable) return;
    const auto* rewarded = Lanmere::Corvane::Monetization::Ads::RewardedVideo();
    if (rewarded == nullptr || !rewarded->IsReady()) return;
    // Both flags hold back the calm view during the ad. OnRewardedResult clears them whatever the
    // outcome.
    _isRewardedAdInProgress = true;
    _isQuestRefreshInProgress = true;
    AdBreakEvent request;
    request.OnRewardedResult = [this, row](RewardedAttemptResult result) { OnRewardedResult(row, result); };
    request.AdBreakType = AdBreakType::Rewarded;
    request.Screen = &Lanmere::Corvane::GameData::ScreenName::Game();
    ::SendEvent(this, request);
}

// Refills the row only on success; any other result leaves it exhausted with its offer still in
// place. Either way the idle count starts afresh.
void DailyQuestPopupViewController::OnRewardedResult(int row, RewardedAttemptResult result) {
    _isRewardedAdInProgress = false;
    if (result == RewardedAttemptResult::Success && _dailyQuestService != nullptr && row >= 0 && row < static_cast<int>(_quests.size())) {
        const DailyQuestProgressData refilled = _dailyQuestService->ResetQuestRow(row);
        // The old further quests belong to the row before its reset, so they are dropped together
        // with its first quest. Kept, they would be stepped through after the new one.
        _quests[static_cast<std::size_t>(row)].clear();
        _initialQuests[static_cast<std::size_t>(row)] = refilled;
        if (IDailyQuestPopupView* shown = view()) shown->RefreshRowAfterAd(row, refilled);
    }
    _isQuestRefreshInProgress = false;
    StartSerenity();
}

void DailyQuestPopupViewController::AddKoiToPondWithAnimation(std::int32_t fishId, const std::string& skinName) {
    if (IDailyQuestPopupView* shown = view()) shown->AddKoiToPondWithAnimation(fishId, skinName);
}

// Another popup takes the screen, so the interface makes room for it.
void DailyQuestPopupViewController::OnYinYangPopupOpened(const YinYangPopupOpenEvent& /*event*/) {
    if (IDailyQuestPopupView* shown = view()) shown->FadeOutAllUIElements(false);
}

// ---- Serenity ----

bool DailyQuestPopupViewController::SerenityAllowed() const {
    // The calm view needs a screen with nothing else going on: no blocking sub-popup, no row
    // progress, no ad and no refresh. A missing service does not block it.
    return !(_dailyQuestService != nullptr && _dailyQuestService->IsSubPopupBlocking()) && !_isAnyProgressOngoing &&
           !_isRewardedAdInProgress && !_isQuestRefreshInProgress;
}

// Restarts the idle count from zero, replacing a routine that is still running, so two never count
// side by side. Without a service the duration is 0 and the calm view may begin in the first frame
// without input.
void DailyQuestPopupViewController::StartSerenity() {
    StopSerenity();
    if (_monoActionService == nullptr || view() == nullptr) return;
    const float duration = _dailyQuestService != nullptr ? _dailyQuestService->SerenityActivationDuration() : 0;
    _serenityRoutine = _monoActionService->AddCoroutine(IdleRoutine(duration), true);
}

void DailyQuestPopupViewController::StopSerenity() {
    if (_monoActionService != nullptr && _serenityRoutine.IsRunning()) _monoActionService->RemoveCoroutine(_serenityRoutine);
    _serenityRoutine = {};
}

// Waits until the service lets the fade-out begin, then alternates between counting idle time and
// the calm view for as long as the routine is kept. It has no end of its own; StopSerenity removes
// it.
Platform::Engine::Routine DailyQuestPopupViewController::IdleRoutine(float duration) {
    while (_dailyQuestService != nullptr && !_dailyQuestService->IsFadeOutOnPredicateFulfilled()) co_await Platform::Engine::NextFrame{};
    double idle = 0;
    for (;;) {
        // Waiting at the top gives every `continue` below a frame to pass; without it the loop
        // would spin inside a single frame.
        co_await Platform::Engine::NextFrame{};
        if (AnyQuestPopupInput()) {
            idle = 0;
            continue;
        }
        const auto* app = Platform::Engine::Application::TryCurrent();
        // Unscaled time keeps the count running when the game's time scale is changed. Without an
        // application no time is added.
        idle += app != nullptr ? app->UnscaledDeltaTime() : 0.0;
        if (idle < duration) continue;
        // Reset before the permission test, so a refusal costs another full duration. With 10 s
        // and an ad running at that moment, the next attempt comes after 10 more seconds without
        // input.
        idle = 0;
        if (!SerenityAllowed()) continue;
        if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnKoiSerenityActivated();
        if (IDailyQuestPopupView* shown = view()) shown->KoiClaimFadeOutAllUIElements();
        _isSerenityActive = true;
        // The calm view lasts until the next input, then the interface comes back and the count
        // starts again.
        while (!AnyQuestPopupInput()) co_await Platform::Engine::NextFrame{};
        _isSerenityActive = false;
        if (IDailyQuestPopupView* shown = view()) shown->FadeInAllUIElements();
    }
}

// ---- Closing ----

void DailyQuestPopupViewController::OnStartClose() {
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnDailyQuestPopupClosed(_tapCount);
    // The pond is hidden, not destroyed; the next opening's AnimationCallback shows it again.
    if (_dailyQuestPopupBackgroundView != nullptr) _dailyQuestPopupBackgroundView->GetGameObject().SetActive(false);
}

// Releases what the opening started: rotation, tutorial routines, highlight, popover, popup music
// and idle routine. It also restarts the background effects that OnOpened stopped. A new effect or
// routine of the popup needs its counterpart here.
void DailyQuestPopupViewController::OnClose() {
    StopKoiRotation();
    StopTutorialRoutines();
    // The tutorial's highlight and popover belong to the popup.
    if (_isTutorialActive) {
        CancelHighlightEvent cancel;
        cancel.Requester = this;
        ::SendEvent(this, cancel);
    }
    if (_popoverService != nullptr) _popoverService->ForceCloseAll();
    VFXController::StartAllBackgroundVFX();
    if (_dailyQuestService != nullptr) _dailyQuestService->SetPopupOpenState(false);
    if (_soundManager != nullptr) _soundManager->StopPopupTheme();
    Base::OnClose();
    FadeUIEvent fade;
    fade.fade = 1;
    fade.duration = 1;
    fade.from = 0;
    fade.onComplete = [] {};
    fade.withBg = true;
    ::SendEvent(this, fade);
    // Emptied before it runs, so the action is called once, and an action that opens the popup
    // anew does not have its successor wiped out afterwards.
    if (auto close = std::exchange(_onCloseAction, nullptr)) close();
    StopSerenity();
    // Removing the routine during the calm view skips the line in IdleRoutine that clears this
    // flag, so it is cleared here.
    _isSerenityActive = false;
}

}  // namespace Game
