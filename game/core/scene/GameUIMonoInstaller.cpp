/*
 * Fills the game UI context with its bindings, along one of two paths chosen by the scene. Install
 * prepares both canvases and the board and wheel sub-contexts, then either hands over to
 * InstallTutorialLevel and stops, or goes on with the popups, InstallGameMode and the opening
 * stream. On the tutorial path, as in each known mode, the context ends up with one word
 * controller, level logic, save controller and level service under their base types, so code
 * asking for a base need not know which scene or mode is running. The scene parts bound from
 * instances must belong to the running copy, which RemapReferences sees to.
 */
#include "game/core/scene/GameUIMonoInstaller.h"

#include "framework/context/ContextRegistration.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "game/core/endgame/DailyEndgameView.h"
#include "game/core/endgame/EndGameViewController.h"
#include "game/core/endgame/EndGameViewFactory.h"
#include "game/core/endgame/EndgameVFXService.h"
#include "game/core/loading/ArenaLevelService.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/core/loading/NormalLevelService.h"
#include "game/core/logic/ArenaLogicController.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/logic/DailyLogicController.h"
#include "game/core/logic/NormalLogicController.h"
#include "game/core/save/ArenaInGameSaveDataController.h"
#include "game/core/save/DailyInGameSaveDataController.h"
#include "game/core/save/ISaveDataController.h"
#include "game/core/save/LevelInGameSaveDataController.h"
#include "game/core/scene/GameStream.h"
#include "game/core/scene/GameStreamer.h"
#include "game/core/scene/GameUIAlphaHelper.h"
#include "game/core/scene/TEST.h"
#include "game/core/scene/TutorialStream.h"
#include "game/core/scene/TutorialStreamer.h"
#include "game/core/words/BaseWordController.h"
#include "game/core/words/DailyWordController.h"
#include "game/core/words/GameWordController.h"
#include "game/daily/DailyEndgameViewController.h"
#include "game/daily/DailyGiftPopupView.h"
#include "game/daily/DailyGiftPopupViewController.h"
#include "game/daily/DailyLevelService.h"
#include "game/daily/DailyQuestInGameService.h"
#include "game/economy/AdBreakView.h"
#include "game/economy/TimedOfferPopupView.h"
#include "game/profile/SupportPopupView.h"
#include "game/quest/DailyQuestPopupView.h"
#include "game/quest/DailyQuestPopupViewController.h"
#include "game/quest/KoiClaimPopupView.h"
#include "game/quest/KoiClaimPopupViewController.h"
#include "game/quest/KoiIntroductionPopupView.h"
#include "game/quest/KoiIntroductionPopupViewController.h"
#include "game/quest/KoiSelectionPopupView.h"
#include "game/quest/KoiSelectionPopupViewController.h"
#include "game/daily/StreakPopupView.h"
#include "game/daily/StreakPopupViewController.h"
#include "game/economy/AdBreakViewController.h"
#include "game/economy/AdBreakViewFactory.h"
#include "game/economy/ClaimPopupView.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/economy/ExtraWordPopupView.h"
#include "game/economy/ExtraWordPopupViewController.h"
#include "game/economy/NoAdPopupView.h"
#include "game/economy/NoAdPopupViewController.h"
#include "game/economy/NoAdV2PopupView.h"
#include "game/economy/NoAdV2PopupViewController.h"
#include "game/economy/OfferPopupView.h"
#include "game/economy/OfferPopupViewController.h"
#include "game/economy/RewardedPopupViewController.h"
#include "game/economy/TimedOfferPopupViewController.h"
#include "game/economy/TimedOfferViewFactory.h"
#include "game/seasonal/ArenaEndgameView.h"
#include "game/seasonal/ArenaEndgameViewController.h"
#include "game/seasonal/ArenaEntrancePopupView.h"
#include "game/seasonal/ArenaEntrancePopupViewController.h"
#include "game/seasonal/ArenaExitPopupView.h"
#include "game/seasonal/ArenaExitPopupViewController.h"
#include "game/core/scene/GameAnimationController.h"
#include "game/presentation/PulseHelper.h"
#include "game/shell/events/StreakUpdatedEvent.h"
#include "game/shell/popover/PopoverService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "game/tutorial/MultipleHintTutorialAnimation.h"
#include "game/tutorial/TutorialLevelIntroController.h"
#include "game/tutorial/TutorialLevelIntroViewFactory.h"
#include "game/tutorial/TutorialLevelLogicController.h"
#include "game/tutorial/TutorialLevelWordController.h"
#include "game/telemetry/UserActionLogger.h"
#include "game/ui/colors/InGameColorProvider.h"
#include "game/ui/layout/SafeAreaRect.h"
#include "game/ui/popups/AccentPopupViewController.h"
#include "game/ui/popups/BaseInfoPopupView.h"
#include "game/ui/fade/FadeRegistration.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "game/profile/LanguageSelectionView.h"
#include "game/profile/LanguageSelectionViewController.h"
#include "game/ui/popups/LastLevelPopupViewController.h"
#include "game/ui/popups/PopoverPopupView.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/profile/RateUsPopupView.h"
#include "game/profile/RateUsPopupViewController.h"
#include "game/profile/RedeemCodeService.h"
#include "game/profile/SupportPopupViewController.h"
#include "game/ui/popups/SetStartAnimationController.h"
#include "game/ui/popups/SetStartAnimationView.h"
#include "game/ui/popups/PopupBackKey.h"
#include "game/ui/popups/SlidePopupController.h"
#include "game/ui/toasts/ProgressToastMessageView.h"
#include "game/ui/toasts/ProgressToastMessageViewController.h"
#include "game/ui/toasts/TextToastMessageView.h"
#include "game/ui/toasts/TextToastMessageViewController.h"
#include "game/ui/toasts/ToastMessageFactories.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::GameObject;

