// The menu-button tutorials' injections and the steps that reach into their buttons and services.
#include <algorithm>
#include <cmath>

#include "framework/injection/Injector.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/BotanicButtonTutorialItem.h"
#include "game/economy/items/DailyPlayButtonPopoverTutorialItem.h"
#include "game/economy/items/DailyPlayButtonTutorialItem.h"
#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/economy/items/DailyQuestTutorialItem.h"
#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/economy/items/MiniGameButtonTutorialItem.h"
#include "game/economy/items/ProfileButtonPopoverTutorialItem.h"
#include "game/economy/items/ProfileButtonTutorialItem.h"
#include "game/menu/MiniGameButtonController.h"
#include "game/menu/MiniGameMenuButton.h"
#include "game/minigame/MiniGameButtonView.h"
#include "game/minigame/MiniGameService.h"
#include "game/profile/ProfileService.h"
#include "game/quest/DailyQuestService.h"
#include "game/seasonal/BotanicMenuButton.h"
#include "game/seasonal/BotanicService.h"
#include "game/seasonal/KintsugiMenuButton.h"
#include "game/seasonal/KintsugiService.h"
#include "game/shell/parameters/ButtonLockParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/types/BotanicStatus.h"
#include "game/shell/types/KintsugiStatus.h"
#include "game/tutorial/BotanicButtonTutorialController.h"
#include "game/tutorial/ButtonTutorialViewController.h"
#include "game/tutorial/DailyPlayButtonTutorialController.h"
#include "game/tutorial/DailyQuestButtonTutorialController.h"
#include "game/tutorial/KintsugiButtonTutorialController.h"
#include "game/tutorial/MiniGameButtonTutorialController.h"
#include "game/tutorial/ProfileButtonTutorialController.h"
#include "game/ui/buttons/BotanicButtonController.h"
#include "game/ui/buttons/BotanicButtonView.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/ButtonBadgeViewData.h"
#include "game/ui/buttons/DailyLevelButtonView.h"
#include "game/ui/buttons/DailyQuestButtonView.h"
#include "game/ui/buttons/KintsugiButtonController.h"
#include "game/ui/buttons/KintsugiButtonView.h"
#include "game/ui/buttons/ProfileButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

