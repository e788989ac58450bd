/*
 * Fills the type registry passed in with the game's classes, so that code holding only a name can
 * reach them. Each entry pairs a concrete class with the base it is registered under: Component
 * for what sits on templates, Installer for composition roots named by class, and Item for the
 * player's inventory. The function keeps no state and returns nothing, so its whole effect is in
 * the registry. It has to run before a template or a saved inventory that names one of these
 * classes is read.
 */
#include "game/GameTypes.h"

#include "framework/context/Installer.h"
#include "framework/inventory/Item.h"
#include "game/core/board/BoardView.h"
#include "game/core/endgame/EndGameView.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/CellHintIndicatorView.h"
#include "game/core/scene/BoardUIMonoInstaller.h"
#include "game/core/scene/GameInstaller.h"
#include "game/core/scene/GameMonoInstaller.h"
#include "game/core/scene/GameUIAlphaHelper.h"
#include "game/core/scene/GameUIMonoInstaller.h"
#include "game/core/scene/TEST.h"
#include "game/core/scene/WheelUIMonoInstaller.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/items/AdsSeenItem.h"
#include "game/economy/items/BonusWordTutorialItem.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/FoundExtraWordsNumberItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/InterstitialIntervalItem.h"
#include "game/economy/items/KoiTokenItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/economy/items/PlayTimeItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/economy/items/ShowStreakPopupItem.h"
#include "game/economy/items/ShuffleTutorialItem.h"
#include "game/economy/items/SwipeTutorialItem.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/economy/items/TotalFoundExtraWordsNumberItem.h"
#include "game/economy/items/TotalFoundWordsNumberItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/items/DailyProgressLastSeenLevelItem.h"
#include "game/shell/items/ExploreTutorialItem.h"
#include "game/shell/items/InGameRewardedFirstShowItem.h"
#include "game/shell/items/InGameRewardedPopupShownCountItem.h"
#include "game/shell/root/ProjectContextInstaller.h"
#include "game/tutorial/scene/TutorialLevelInstaller.h"
#include "game/ui/layout/CustomGridLayout.h"
#include "game/ui/layout/DynamicButtonSize.h"
#include "game/ui/layout/MusicBarMovement.h"
#include "game/ui/layout/SafeAreaRect.h"
#include "game/ui/layout/StandardNarrowScreenScript.h"
#include "platform/engine/Component.h"
#include "platform/runtime/TypeRegistry.h"

namespace Game {

// Only types are handed to Add, never a text, so the name an entry is found by has to come from
// the class itself. Renaming a class listed here can therefore change what templates and stored
// texts must say to find it.
void RegisterTypes(Platform::TypeRegistry& registry) {
    // The frame hub sits on the project context's template as a component.
    registry.Add<MonoActionService, Platform::Engine::Component>();
    // The project context's template names its composition root by class.
    registry.Add<ProjectContextInstaller, Lanmere::Tandrel::Installer>();
    // Board cells are pooled copies of a cell template.
    registry.Add<Cell, Platform::Engine::Component>();
    // The views and layout scripts from here to MusicBarMovement go in under Component, the same
    // base as Cell.
    registry.Add<CellHintIndicatorView, Platform::Engine::Component>();
    registry.Add<BoardView, Platform::Engine::Component>();
    // Registered as a Component although its name ends in Installer: the base follows how the
    // class is attached, here as part of a template, and not what it is called.
    registry.Add<BoardUIMonoInstaller, Platform::Engine::Component>();
    registry.Add<EndGameView, Platform::Engine::Component>();
    registry.Add<StandardNarrowScreenScript, Platform::Engine::Component>();
    registry.Add<CustomGridLayout, Platform::Engine::Component>();
    registry.Add<SafeAreaRect, Platform::Engine::Component>();
    registry.Add<DynamicButtonSize, Platform::Engine::Component>();
    registry.Add<MusicBarMovement, Platform::Engine::Component>();
    // The game scene's installers: the plain one by name, the others on its context templates.
    registry.Add<GameInstaller, Lanmere::Tandrel::Installer>();
    // This one shares the Installer base with GameInstaller and ProjectContextInstaller, so these
    // three are the entries to look for under that base and not under Component.
    registry.Add<TutorialLevelInstaller, Lanmere::Tandrel::Installer>();
    // The MonoInstaller classes are components, so a lookup under the Installer base is not the
    // way to them.
    registry.Add<GameMonoInstaller, Platform::Engine::Component>();
    registry.Add<GameUIMonoInstaller, Platform::Engine::Component>();
    registry.Add<GameUIAlphaHelper, Platform::Engine::Component>();
    registry.Add<TEST, Platform::Engine::Component>();
    // The wheel context's installer and view, on the wheel context's template.
    registry.Add<WheelUIMonoInstaller, Platform::Engine::Component>();
    // The view is registered beside its installer because one template carries both, and each
    // needs an entry of its own.
    registry.Add<WheelView, Platform::Engine::Component>();
    // Player inventory items, found by name by the inventory's text forms.
    using Lanmere::Tandrel::Inventory::Item;
    // Item is the framework's inventory base, brought in by the using declaration for the rest of
    // this function only. A new inventory item needs its header included above and a line in this
    // list, or its name in an inventory text has no entry from here to match.
    registry.Add<LevelNumberItem, Item>();
    registry.Add<SetNumberItem, Item>();
    registry.Add<FoundExtraWordsNumberItem, Item>();
    registry.Add<TotalFoundExtraWordsNumberItem, Item>();
    registry.Add<TotalFoundWordsNumberItem, Item>();
    registry.Add<HintTutorialItem, Item>();
    registry.Add<MultipleHintTutorialItem, Item>();
    registry.Add<BonusWordTutorialItem, Item>();
    registry.Add<ShuffleTutorialItem, Item>();
    registry.Add<SwipeTutorialItem, Item>();
    // Items declared under the shell folder go in the same way as the economy ones: the base is
    // what groups them, not the folder.
    registry.Add<DailyProgressLastSeenLevelItem, Item>();
    registry.Add<InGameRewardedFirstShowItem, Item>();
    registry.Add<InGameRewardedPopupShownCountItem, Item>();
    registry.Add<ExploreTutorialItem, Item>();
    registry.Add<HintItem, Item>();
    registry.Add<CoinItem, Item>();
    registry.Add<MultipleHintItem, Item>();
    registry.Add<KoiTokenItem, Item>();
    registry.Add<TempleStoneItem, Item>();
    registry.Add<ShowStreakPopupItem, Item>();
    registry.Add<AdsSeenItem, Item>();
    registry.Add<InterstitialIntervalItem, Item>();
    registry.Add<PlayTimeItem, Item>();
}

}  // namespace Game