// Lets a parent rectangle that was not set pass through as a null object instead of being
// dereferenced.
GameObject* ObjectOf(Platform::Engine::RectTransform* rect) { return rect == nullptr ? nullptr : &rect->GetGameObject(); }

// The main camera is read once, at install time, so a later change of main camera is not followed
// here. A canvas that was not set is skipped.
void PutOnUILayer(Platform::Engine::Canvas* canvas) {
    if (canvas == nullptr) return;
    canvas->SetWorldCamera(Platform::Engine::Camera::Main());
    canvas->SetSortingLayerName(CanvasOrderHelper::LayerName(SortingLayerType::UI));
}

// The text toast's view source and controller, and the toast service over them.
void InstallTextToasts(Context& context) {
    // The template is given as a function, so Template() is not called on this line; the factory
    // calls it when it needs the view. To adds the view source as a contract, and ToSelf keeps the
    // factory available under its own type.
    context.RegisterFactory<TextToastMessageView, TextToastMessageFactory>([] { return &TextToastMessageView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<TextToastMessageView>>()
        .ToSelf();
    context.Register<TextToastMessageViewController>().FromNew();
    // Only the service is eager. The view controller above is left lazy and is made when something
    // first asks for it.
    context.Register<ToastMessageController>().FromNew().NonLazy();
}

// A null prefab adds nothing, so a template may leave out a sub-context it does not have, and the
// rest of the install goes on.
void AddSubContext(Context& context, const Context* prefab, Platform::Engine::RectTransform* parent) {
    if (prefab != nullptr) context.RegisterContext().FromPrefab(*prefab).WithParent(ObjectOf(parent));
}

}  // namespace

// Works in three steps: what both scenes share, the tutorial branch with its early return, then
// the full game. A binding needed in both scenes goes either above the branch or into both halves,
// as UserActionLogger, TEST and the fade panels do.
void GameUIMonoInstaller::Install(Context& context) {
    PutOnUILayer(canvasWide);
    PutOnUILayer(canvasNarrow);
    // Kept in a local because it is tested twice below, and both tests have to agree.
    const bool tutorialLevel = SceneController::IsTutorialLevelScene();
    // Registered ahead of the branch because both scenes bind the streak popup and its controller.
    context.RegisterEvent<StreakUpdatedEvent>();
    // Belongs to the full game although it stands above the branch; its place here puts it ahead
    // of the sub-contexts in registration order.
    if (!tutorialLevel) context.Register<RewardedPopupViewController>().FromNew().NonLazy();
    // Bound under the bare engine type, so a class that asks this context for a RectTransform gets
    // the rectangle of the whole game canvas, not one of the two safe areas.
    context.Register<Platform::Engine::RectTransform>().FromInstance(gameCanvasRect);

    AddSubContext(context, boardContext, safeAreaWide);
    AddSubContext(context, wheelContext, safeAreaWide);
    if (tutorialLevel) {
        // The narrow safe-area rectangle gets no sub-context on this path.
        AddSubContext(context, tutorialButtonContext, safeAreaWide);
        InstallTutorialLevel(context);
        // Without this return, the bindings made in both halves, such as TEST, GameUIAlphaHelper
        // and SafeAreaRect, would be registered twice in one context.
        return;
    }
    AddSubContext(context, wideButtonContext, safeAreaWide);
    AddSubContext(context, narrowButtonContext, safeAreaNarrow);
    // Not bound in the tutorial level, so a class that also runs there has to take it as optional.
    // GameplayButtonConnectorNarrow does so, and loads the menu at once when it is absent.
    context.Register<GameAnimationController>().FromNew();
    // FromInstance binds the component that already sits on the screen, so no second one is made.
    // NonLazy readies it with the context instead of at the first request.
    context.Register<TEST>().FromInstance(test).NonLazy();
    context.Register<InGameColorProvider>().FromNew().NonLazy();
    InstallTextToasts(context);
    context.RegisterFactory<ProgressToastMessageView, ProgressToastMessageFactory>(
               [] { return &ProgressToastMessageView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<ProgressToastMessageView>>()
        .ToSelf();
    context.Register<ProgressToastMessageViewController>().FromNew().NonLazy();
    context.Register<UserActionLogger>().FromNew().NonLazy();
    // Of the two canvases only the wide one is bound. A class that injects a Canvas gets this one,
    // and the narrow canvas is reachable only through this installer's field.
    context.Register<Platform::Engine::Canvas>().FromInstance(canvasWide);
    context.Register<GameUIAlphaHelper>().FromInstance(gameUIAlphaHelper).NonLazy();
    context.Register<PulseHelper>().FromNew();
    context.Register<SafeAreaRect>().FromInstance(safeAreaAdjuster);
    // The popups from here on share one shape: a factory over the view's template, offered as a
    // view source, followed by an eager controller. A new popup needs both parts, because a
    // controller without its source has no view to ask for.
    context.RegisterFactory<SupportPopupView, PopupFactory<SupportPopupView>>([] { return &SupportPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<SupportPopupView>>()
        .ToSelf();
    context.Register<SupportPopupViewController>().FromNew().NonLazy();

    // The source is bound for the interface IClaimPopupView, not for the class ClaimPopupView. A
    // controller has to ask for IViewSource of exactly the type named in To; a request for
    // IViewSource of the concrete view is a different contract and is not bound.
    context.RegisterFactory<ClaimPopupView, ClaimPopupFactory>([] { return &ClaimPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IClaimPopupView>>()
        .ToSelf();
    context.Register<ClaimPopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<ExtraWordPopupView, ExtraWordPopupFactory>([] { return &ExtraWordPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IExtraWordPopupView>>()
        .ToSelf();
    context.Register<ExtraWordPopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<OfferPopupView, OfferPopupFactory>([] { return &OfferPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IOfferPopupView>>()
        .ToSelf();
    context.Register<OfferPopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<StreakPopupView, StreakPopupFactory>([] { return &StreakPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IStreakPopupView>>()
        .ToSelf();
    context.Register<StreakPopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<SetStartAnimationView, SetStartAnimationViewFactory>(
               [] { return &SetStartAnimationView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<ISetStartAnimationView>>()
        .ToSelf();
    context.Register<SetStartAnimationController>().FromNew().NonLazy();
    // The general information view is paired with the last-level controller, so the two names do
    // not match as they do in the other groups.
    context.RegisterFactory<BaseInfoPopupView, InfoPopupFactory>([] { return &BaseInfoPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IBaseInfoPopupView>>()
        .ToSelf();
    context.Register<LastLevelPopupViewController>().FromNew().NonLazy();
    // Unlike most popups here, this source is bound for the concrete view, as are those of the
    // support popup and the timed offer. Changing one to an interface means changing the type its
    // controller asks for as well.
    context.RegisterFactory<AdBreakView, AdBreakViewFactory>([] { return &AdBreakView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<AdBreakView>>()
        .ToSelf();
    context.Register<AdBreakViewController>().FromNew().NonLazy();
    context.RegisterFactory<DailyQuestPopupView, DailyQuestPopupFactory>([] { return &DailyQuestPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IDailyQuestPopupView>>()
        .ToSelf();
    context.Register<DailyQuestPopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<KoiClaimPopupView, KoiClaimPopupFactory>([] { return &KoiClaimPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IKoiClaimPopupView>>()
        .ToSelf();
    context.Register<KoiClaimPopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<KoiIntroductionPopupView, KoiIntroductionPopupFactory>([] { return &KoiIntroductionPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IKoiIntroductionPopupView>>()
        .ToSelf();
    context.Register<KoiIntroductionPopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<KoiSelectionPopupView, KoiSelectionPopupFactory>([] { return &KoiSelectionPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IKoiSelectionPopupView>>()
        .ToSelf();
    context.Register<KoiSelectionPopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<TimedOfferPopupView, TimedOfferViewFactory>([] { return &TimedOfferPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<TimedOfferPopupView>>()
        .ToSelf();
    context.Register<TimedOfferPopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<NoAdPopupView, NoAdPopupFactory>([] { return &NoAdPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<INoAdPopupView>>()
        .ToSelf();
    context.Register<NoAdPopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<NoAdV2PopupView, NoAdV2PopupFactory>([] { return &NoAdV2PopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<INoAdV2PopupView>>()
        .ToSelf();
    context.Register<NoAdV2PopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<RateUsPopupView, RateUsPopupFactory>([] { return &RateUsPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IRateUsPopupView>>()
        .ToSelf();
    context.Register<RateUsPopupViewController>().FromNew().NonLazy();

    // The mode has to be set before this context is installed. Setting another one afterwards
    // leaves the services bound here as they are, until a new context is installed.
    InstallGameMode(context, LevelInfo::GetGameMode());

    // The streamer and its stream are registered as a pair: GameStreamer is a BaseStreamer over
    // GameStream. Replacing one means replacing the other, as the tutorial level does with
    // TutorialStreamer and TutorialStream.
    context.Register<GameStreamer>().FromNew().To<IBaseStreamer>();
    context.RegisterStream<GameStream>();
    FadeRegistration::Register(context, &FadeView::Template());
    context.RegisterFactory<DailyGiftPopupView, DailyGiftPopupFactory>([] { return &DailyGiftPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IDailyGiftPopupView>>()
        .ToSelf();
    context.Register<DailyGiftPopupViewController>().FromNew().NonLazy();
    context.RegisterFactory<LanguageSelectionView, LanguageSelectionPopupFactory>([] { return &LanguageSelectionView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<ILanguageSelectionView>>()
        .ToSelf();
    context.Register<LanguageSelectionViewController>().FromNew().NonLazy();
    // Takes its view template as a constructor argument, so no factory or view source is
    // registered for the popover.
    context.Register<PopoverService>().FromNew().WithArguments(&PopoverPopupView::Template()).NonLazy();
    context.Register<SlidePopupController>().FromNew().NonLazy();
    // Left lazy, unlike the controllers around it: it is made only once something asks for it.
    context.Register<RedeemCodeService>().FromNew();
    context.Register<PopupBackKey>().FromNew().NonLazy();
    context.Register<MultipleHintTutorialAnimation>().FromNew();
}

// Called from Install after the shared part. It is a member and not static, as InstallGameMode is,
// because it binds this installer's own scene parts: test, canvasWide, gameUIAlphaHelper and
// safeAreaAdjuster. Bindings that repeat the full game's are written out again here, so a change
// to one of them has to be made in both places.
void GameUIMonoInstaller::InstallTutorialLevel(Context& context) {
    // Of the four services that a mode would supply, the save controller and level service are the
    // classes GameMode::Game uses, while the logic and word controllers are the tutorial's own.
    // InstallGameMode is not called on this path, so all four have to be bound here.
    context.Register<LevelInGameSaveDataController>().FromNew().To<ISaveDataController>().NonLazy();
    context.Register<TutorialLevelLogicController>().FromNew().To<BaseGameLogicController>().NonLazy();
    context.Register<NormalLevelService>().FromNew().To<BaseLevelService>();
    context.Register<UserActionLogger>().FromNew().NonLazy();
    context.Register<TEST>().FromInstance(test).NonLazy();
    context.Register<InGameColorProvider>().FromNew().NonLazy();
    context.Register<TutorialLevelWordController>().FromNew().To<BaseWordController>().NonLazy();
    context.Register<Platform::Engine::Canvas>().FromInstance(canvasWide);
    context.Register<GameUIAlphaHelper>().FromInstance(gameUIAlphaHelper).NonLazy();
    context.Register<PulseHelper>().FromNew();
    InstallTextToasts(context);
    context.Register<ProgressToastMessageViewController>().FromNew();   // nothing here asks for it
    context.Register<SafeAreaRect>().FromInstance(safeAreaAdjuster);
    // Here Template() is called during the install and its address is passed on, where the other
    // factories in this method take a function that fetches it later.
    context.RegisterFactory<TutorialLevelIntroView, TutorialLevelIntroViewFactory>(&TutorialLevelIntroView::Template())
        .To<Lanmere::Tandrel::View::IViewSource<TutorialLevelIntroView>>()
        .ToSelf();
    context.Register<TutorialLevelIntroController>().FromNew().NonLazy();
    // The tutorial level has the extra-words button, so the popup behind it is needed here too.
    context.RegisterFactory<ExtraWordPopupView, ExtraWordPopupFactory>([] { return &ExtraWordPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IExtraWordPopupView>>()
        .ToSelf();
    context.Register<ExtraWordPopupViewController>().FromNew().NonLazy();
    // The end screen takes the same three bindings as in GameMode::Game: view factory, controller
    // and effects service. That mode's DailyQuestInGameService and AccentPopupViewController are
    // left out of the tutorial level.
    context.RegisterFactory<EndGameView, EndGameViewFactory>([] { return &EndGameView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<EndGameView>>()
        .ToSelf();
    context.Register<EndGameViewController>().FromNew().NonLazy();
    context.Register<EndgameVFXService>().FromNew().NonLazy();
    // A player whose level counts for the streak may finish the tutorial level too (a stored
    // progress played from a first run): its streak popup opens here as after any level.
    context.RegisterFactory<StreakPopupView, StreakPopupFactory>([] { return &StreakPopupView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<IStreakPopupView>>()
        .ToSelf();
    context.Register<StreakPopupViewController>().FromNew().NonLazy();
    context.Register<TutorialStreamer>().FromNew().To<IBaseStreamer>();
    context.RegisterStream<TutorialStream>();
    FadeRegistration::Register(context, &FadeView::Template());
    context.Register<MultipleHintTutorialAnimation>().FromNew();
}

// Each case binds the same four base types, BaseWordController, BaseGameLogicController,
// ISaveDataController and BaseLevelService, and then the extras of its mode. For example, a
// request for BaseLevelService gives NormalLevelService in Game, DailyLevelService in DailyMeta
// and ArenaLevelService in Arena. The switch has no default, so a new mode needs its own case with
// all four. It uses no scene parts and can therefore be static.
void GameUIMonoInstaller::InstallGameMode(Context& context, GameMode mode) {
    switch (mode) {
        case GameMode::Game:
            context.Register<GameWordController>().FromNew().To<BaseWordController>().NonLazy();
            context.Register<NormalLogicController>().FromNew().To<BaseGameLogicController>().NonLazy();
            context.Register<LevelInGameSaveDataController>().FromNew().To<ISaveDataController>().NonLazy();
            // Among the three modes, only this one binds the end-of-level effects service.
            context.Register<EndgameVFXService>().FromNew().NonLazy();
            context.Register<DailyQuestInGameService>().FromNew().NonLazy();
            // The level service is lazy in each mode, whereas the word, logic and save controllers
            // are eager.
            context.Register<NormalLevelService>().FromNew().To<BaseLevelService>();
            context.Register<EndGameViewController>().FromNew().NonLazy();
            context.RegisterFactory<EndGameView, EndGameViewFactory>([] { return &EndGameView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<EndGameView>>()
                .ToSelf();
            context.Register<AccentPopupViewController>().FromNew().NonLazy();
            return;
        // The daily mode replaces all four base services with its own classes and brings its own
        // end screen, bound through the interface IDailyEndgameView.
        case GameMode::DailyMeta:
            context.Register<DailyWordController>().FromNew().To<BaseWordController>().NonLazy();
            context.Register<DailyLogicController>().FromNew().To<BaseGameLogicController>().NonLazy();
            context.Register<DailyInGameSaveDataController>().FromNew().To<ISaveDataController>().NonLazy();
            context.Register<DailyLevelService>().FromNew().To<BaseLevelService>();
            context.Register<DailyQuestInGameService>().FromNew().NonLazy();
            context.RegisterFactory<DailyEndgameView, DailyEndgameFactory>([] { return &DailyEndgameView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<IDailyEndgameView>>()
                .ToSelf();
            context.Register<DailyEndgameViewController>().FromNew().NonLazy();
            return;
        // The arena shares GameWordController with the normal mode, so a change to that class
        // affects both. Its logic, save and level services are its own.
        case GameMode::Arena:
            context.Register<GameWordController>().FromNew().To<BaseWordController>().NonLazy();
            context.Register<ArenaLogicController>().FromNew().To<BaseGameLogicController>().NonLazy();
            context.Register<ArenaInGameSaveDataController>().FromNew().To<ISaveDataController>().NonLazy();
            context.Register<DailyQuestInGameService>().FromNew().NonLazy();
            context.Register<ArenaLevelService>().FromNew().To<BaseLevelService>();
            // The three arena factories take the template's address at once and are bound as view
            // sources only, without ToSelf. Code here has to go through IViewSource and not
            // through the factory type.
            context.RegisterFactory<ArenaExitPopupView, ArenaExitPopupViewFactory>(&ArenaExitPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<ArenaExitPopupView>>();
            context.Register<ArenaExitPopupViewController>().FromNew().NonLazy();
            context.RegisterFactory<ArenaEntrancePopupView, ArenaEntrancePopupViewFactory>(&ArenaEntrancePopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<ArenaEntrancePopupView>>();
            context.Register<ArenaEntrancePopupViewController>().FromNew().NonLazy();
            context.RegisterFactory<ArenaEndgameView, ArenaEndgameFactory>(&ArenaEndgameView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<ArenaEndgameView>>();
            // One registration answers to two types, the controller itself and
            // ISettingsClosedListener. Registering it a second time with FromNew for the listener
            // would stand for a separate controller that knows nothing of the first one's state.
            context.Register<ArenaEndgameViewController>().FromNew().NonLazy().ToSelf().To<ISettingsClosedListener>();
            return;
    }
}

// Covers the eight references to parts inside the template. The five context pointers are left out
// on purpose: they name separate templates that each copy may share. A new field for a scene part
// needs a line here, or a copy would go on binding the template's part instead of its own.
void GameUIMonoInstaller::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(gameCanvasRect);
    map.Remap(safeAreaWide);
    map.Remap(safeAreaNarrow);
    map.Remap(safeAreaAdjuster);
    map.Remap(test);
    map.Remap(canvasWide);
    map.Remap(canvasNarrow);
    map.Remap(gameUIAlphaHelper);
}

}  // namespace Game