namespace {

// Turns each gamma-encoded channel into linear light, with a straight segment near black and a
// power curve above it, then adds the channels by their share of perceived brightness. The weights
// sum to 1, so black gives 0, white gives 1, and a grey of 0.5 gives about 0.214. Channels are
// expected in the range 0 to 1, and alpha is ignored.
float RelativeLuminance(const Platform::Engine::Color& color) {
    const auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(color.r) + 0.7152f * channel(color.g) + 0.0722f * channel(color.b);
}

// The contrast ratio of two opaque colours, 1 to 21.
float ContrastRatio(const Platform::Engine::Color& a, const Platform::Engine::Color& b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    // Taking the larger luminance on top makes the order of the arguments irrelevant, and the 0.05
    // keeps the divisor above zero for black. White on black gives 1.05 / 0.05 = 21; white on a
    // 0.5 grey gives 1.05 / 0.264, about 4.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Daily play

DailyPlayButtonTutorialController::DailyPlayButtonTutorialController(BaseDoubleIconButtonView* buttonView)
    : BaseButtonTutorialController(dynamic_cast<DailyLevelButtonView*>(buttonView)) {}

void DailyPlayButtonTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    // The feature's own service is resolved before the base's Inject, so anything the base does
    // there can already use the overrides that read it. The other controllers here keep the same
    // order.
    in(_dailyGameService);
    in.Lazy(_dailyPlayButtonTutorialViewController);
    BaseButtonTutorialController::Inject(in);
}

const Platform::TypeInfo& DailyPlayButtonTutorialController::tutorialItem() const {
    return Platform::TypeOf<DailyPlayButtonTutorialItem>();
}

bool DailyPlayButtonTutorialController::FeatureOn() { return _dailyGameService->IsActiveAndConditionsMet(); }

DailyLevelButtonView* DailyPlayButtonTutorialController::DailyButton() const {
    // The constructor passes the base the result of a dynamic_cast, so a button of another type
    // arrives as null and a static_cast is enough here. Null stays null through the cast, which is
    // why callers can test the result.
    return static_cast<DailyLevelButtonView*>(ButtonView());
}

BaseButtonTutorialViewController* DailyPlayButtonTutorialController::Overlay() const {
    return _dailyPlayButtonTutorialViewController.Value();
}

void DailyPlayButtonTutorialController::ShowButton() { DailyButton()->SetTutorial(); }

// The popover's item is granted as the tutorial starts, separately from the item that tutorialItem
// names.
void DailyPlayButtonTutorialController::OnStart() { _playerInventory->Add<DailyPlayButtonPopoverTutorialItem>(1, POPOVER_ITEM_REASON); }

// Fills in the badge while it is still hidden, so that AfterPopover only has to switch it on. A
// missing button or badge view skips the whole step.
void DailyPlayButtonTutorialController::BeforeOpen() {
    DailyLevelButtonView* button = DailyButton();
    if (button == nullptr || button->BadgeView() == nullptr) return;
    ButtonBadgeViewData badge;
    badge.badgeText = BADGE_TEXT;
    badge.showOnLeft = true;
    // White is the first choice for the text, and it stays when no colour provider is available;
    // the background then keeps the default of ButtonBadgeViewData.
    badge.textColor = {1, 1, 1, 1};
    if (const ColorProvider* colors = Colors()) {
        badge.bgColor = colors->GetColor(ColorType::ShuffleIcon);
        // The background comes from the current colours, so white may be hard to read on it. A
        // background of luminance 0.5, for instance, gives only 1.05 / 0.55, about 1.9; whenever
        // the ratio is under MIN_BADGE_CONTRAST the dark primary colour replaces white.
        if (ContrastRatio(badge.bgColor, badge.textColor) < MIN_BADGE_CONTRAST) {
            badge.textColor = colors->GetColor(ColorType::DarkPrimary);
            // The contrast formula assumes opaque colours, so any transparency in the provider's
            // colour is dropped to keep the text solid.
            badge.textColor.a = 1;
        }
    }
    button->BadgeView()->Initialize(badge, badge.showOnLeft, true);
    // Must follow Initialize, so that the badge is hidden whatever state the initialization leaves
    // it in.
    button->SetBadgeActive(false);
}

void DailyPlayButtonTutorialController::AfterPopover() {
    if (DailyLevelButtonView* button = DailyButton()) button->SetBadgeActive(true);
}

void DailyPlayButtonTutorialController::FillData(ButtonTutorialData& data) const {
    data.passesButton = false;
    const auto locks = RemoteConfigController::GetButtonLockParameters();
    // Missing lock parameters count as no lock, so the alpha is overridden only when the
    // parameters exist and the daily level lock is on.
    data.overrideButtonAlpha = locks != nullptr && locks->IsDailyLevelLockActive;
}

// ---------------------------------------------------------------------------------------------
// Daily quest

DailyQuestButtonTutorialController::DailyQuestButtonTutorialController(BaseDoubleIconButtonView* buttonView)
    : BaseButtonTutorialController(dynamic_cast<DailyQuestButtonView*>(buttonView)) {}

void DailyQuestButtonTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyQuestService);
    in.Lazy(_dailyQuestButtonTutorialViewController);
    BaseButtonTutorialController::Inject(in);
}

const Platform::TypeInfo& DailyQuestButtonTutorialController::tutorialItem() const {
    return Platform::TypeOf<DailyQuestButtonTutorialItem>();
}

BaseButtonTutorialViewController* DailyQuestButtonTutorialController::Overlay() const {
    return _dailyQuestButtonTutorialViewController.Value();
}

// Shared by FeatureOn and OnFeatureOff, so both judge the quest by the same two conditions: the
// remote config and the quests themselves must be active.
bool DailyQuestButtonTutorialController::QuestOn() {
    return _dailyQuestService->RemoteConfigActive() && _dailyQuestService->QuestsActive();
}

bool DailyQuestButtonTutorialController::FeatureOn() {
    // A player who already holds a DailyQuestTutorialItem is excluded even while quests are on;
    // OnFeatureOff deals with that case.
    return QuestOn() && _playerInventory->Get<DailyQuestTutorialItem>() == 0;
}

// Separates the two reasons FeatureOn can be false. It does not read the inventory itself, so it
// relies on being called only after FeatureOn has returned false.
void DailyQuestButtonTutorialController::OnFeatureOff() {
    if (!QuestOn()) {
        // With the quest off nothing is recorded: the controller just stops listening, and the
        // tutorial stays not done for a later run. This branch wins even if the player holds the
        // daily quest item.
        UnfollowEvents();
        return;
    }
    // Quests are on, so the daily quest item must be what blocked the tutorial. With one such item
    // held, FeatureOn is false and QuestOn true, and the button tutorial is marked as done without
    // being shown.
    _playerInventory->Add<DailyQuestButtonTutorialItem>(1, MIGRATION_REASON);
}

