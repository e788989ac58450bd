#pragma once

#include "game/ui/popups/PopupFactory.h"

namespace Game {

// The popup factories of the game, one per view: the view it spawns and the interface its
// controller sees. Where a popup's controller lives in the game and in the menu scene, each scene
// registers its own factory with its own template. A factory is used where its view's header is
// included.
class ArenaEndgameView;
class ArenaEntrancePopupView;
class ArenaExitPopupView;
class BaseInfoPopupView;
class BotanicPopupView;
class ClaimPopupView;
class DailyCardClaimView;
class DailyCollectionView;
class DailyEndgameView;
class DailyGiftPopupView;
class DailyPopupView;
class DailyQuestPopupView;
class YinYangPopupView;
class SoviSettingsView;
class DailyTransitionPopupView;
class ExplorePopupView;
class ExtraWordPopupView;
class GameplayFeedbackMessageView;
class GiftBoxClaimPopupView;
class HighlighterPopupView;
class IBaseInfoPopupView;
class IBotanicPopupView;
class IClaimPopupView;
class IDailyCardClaimView;
class IDailyCollectionView;
class IDailyEndgameView;
class IDailyGiftPopupView;
class IDailyQuestPopupView;
class IDailyPopupView;
class IExplorePopupView;
class IExtraWordPopupView;
class IGiftBoxClaimPopupView;
class IKintsugiIntroPopupView;
class IKintsugiPopupView;
class IKoiClaimPopupView;
class IKoiIntroductionPopupView;
class IProfileIntroductionPopupView;
class IProfilePopupView;
class IKoiSelectionPopupView;
class IKoiSelectionPopupView;
class ILanguageSelectionView;
class IMatchaDashPopupView;
class IMiniGamePopupView;
class IMusicPlayerPopupView;
class INoAdPopupView;
class INoAdV2PopupView;
class IOfferPopupView;
class IProfileIntroductionPopupView;
class IProfilePopupView;
class IRateUsPopupView;
class ISerenityPopupView;
class ISetStartAnimationView;
class IStreakPopupView;
class ISupportView;
class KintsugiIntroPopupView;
class KintsugiPopupView;
class KoiClaimPopupView;
class KoiIntroductionPopupView;
class ProfileIntroductionPopupView;
class ProfilePopupView;
class KoiSelectionPopupView;
class KoiSelectionPopupView;
class LanguageSelectionView;
class MatchaDashPopupView;
class MiniGamePopupView;
class MusicPlayerPopupView;
class NoAdPopupView;
class NoAdV2PopupView;
class OfferPopupView;
class ProfileIntroductionPopupView;
class ProfilePopupView;
class RateUsPopupView;
class SerenityPopupView;
class SetStartAnimationView;
class StreakPopupView;
class SupportPopupView;

using ArenaEndgameFactory = PopupFactory<ArenaEndgameView>;                                        // game scene
using ArenaEntrancePopupViewFactory = PopupFactory<ArenaEntrancePopupView>;                           // game scene
using ArenaExitPopupViewFactory = PopupFactory<ArenaExitPopupView>;                                   // game, menu
using BotanicPopupViewFactory = PopupFactory<BotanicPopupView, IBotanicPopupView>;                   // menu scene
using ClaimPopupFactory = PopupFactory<ClaimPopupView, IClaimPopupView>;                             // game, menu
using DailyCardClaimFactory = PopupFactory<DailyCardClaimView, IDailyCardClaimView>;                 // menu scene
using DailyCollectionFactory = PopupFactory<DailyCollectionView, IDailyCollectionView>;             // menu scene
using DailyEndgameFactory = PopupFactory<DailyEndgameView, IDailyEndgameView>;                   // game scene, daily mode
using DailyGiftPopupFactory = PopupFactory<DailyGiftPopupView, IDailyGiftPopupView>;                 // game, menu
using DailyPopupFactory = PopupFactory<DailyPopupView, IDailyPopupView>;                             // menu scene
using DailyQuestPopupFactory = PopupFactory<DailyQuestPopupView, IDailyQuestPopupView>;             // game, menu
using DailyTransitionPopupFactory = PopupFactory<DailyTransitionPopupView>;                          // menu scene
using ExplorePopupFactory = PopupFactory<ExplorePopupView, IExplorePopupView>;                       // menu scene
using ExtraWordPopupFactory = PopupFactory<ExtraWordPopupView, IExtraWordPopupView>;                 // game, tutorial level
// The letter wheel's installer registers it; its controller sees the view itself.
using GameplayFeedbackMessageFactory = PopupFactory<GameplayFeedbackMessageView>;
using GiftBoxClaimPopupFactory = PopupFactory<GiftBoxClaimPopupView, IGiftBoxClaimPopupView>;       // menu scene
using HighlighterPopupFactory = PopupFactory<HighlighterPopupView>;                                 // menu scene
using InfoPopupFactory = PopupFactory<BaseInfoPopupView, IBaseInfoPopupView>;                       // game, menu
using KintsugiIntroPopupViewFactory = PopupFactory<KintsugiIntroPopupView, IKintsugiIntroPopupView>; // menu scene
using KintsugiPopupViewFactory = PopupFactory<KintsugiPopupView, IKintsugiPopupView>;               // menu scene
using KoiClaimPopupFactory = PopupFactory<KoiClaimPopupView, IKoiClaimPopupView>;                   // menu scene
using KoiSelectionPopupFactory = PopupFactory<KoiSelectionPopupView, IKoiSelectionPopupView>;  // menu and game scenes
using KoiIntroductionPopupFactory = PopupFactory<KoiIntroductionPopupView, IKoiIntroductionPopupView>;  // menu
using ProfileIntroductionPopupFactory = PopupFactory<ProfileIntroductionPopupView, IProfileIntroductionPopupView>;  // menu
using ProfilePopupFactory = PopupFactory<ProfilePopupView, IProfilePopupView>;  // menu
using KoiSelectionPopupFactory = PopupFactory<KoiSelectionPopupView, IKoiSelectionPopupView>;       // menu scene
using LanguageSelectionPopupFactory = PopupFactory<LanguageSelectionView, ILanguageSelectionView>;  // game, menu
using MatchaDashPopupFactory = PopupFactory<MatchaDashPopupView, IMatchaDashPopupView>;             // menu scene
using MiniGamePopupFactory = PopupFactory<MiniGamePopupView, IMiniGamePopupView>;                   // menu scene
using MusicPlayerPopupFactory = PopupFactory<MusicPlayerPopupView, IMusicPlayerPopupView>;          // menu scene
using NoAdPopupFactory = PopupFactory<NoAdPopupView, INoAdPopupView>;                               // game, menu
using NoAdV2PopupFactory = PopupFactory<NoAdV2PopupView, INoAdV2PopupView>;                         // game, menu
using OfferPopupFactory = PopupFactory<OfferPopupView, IOfferPopupView>;                            // game, menu
using ProfileIntroductionPopupFactory =
    PopupFactory<ProfileIntroductionPopupView, IProfileIntroductionPopupView>;                      // menu scene
using ProfilePopupFactory = PopupFactory<ProfilePopupView, IProfilePopupView>;                      // menu scene
using RateUsPopupFactory = PopupFactory<RateUsPopupView, IRateUsPopupView>;                         // game scene
using SerenityPopupFactory = PopupFactory<SerenityPopupView, ISerenityPopupView>;                   // menu scene
using SetStartAnimationViewFactory = PopupFactory<SetStartAnimationView, ISetStartAnimationView>;  // game scene
using StreakPopupFactory = PopupFactory<StreakPopupView, IStreakPopupView>;                         // game, menu
using SupportPopupFactory = PopupFactory<SupportPopupView, ISupportView>;                           // game, menu
using SettingsFactory = PopupFactory<SoviSettingsView>;                                                 // menu scene
using YinYangPopupViewFactory = PopupFactory<YinYangPopupView>;                                        // menu scene

}  // namespace Game
