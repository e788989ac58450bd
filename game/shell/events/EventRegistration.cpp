/*
 * Turns a scope into a compile-time list of event record types and either registers those records
 * on a context or reports their type descriptors. Both public calls go through one dispatcher,
 * which picks the list for the scope and hands it to a generic lambda as an empty tag object, so
 * the type of the argument carries the whole list. Registration and reporting expand the same pack
 * and therefore cannot drift apart. No state is kept between calls; the only lasting effect is on
 * the context passed in. Moving a record to another list changes which context owns its channel,
 * and so which services can hear each other.
 */
#include "game/shell/events/EventRegistration.h"

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "framework/context/ContextRegistration.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/AdminLevelPassEvent.h"
#include "game/shell/events/AllLevelsCompletedEvent.h"
#include "game/shell/events/AnimateLevelProgressEvent.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/shell/events/AvatarUpdatedEvent.h"
#include "game/shell/events/BoardCreatedEvent.h"
#include "game/shell/events/BonusTutorialEvent.h"
#include "game/shell/events/BotanicPopupClosedEvent.h"
#include "game/shell/events/BotanicPopupOpenedEvent.h"
#include "game/shell/events/ButtonTutorialCompletedEvent.h"
#include "game/shell/events/CancelHighlightEvent.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/CoinGainedEvent.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/ConsumableItemVisuallyUpdatedEvent.h"
#include "game/shell/events/DailyButtonPressedEvent.h"
#include "game/shell/events/DailyGiftButtonPressedEvent.h"
#include "game/shell/events/DailyQuestCompletedEvent.h"
#include "game/shell/events/DailyQuestPopupOpenedEvent.h"
#include "game/shell/events/DailyTransitionPopupEvent.h"
#include "game/shell/events/EarlyTutorialIntroAnimationFinishedEvent.h"
#include "game/shell/events/EndgameOrbAnimationEvent.h"
#include "game/shell/events/EndgamePlayButtonPressedEvent.h"
#include "game/shell/events/EndgameProgressAnimationEndEvent.h"
#include "game/shell/events/ExploreShowcasePopupEvent.h"
#include "game/shell/events/ExtraWordFoundAgainEvent.h"
#include "game/shell/events/ExtraWordFoundAnimationEvent.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/shell/events/ExtraWordProgressUpdatedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/FallbackStatusUpdatedEvent.h"
#include "game/shell/events/FeedbackMessageEvent.h"
#include "game/shell/events/ForceOpenBeforeFadeEvent.h"
#include "game/shell/events/ForceOpenHandledEvent.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/GiftBoxClaimPopupOpenEvent.h"
#include "game/shell/events/HintButtonPressedEvent.h"
#include "game/shell/events/HintFirstRewardedTutorialEvent.h"
#include "game/shell/events/HintGainedEvent.h"
#include "game/shell/events/HintRainHitPositionsEvent.h"
#include "game/shell/events/HintRanOutEvent.h"
#include "game/shell/events/HintRewardedClickedEvent.h"
#include "game/shell/events/HintTutorialAnimEndedEvent.h"
#include "game/shell/events/HintTutorialAnimStartedEvent.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/HourlyFreeGiftClaimedEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/KintsugiIntroStartEvent.h"
#include "game/shell/events/KintsugiPopupClosedEvent.h"
#include "game/shell/events/KintsugiPopupOpenedEvent.h"
#include "game/shell/events/LanguageSelectionPopupOpenEvent.h"
#include "game/shell/events/LastLevelPopupOpenEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/LastWordFoundNotificationCompletedEvent.h"
#include "game/shell/events/LetterTouchEvent.h"
#include "game/shell/events/LetterUntouchEvent.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/MatchaDashPopupClosedEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/MultipleHintButtonPressedEvent.h"
#include "game/shell/events/MultipleHintRanOutEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/events/MusicPlayerOpenedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/events/OpenDailyCardClaimPopupEvent.h"
#include "game/shell/events/OpenKoiClaimPopupEvent.h"
#include "game/shell/events/OpenKoiSelectionPopupEvent.h"
#include "game/shell/events/OpenMatchaDashPopupEvent.h"
#include "game/shell/events/OpenMiniGamePopupEvent.h"
#include "game/shell/events/OpenProfilePopupEvent.h"
#include "game/shell/events/OpenSerenityPopupEvent.h"
#include "game/shell/events/PortalCompletedAnimationSkippedEvent.h"
#include "game/shell/events/PreloadLevelEvent.h"
#include "game/shell/events/ProfileIntroductionPopupOpenedEvent.h"
#include "game/shell/events/ProgressToastMessageEvent.h"
#include "game/shell/events/RateUsRespondedEvent.h"
#include "game/shell/events/ReinitializeMenuEvent.h"
#include "game/shell/events/RequestHighlightEvent.h"
#include "game/shell/events/RewardedAdPopupOpenedEvent.h"
#include "game/shell/events/RewardedRequestedEvent.h"
#include "game/shell/events/SameWordFoundEvent.h"
#include "game/shell/events/SaveGameEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/shell/events/SettingsOpenedEvent.h"
#include "game/shell/events/ShowArenaExitViewEvent.h"
#include "game/shell/events/ShowDailyCollectionPanelEvent.h"
#include "game/shell/events/ShowExploreScreenEvent.h"
#include "game/shell/events/ShowKoiIntroductionPopupEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/events/ShowSlidePopupEvent.h"
#include "game/shell/events/ShowcaseTutorialEvent.h"
#include "game/shell/events/ShuffleUsedEvent.h"
#include "game/shell/events/StreakPopupOpenedEvent.h"
#include "game/shell/events/StreakUpdatedEvent.h"
#include "game/shell/events/SupportOpenedEvent.h"
#include "game/shell/events/SwipeTutorialEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/events/TileRewardPlayAnimationEvent.h"
#include "game/shell/events/TileRewardSuccessEvent.h"
#include "game/shell/events/TileRewardedReadyToShowEvent.h"
#include "game/shell/events/TileRewardedShowOnBoardEvent.h"
#include "game/shell/events/TimedOfferPopupOpenedEvent.h"
#include "game/shell/events/TimedOfferPurchasedEvent.h"
#include "game/shell/events/TutorialIntroAnimationFinishedEvent.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/events/WheelRainHitPositionsEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/shell/events/YinYangPopupOpenEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace Game {