// Needs a button that passed the constructor's cast, since the result is used directly.
void DailyQuestButtonTutorialController::ShowButton() { static_cast<DailyQuestButtonView*>(ButtonView())->SetTutorial(); }

// The quest is unlocked when the tutorial starts, not when it completes, so an interrupted
// tutorial does not leave it locked.
void DailyQuestButtonTutorialController::OnStart() { _dailyQuestService->UnlockDailyQuest(); }

void DailyQuestButtonTutorialController::FillData(ButtonTutorialData& data) const {
    const auto locks = RemoteConfigController::GetButtonLockParameters();
    // Same rule as for daily play, read from the daily quest's own lock flag; passesButton is left
    // at its default here.
    data.overrideButtonAlpha = locks != nullptr && locks->IsDailyQuestLockActive;
}

// ---------------------------------------------------------------------------------------------
// Profile

ProfileButtonTutorialController::ProfileButtonTutorialController(BaseDoubleIconButtonView* buttonView)
    : BaseButtonTutorialController(dynamic_cast<ProfileButtonView*>(buttonView)) {}

void ProfileButtonTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_profileService);
    in.Lazy(_profileButtonTutorialViewController);
    BaseButtonTutorialController::Inject(in);
}

const Platform::TypeInfo& ProfileButtonTutorialController::tutorialItem() const {
    return Platform::TypeOf<ProfileButtonTutorialItem>();
}

bool ProfileButtonTutorialController::FeatureOn() { return _profileService->IsActiveAndConditionsMet(); }

BaseButtonTutorialViewController* ProfileButtonTutorialController::Overlay() const {
    return _profileButtonTutorialViewController.Value();
}

void ProfileButtonTutorialController::ShowButton() { static_cast<ProfileButtonView*>(ButtonView())->SetTutorial(); }

void ProfileButtonTutorialController::OnStart() { _playerInventory->Add<ProfileButtonPopoverTutorialItem>(1, POPOVER_ITEM_REASON); }

// Decides the side from the button's centre, so a button that straddles the middle goes where its
// larger part lies. On a screen 1080 wide, a button at x 900 with width 120 has its centre at 960,
// beyond 540, and counts as right. A centre exactly on 540 counts as left.
bool ProfileButtonTutorialController::OnTheRight() const {
    const Platform::Engine::RectTransform* rect = ButtonView() != nullptr ? ButtonView()->SelfRectTransform() : nullptr;
    // Without a rectangle to measure, the right side is assumed, for the offset and the alignment
    // alike.
    if (rect == nullptr) return true;
    const Platform::Engine::Rect area = rect->WorldRect();
    // The world rectangle is compared directly with the screen width, so this relies on world
    // units being pixels counted from the left edge. Converting before halving keeps the half
    // pixel of an odd width.
    return area.x + area.width / 2 > static_cast<float>(Platform::Engine::Screen::Width()) / 2;
}

// The sign mirrors the popover's shift: negative for a button on the right, positive for one on
// the left.
float ProfileButtonTutorialController::PopoverXOffset() const { return OnTheRight() ? -POPOVER_X_OFFSET : POPOVER_X_OFFSET; }

void ProfileButtonTutorialController::FillData(ButtonTutorialData& data) const {
    // Uses the same test as PopoverXOffset, so the alignment and the shift cannot disagree for a
    // given button position.
    data.isButtonLeftAligned = !OnTheRight();
    data.passesButton = false;
    data.restoresIconColors = true;
}

// ---------------------------------------------------------------------------------------------
// Botanic

BotanicButtonTutorialController::BotanicButtonTutorialController(BaseDoubleIconButtonView* buttonView)
    : BaseButtonTutorialController(dynamic_cast<BotanicButtonView*>(buttonView)) {}

void BotanicButtonTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_botanicGameService);
    // The button controller and the menu button may both be absent. HighlightRequester hands out
    // the first as it is, and PopupOpens accepts a null menu button.
    in(_botanicButtonController, false);
    in(_menuButton, false);
    in.Lazy(_botanicButtonTutorialViewController);
    BaseButtonTutorialController::Inject(in);
}

const Platform::TypeInfo& BotanicButtonTutorialController::tutorialItem() const {
    return Platform::TypeOf<BotanicButtonTutorialItem>();
}

bool BotanicButtonTutorialController::FeatureOn() {
    // PopupOpens comes first, so the service is not asked at all while the popup is blocked. The
    // status is checked on top of the active conditions, and either excluded status is enough to
    // hold the tutorial back.
    return PopupOpens() && (_botanicGameService->IsActiveAndConditionsMet() && _botanicGameService->Status() != BotanicStatus::Expired &&
                           _botanicGameService->Status() != BotanicStatus::NotActive);
}

BaseButtonTutorialViewController* BotanicButtonTutorialController::Overlay() const {
    // Overlay is const, so the lazy reference is declared mutable to let its value be fetched
    // here; Inject must have set it up first.
    return _botanicButtonTutorialViewController.Value();
}

void BotanicButtonTutorialController::ShowButton() { static_cast<BotanicButtonView*>(ButtonView())->SetTutorial(); }

// No menu button means nothing is known to block the popup, so the answer is yes; answering no
// would keep the tutorial from ever playing in a context without one.
bool BotanicButtonTutorialController::PopupOpens() const { return _menuButton == nullptr || _menuButton->PopupCanOpen(); }

// ---------------------------------------------------------------------------------------------
// Kintsugi

KintsugiButtonTutorialController::KintsugiButtonTutorialController(BaseDoubleIconButtonView* buttonView)
    : BaseButtonTutorialController(dynamic_cast<KintsugiButtonView*>(buttonView)) {}

void KintsugiButtonTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_kintsugiGameService);
    in(_kintsugiButtonController, false);
    // May stay null, which PopupOpens treats as a popup that can open.
    in(_menuButton, false);
    in.Lazy(_kintsugiButtonTutorialViewController);
    BaseButtonTutorialController::Inject(in);
}

const Platform::TypeInfo& KintsugiButtonTutorialController::tutorialItem() const {
    return Platform::TypeOf<KintsugiButtonTutorialItem>();
}

bool KintsugiButtonTutorialController::FeatureOn() {
    // Only the expired status is ruled out here, whereas the botanic tutorial also rules out
    // NotActive; every other status passes once the service is active with its conditions met.
    return PopupOpens() && (_kintsugiGameService->IsActiveAndConditionsMet() && _kintsugiGameService->Status() != KintsugiStatus::Expired);
}

BaseButtonTutorialViewController* KintsugiButtonTutorialController::Overlay() const {
    return _kintsugiButtonTutorialViewController.Value();
}

void KintsugiButtonTutorialController::ShowButton() { static_cast<KintsugiButtonView*>(ButtonView())->SetTutorial(); }

bool KintsugiButtonTutorialController::PopupOpens() const { return _menuButton == nullptr || _menuButton->PopupCanOpen(); }

// ---------------------------------------------------------------------------------------------
// Mini-game

MiniGameButtonTutorialController::MiniGameButtonTutorialController(BaseDoubleIconButtonView* buttonView)
    : BaseButtonTutorialController(dynamic_cast<MiniGameButtonView*>(buttonView)) {}

void MiniGameButtonTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_miniGameService);
    in(_miniGameButtonController, false);
    in(_menuButton, false);
    in.Lazy(_miniGameButtonTutorialViewController);
    BaseButtonTutorialController::Inject(in);
}

const Platform::TypeInfo& MiniGameButtonTutorialController::tutorialItem() const {
    return Platform::TypeOf<MiniGameButtonTutorialItem>();
}

// Has no status to examine: an active mini-game is enough, provided the popup can open.
bool MiniGameButtonTutorialController::FeatureOn() { return PopupOpens() && (_miniGameService->IsMinigameActive()); }

BaseButtonTutorialViewController* MiniGameButtonTutorialController::Overlay() const {
    return _miniGameButtonTutorialViewController.Value();
}

void MiniGameButtonTutorialController::ShowButton() { static_cast<MiniGameButtonView*>(ButtonView())->SetTutorial(); }

// Hides the checkmark before the overlay opens; BeforeRestore is its counterpart, and a change to
// one needs the matching change to the other.
void MiniGameButtonTutorialController::BeforeOpen() {
    if (ButtonView() != nullptr) static_cast<MiniGameButtonView*>(ButtonView())->SetCheckmarkVisible(false);
}

void MiniGameButtonTutorialController::BeforeRestore() {
    // Shows the checkmark unconditionally, since BeforeOpen does not save its earlier state. The
    // button is tested again because it may be null.
    if (ButtonView() != nullptr) static_cast<MiniGameButtonView*>(ButtonView())->SetCheckmarkVisible(true);
}

// Same rule as for the other two menu buttons: the check applies only when a menu button was
// injected.
bool MiniGameButtonTutorialController::PopupOpens() const { return _menuButton == nullptr || _menuButton->PopupCanOpen(); }

}  // namespace Game