namespace {

// A pack of event record types with no data members, so passing one by value costs nothing and its
// only content is its type. Both static functions expand the same pack from left to right, which
// makes the written order of a list the order of registration and of reporting. The checks in the
// body run when a list is instantiated, so a bad record stops the build instead of failing at run
// time. They need complete types, which is why the header of each listed record is included above
// and a forward declaration would not do.
template <class... TEvents>
struct EventList {
    // Senders can fill a record with brace initialisation, as FadeUIOut does with an empty pair of
    // braces for the Event base followed by the members in declaration order. A user-declared
    // constructor, a private member or a virtual function added to a record would end that and
    // trips this check. Default member initialisers and a public base are still allowed in an
    // aggregate.
    static_assert((std::is_aggregate_v<TEvents> && ...), "event records stay plain aggregates");
    // Catches a type that is an aggregate but no event, such as a plain data struct listed by
    // mistake, which the check above would let through.
    static_assert((std::is_base_of_v<Lanmere::Tandrel::Event, TEvents> && ...), "records derive from Event");
    // The fold over the comma operator makes one RegisterEvent call per record, strictly in list
    // order. If a call throws, the records before it have already been registered and nothing here
    // takes them back, while those after it are not reached. With three records and a failure on
    // the second, the first stays on the context and the third is never tried. A record written
    // twice in one list would meet the same duplicate registration error as a scope registered
    // twice. The false argument is includeInterfaces.
    static void Register(Lanmere::Tandrel::Context& context) {
        (context.RegisterEvent<TEvents>(false), ...);
    }
    // Builds a new vector on each call, with one pointer per record in list order. The pointers
    // refer to the descriptors that TypeOf hands out, so the caller owns the vector but must not
    // delete what it points to. A record shared by two scopes, such as
    // DailyGiftButtonPressedEvent, appears in the result for each of them.
    static std::vector<const Platform::TypeInfo*> Types() { return {&Platform::TypeOf<TEvents>()...}; }
};

// One list per scope, in name order. A record listed in several scopes gets a bus of its own in
// each, so the lists may share records.
using AppEvents = EventList<
    AdBreakEvent,
    AdminLevelPassEvent,
    AllLevelsCompletedEvent,
    AnimateLevelProgressEvent,
    ArenaEntryOccuredEvent,
    ArenaStateChangedEvent,
    AvatarUpdatedEvent,
    BotanicPopupClosedEvent,
    ButtonTutorialCompletedEvent,
    CancelHighlightEvent,
    ClaimPopupOpenEvent,
    CoinGainedEvent,
    ColorProviderRegistered,
    CompleteLevelEvent,
    ConsumableItemChangedEvent,
    ConsumableItemVisuallyUpdatedEvent,
    DailyButtonPressedEvent,
    DailyQuestCompletedEvent,
    DailyTransitionPopupEvent,
    ExploreShowcasePopupEvent,
    ExtraWordFoundEvent,
    ExtraWordProgressUpdatedEvent,
    FadeUIEvent,
    FallbackStatusUpdatedEvent,
    FeedbackMessageEvent,
    ForceOpenBeforeFadeEvent,
    ForceOpenHandledEvent,
    GameSceneInitializedEvent,
    GiftBoxClaimPopupOpenEvent,
    HintGainedEvent,
    HintRainHitPositionsEvent,
    HintRanOutEvent,
    HintTutorialAnimEndedEvent,
    HintTutorialAnimStartedEvent,
    HourlyFreeGiftClaimedEvent,
    KintsugiPopupClosedEvent,
    LanguageSelectionPopupOpenEvent,
    LastWordFoundEvent,
    LastWordFoundNotificationCompletedEvent,
    LetterTouchEvent,
    LetterUntouchEvent,
    MatchaDashPopupClosedEvent,
    MenuSceneInitializedEvent,
    MultipleHintRanOutEvent,
    NewGameEvent,
    NoAdPopupOpenedEvent,
    OfferPopupOpenEvent,
    OpenKoiClaimPopupEvent,
    OpenKoiSelectionPopupEvent,
    OpenMiniGamePopupEvent,
    OpenProfilePopupEvent,
    PreloadLevelEvent,
    ProfileIntroductionPopupOpenedEvent,
    ProgressToastMessageEvent,
    RateUsRespondedEvent,
    ReinitializeMenuEvent,
    RequestHighlightEvent,
    RewardedAdPopupOpenedEvent,
    RewardedRequestedEvent,
    SetChangeCompletedEvent,
    ShowArenaExitViewEvent,
    ShowExploreScreenEvent,
    ShowKoiIntroductionPopupEvent,
    ShowPopoverPopupEvent,
    ShowSlidePopupEvent,
    ShowcaseTutorialEvent,
    StreakPopupOpenedEvent,
    SupportOpenedEvent,
    TextToastMessageEvent,
    TileRewardPlayAnimationEvent,
    TileRewardSuccessEvent,
    TileRewardedReadyToShowEvent,
    TileRewardedShowOnBoardEvent,
    TimedOfferPopupOpenedEvent,
    TimedOfferPurchasedEvent,
    TutorialSceneInitializedEvent,
    UpdateConsumableItemVisuallyEvent,
    WheelRainHitPositionsEvent>;

using MenuEvents = EventList<
    SettingsOpenedEvent,
    LastLevelPopupOpenEvent,
    DailyGiftButtonPressedEvent,
    DailyQuestPopupOpenedEvent,
    KintsugiPopupOpenedEvent,
    KintsugiIntroStartEvent,
    BotanicPopupOpenedEvent,
    YinYangPopupOpenEvent,
    ShowDailyCollectionPanelEvent,
    OpenDailyCardClaimPopupEvent,
    OpenSerenityPopupEvent,
    MusicPlayerOpenedEvent,
    OpenMatchaDashPopupEvent,
    StreakUpdatedEvent>;

// The game scene context's own records; StreakUpdatedEvent goes on the game UI context below it.
using GameEvents = EventList<
    BoardCreatedEvent,
    BonusTutorialEvent,
    DailyGiftButtonPressedEvent,
    DailyQuestPopupOpenedEvent,
    EndgameOrbAnimationEvent,
    EndgamePlayButtonPressedEvent,
    EndgameProgressAnimationEndEvent,
    ExtraWordFoundAgainEvent,
    ExtraWordFoundAnimationEvent,
    ExtraWordPopupOpenEvent,
    HintButtonPressedEvent,
    HintFirstRewardedTutorialEvent,
    HintRewardedClickedEvent,
    HintUsedEvent,
    InvalidInputEvent,
    LastLevelPopupOpenEvent,
    LevelBeginEvent,
    MultipleHintButtonPressedEvent,
    MultipleHintUsedEvent,
    NoAdPopupOpenedEvent,
    PortalCompletedAnimationSkippedEvent,
    SameWordFoundEvent,
    SaveGameEvent,
    SetGameButtonStatusEvent,
    SetStartAnimationFinishedEvent,
    SettingsOpenedEvent,
    ShuffleUsedEvent,
    WheelCreatedEvent,
    WordFoundEvent,
    WordNotFoundEvent,
    YinYangPopupOpenEvent>;

// The tutorial level registers its events in the order the scene installs them.
using TutorialLevelEvents = EventList<
    BoardCreatedEvent,
    LevelBeginEvent,
    WordFoundEvent,
    InvalidInputEvent,
    WordNotFoundEvent,
    SameWordFoundEvent,
    SwipeTutorialEvent,
    FadeUIEvent,
    SaveGameEvent,
    LetterTouchEvent,
    LetterUntouchEvent,
    ExtraWordFoundAgainEvent,
    ExtraWordFoundAnimationEvent,
    HintButtonPressedEvent,
    MultipleHintButtonPressedEvent,
    WheelCreatedEvent,
    ShuffleUsedEvent,
    HintUsedEvent,
    MultipleHintUsedEvent,
    TutorialIntroAnimationFinishedEvent,
    EarlyTutorialIntroAnimationFinishedEvent,
    EndgameOrbAnimationEvent,
    EndgamePlayButtonPressedEvent,
    EndgameProgressAnimationEndEvent,
    PortalCompletedAnimationSkippedEvent,
    SetGameButtonStatusEvent,
    ExtraWordPopupOpenEvent,
    DailyGiftButtonPressedEvent>;

// Bridges a run-time scope to a compile-time list: f is instantiated once for each list type, but
// only the branch matching the scope runs, so f is called at most once. Since the return type is
// deduced from all the branches, f must return the same type for every list, as the two callers do
// with void and with a vector of pointers. A callback returning the list itself would not compile.
// A new scope needs an enumerator, a list and a case here.
template <class F>
decltype(auto) WithList(EventScope scope, F&& f) {
    // There is deliberately no default label, so a compiler that checks switches over enums can
    // point out an enumerator that was added without a case.
    switch (scope) {
        case EventScope::App: return f(AppEvents{});
        case EventScope::Menu: return f(MenuEvents{});
        case EventScope::Game: return f(GameEvents{});
        case EventScope::TutorialLevel: return f(TutorialLevelEvents{});
    }
    // Reached only when the value matches no enumerator, for example an integer cast to
    // EventScope. Throwing here also keeps control from running off the end of a function that has
    // to return a vector for one of its callers.
    throw std::invalid_argument("Unknown event scope");
}

}  // namespace

// Puts the records of one scope on the given context. An unknown scope throws before the context
// is touched, whereas an error during registration can leave the list partly registered, so a
// failed call cannot simply be repeated on the same context: the records already in place would be
// refused as duplicates. The context is used only during the call and no reference to it is kept
// here.
void EventRegistration::Register(Lanmere::Tandrel::Context& context, EventScope scope) {
    // The list parameter is taken by value so that decltype(list) names the list type itself. With
    // auto& or auto&& it would name a reference type, and the :: lookup after it would not
    // compile.
    WithList(scope, [&](auto list) { decltype(list)::Register(context); });
}

// Reads the lists without needing a context, so it can be called before or after registration and
// tells what a scope declares, not what a particular context holds. For Menu it returns 14
// pointers, from SettingsOpenedEvent to StreakUpdatedEvent. For Game the latter is absent, because
// that list covers only the scene context's own records.
std::vector<const Platform::TypeInfo*> EventRegistration::Types(EventScope scope) {
    // The vector comes back by value through the dispatcher, so nothing in it depends on the
    // temporary list object, which is gone once the call ends.
    return WithList(scope, [](auto list) { return decltype(list)::Types(); });
}

}  // namespace Game
