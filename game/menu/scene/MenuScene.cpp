/*
 * Builds the menu scene out of code, as three nested context templates: the scene's own context,
 * the menu UI context under it and the button context under the UI's safe area. Registering the
 * scene stores a template maker and an opening function; opening it creates the event system and
 * starts the outer context. Its installer then brings in the UI context from its template, and the
 * UI installer brings in the buttons in the same way. The Make functions wire plain pointers
 * between the objects of a template, and the installers' RemapReferences turns those pointers to
 * the copy's own objects, so each pointer into the tree needs its line there. Registration order
 * matters throughout, because creation and set-up follow it.
 */
#include "game/menu/scene/MenuScene.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/context/ContextRegistration.h"
#include "framework/context/ContextTemplates.h"
#include "framework/context/MonoInstaller.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/profile/SupportPopupView.h"
#include "game/ui/buttons/CoinHolderView.h"
#include "game/daily/DailyGiftPopupView.h"
#include "game/daily/DailyGiftPopupViewController.h"
#include "game/daily/DailyCollectionViewController.h"
#include "game/daily/DailyPopupViewController.h"
#include "game/quest/DailyQuestPopupView.h"
#include "game/quest/DailyQuestPopupViewController.h"
#include "game/quest/KoiClaimPopupView.h"
#include "game/quest/KoiClaimPopupViewController.h"
#include "game/quest/KoiIntroductionPopupView.h"
#include "game/quest/KoiIntroductionPopupViewController.h"
#include "game/quest/KoiSelectionPopupView.h"
#include "game/quest/KoiSelectionPopupViewController.h"
#include "game/quest/YinYangPopupView.h"
#include "game/quest/YinYangPopupViewController.h"
#include "game/daily/DailyTransitionHelper.h"
#include "game/daily/DailyTransitionPopupView.h"
#include "game/daily/DailyTransitionPopupViewController.h"
#include "game/daily/StreakPopupView.h"
#include "game/daily/StreakPopupViewController.h"
#include "game/economy/AdBreakView.h"
#include "game/economy/AdBreakViewController.h"
#include "game/economy/AdBreakViewFactory.h"
#include "game/economy/ClaimPopupView.h"
#include "game/economy/ClaimPopupViewController.h"
#include "game/economy/GiftBoxClaimPopupView.h"
#include "game/economy/GiftBoxClaimPopupViewController.h"
#include "game/economy/NoAdPopupView.h"
#include "game/economy/NoAdPopupViewController.h"
#include "game/economy/NoAdV2PopupView.h"
#include "game/economy/NoAdV2PopupViewController.h"
#include "game/economy/OfferPopupView.h"
#include "game/economy/OfferPopupViewController.h"
#include "game/economy/TimedOfferPopupView.h"
#include "game/economy/TimedOfferPopupViewController.h"
#include "game/economy/TimedOfferViewFactory.h"
#include "game/seasonal/ArenaExitPopupView.h"
#include "game/seasonal/ArenaExitPopupViewController.h"
#include "game/seasonal/BotanicPopupView.h"
#include "game/seasonal/BotanicPopupViewController.h"
#include "game/seasonal/KintsugiIntroPopupView.h"
#include "game/seasonal/KintsugiIntroPopupViewController.h"
#include "game/seasonal/KintsugiPopupView.h"
#include "game/seasonal/KintsugiPopupViewController.h"
#include "game/seasonal/MatchaDashPopupView.h"
#include "game/seasonal/MatchaDashPopupViewController.h"
#include "game/menu/ProfileColorConfig.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/presentation/PulseHelper.h"
#include "game/profile/ProfileService.h"
#include "game/shell/popover/PopoverService.h"
#include "game/ui/popups/BaseInfoPopupView.h"
#include "game/ui/popups/LastLevelPopupViewController.h"
#include "game/ui/popups/PopoverPopupView.h"
#include "game/ui/toasts/ProgressToastMessageView.h"
#include "game/ui/toasts/ProgressToastMessageViewController.h"
#include "game/ui/toasts/TextToastMessageView.h"
#include "game/ui/toasts/TextToastMessageViewController.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "game/ui/toasts/ToastMessageFactories.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/menu/ConfirmExitPopupViewController.h"
#include "game/menu/DailyCardClaimView.h"
#include "game/menu/DailyCardClaimViewController.h"
#include "game/menu/DailyCollectionView.h"
#include "game/menu/DailyPopupView.h"
#include "game/menu/MenuAnimationController.h"
#include "game/menu/scene/MenuButtonConnector.h"
#include "game/menu/scene/MenuOpeningChain.h"
#include "game/minigame/CardMiniGameTemplate.h"
#include "game/minigame/MiniGamePopupView.h"
#include "game/minigame/MiniGamePopupViewController.h"
#include "game/profile/BaseSettingsViewController.h"
#include "game/profile/RedeemCodeService.h"
#include "game/profile/SupportPopupViewController.h"
#include "game/profile/LanguageSelectionView.h"
#include "game/profile/LanguageSelectionViewController.h"
#include "game/profile/SoviSettingsView.h"
#include "game/profile/screens/ProfileIntroductionPopupView.h"
#include "game/profile/screens/ProfileIntroductionPopupViewController.h"
#include "game/profile/screens/ProfilePopupView.h"
#include "game/profile/screens/ProfilePopupViewController.h"
#include "game/menu/DailyLevelMenuButton.h"
#include "game/menu/MiniGameMenuButton.h"
#include "game/menu/ProfileMenuButton.h"
#include "game/menu/SettingsMenuButton.h"
#include "game/menu/StreakMenuButton.h"
#include "game/menu/explore/ExploreMenuButton.h"
#include "game/daily/DailyGiftMenuButton.h"
#include "game/economy/NoAdsMenuButton.h"
#include "game/economy/TimedOfferMenuButton.h"
#include "game/quest/DailyQuestMenuButton.h"
#include "game/seasonal/BotanicMenuButton.h"
#include "game/seasonal/KintsugiMenuButton.h"
#include "game/seasonal/MatchaDashMenuButton.h"
#include "game/ui/buttons/IMenuFeatureButton.h"
#include "game/menu/MenuGreetingMiddleUIViewController.h"
#include "game/menu/MenuLogicController.h"
#include "game/menu/MenuStream.h"
#include "game/menu/MenuStreamer.h"
#include "game/menu/MenuUIAnimationView.h"
#include "game/menu/MenuUIController.h"
#include "game/menu/PlayButtonController.h"
#include "game/menu/ArenaLevelButtonController.h"
#include "game/menu/MenuButtonControllers.h"
#include "game/menu/MenuMiddleHolderView.h"
#include "game/menu/MenuStreakButtonView.h"
#include "game/menu/MiniGameButtonController.h"
#include "game/menu/ProfileButtonController.h"
#include "game/minigame/MiniGameButtonView.h"
#include "game/ui/buttons/BaseButtonConnector.h"
#include "game/ui/buttons/BotanicButtonController.h"
#include "game/ui/buttons/BotanicButtonView.h"
#include "game/ui/buttons/DailyGiftButtonController.h"
#include "game/ui/buttons/DailyGiftButtonView.h"
#include "game/ui/buttons/DailyLevelButtonView.h"
#include "game/ui/buttons/DailyQuestButtonController.h"
#include "game/ui/buttons/DailyQuestButtonView.h"
#include "game/ui/buttons/ExploreButtonController.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/KintsugiButtonController.h"
#include "game/ui/buttons/KintsugiButtonView.h"
#include "game/ui/buttons/MainMenuExploreButtonView.h"
#include "game/ui/buttons/MatchaDashButtonController.h"
#include "game/ui/buttons/MatchaDashButtonView.h"
#include "game/ui/buttons/NoAdsButtonController.h"
#include "game/ui/buttons/NoAdsButtonView.h"
#include "game/ui/buttons/ProfileButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/TimedOfferButtonController.h"
#include "game/ui/buttons/TimedOfferButtonView.h"
#include "game/economy/items/BotanicButtonTutorialItem.h"
#include "game/economy/items/DailyPlayButtonTutorialItem.h"
#include "game/economy/items/DailyQuestButtonTutorialItem.h"
#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/economy/items/MatchaDashTutorialItem.h"
#include "game/economy/items/MiniGameButtonTutorialItem.h"
#include "game/economy/items/ProfileButtonTutorialItem.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/tutorial/BotanicButtonTutorialController.h"
#include "game/tutorial/ButtonTutorialView.h"
#include "game/tutorial/ButtonTutorialViewController.h"
#include "game/tutorial/DailyPlayButtonTutorialController.h"
#include "game/tutorial/DailyQuestButtonTutorialController.h"
#include "game/tutorial/KintsugiButtonTutorialController.h"
#include "game/tutorial/MiniGameButtonTutorialController.h"
#include "game/tutorial/ProfileButtonTutorialController.h"
#include "sdk/core/user/UserData.h"
#include "game/menu/scene/MenuButtonTemplate.h"
#include "game/menu/explore/ExplorePopupView.h"
#include "game/menu/explore/ExplorePopupViewController.h"
#include "game/menu/explore/MusicPlayerPopupView.h"
#include "game/menu/explore/MusicPlayerPopupViewController.h"
#include "game/menu/explore/SerenityPopupView.h"
#include "game/menu/explore/SerenityPopupViewController.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/scenes/SceneContextStarter.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/fade/FadeRegistration.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/highlighter/HighlighterPopupViewController.h"
#include "game/ui/popups/HighlighterPopupView.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/popups/PopupBackKey.h"
#include "game/ui/popups/SlidePopupController.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using TemplateLayout::TemplateChild;

// The menu is laid out for a phone of 390 × 844 units, scaled to the screen's width, as the game
// screen is.
constexpr Platform::Engine::Vector2 REFERENCE_RESOLUTION{390, 844};

// Adds the rectangle itself, so it is meant for a fresh object that has none yet. The result is
// the same RectTransform, which lets a caller store its address in one step, as the milestone view
// and the safe area do.
RectTransform& Fill(GameObject& object) { return TemplateLayout::Stretch(object.AddComponent<RectTransform>()); }

// A soft white oval of width × height pixels: opaque in the middle, fading to nothing at its rim
// (along (1 - d²)², d the distance from the middle with the rim at 1), sampled bilinearly; the
// image's colour tints it. The milestone greeting's shadows, spotlight and side flourishes.
std::shared_ptr<Platform::Engine::Sprite> MilestoneSoftOval(int width, int height) {
    return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::SoftOval(width, height));
}

// The button context's installer: the button controllers with their views, the streak button and
// the no-ads button's controller (made and initialised in this order), then the hub (it sets every
// button up), the coin counter's controller, the middle holder, the feature buttons in their set-up
// order (one line each) with the menu's opening chain, and the button tutorials not done yet; the
// no-ads button is hidden from the first frame for a player without ads.
class MenuButtonInstaller final : public Platform::Engine::Cloneable<MenuButtonInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    // Works on views that exist already: BuildMenuButtons made them on the template, and
    // RemapReferences has to have turned parts to this copy's views before the registrations below
    // hand them out.
    void Install(Context& context) override {
        // The play button's view is registered by itself as well as given to its controller, so
        // other classes of this context can ask for it. The other round and rounded buttons' views
        // reach just their controllers and tutorials from here.
        context.Register<PlayButtonView>().FromInstance(parts.playButtonView);
        // NonLazy has the controller made with the context instead of at the first request.
        // Nothing has to ask for these controllers by type, so without it a button could stay
        // without the object that drives it.
        context.Register<PlayButtonController>().FromNew().WithArguments(parts.playButtonView).NonLazy();
        context.Register<ArenaLevelButtonController>().FromNew().WithArguments(parts.arenaLevelButtonView).NonLazy();
        context.Register<SettingsButtonController>().FromNew().WithArguments(parts.settingsButtonView).NonLazy();
        context.Register<DailyLevelButtonController>().FromNew().WithArguments(parts.dailyLevelButtonView).NonLazy();
        // WithArguments takes the type of the pointer it is given. AsRound makes that type
        // BaseDoubleIconButtonView* whatever the concrete view is, whereas the four controllers
        // above receive their view under the type it has in parts.
        context.Register<DailyGiftButtonController>().FromNew().WithArguments(AsRound(parts.dailyGiftButtonView)).NonLazy();
        context.Register<DailyQuestButtonController>().FromNew().WithArguments(AsRound(parts.dailyQuestButtonView)).NonLazy();
        context.Register<KintsugiButtonController>().FromNew().WithArguments(AsRound(parts.kintsugiButtonView)).NonLazy();
        context.Register<BotanicButtonController>().FromNew().WithArguments(AsRound(parts.botanicButtonView)).NonLazy();
        context.Register<MatchaDashButtonController>().FromNew().WithArguments(AsRound(parts.matchaButtonView)).NonLazy();
        context.Register<MiniGameButtonController>().FromNew().WithArguments(AsRound(parts.miniGameButtonView)).NonLazy();
        context.Register<TimedOfferButtonController>().FromNew().WithArguments(AsRound(parts.timedOfferButtonView)).NonLazy();
        context.Register<ExploreButtonController>().FromNew().WithArguments(AsRound(parts.mainMenuExploreButtonView)).NonLazy();
        context.Register<ProfileButtonController>().FromNew().WithArguments(AsRound(parts.profileButtonView)).NonLazy();
        // The streak button has no controller in this list: its view is registered directly.
        // NonLazy keeps it in line with the controllers, so its turn comes after the profile
        // button's and before the no-ads button's.
        context.Register<MenuStreakButtonView>().FromInstance(parts.menuStreakButtonView).NonLazy();
        context.Register<NoAdsButtonController>().FromNew().WithArguments(AsRound(parts.noAdsButtonView)).NonLazy();
        // One connector is bound under its base class and under its own type, so code that knows
        // just BaseButtonConnector gets the same object as code that asks for MenuButtonConnector.
        // It stands after the button controllers because it works on what they have prepared.
        context.Register<MenuButtonConnector>().FromNew().NonLazy().To<BaseButtonConnector>().ToSelf();
        // Registered without NonLazy, unlike the button controllers above, so this line alone does
        // not create the controller.
        context.Register<CoinHolderViewController>().FromNew().WithArguments(parts.coinHolderView);
        context.Register<MenuMiddleHolderView>().FromInstance(parts.menuMiddleHolderView);
        // Starting from an empty list keeps a repeated Install on the same installer from entering
        // the buttons twice, and drops whatever a copy may have brought along from its source.
        featureButtons = MenuFeatureButtonList{};
        // The context receives the address of the member, not a finished list: the thirteen
        // FeatureButton calls below still add to this same object. The installer therefore has to
        // live as long as anything in the context reads the list.
        context.Register<MenuFeatureButtonList>().FromInstance(&featureButtons);
        FeatureButton<NoAdsMenuButton>(context);
        FeatureButton<DailyGiftMenuButton>(context);
        FeatureButton<DailyQuestMenuButton>(context);
        FeatureButton<KintsugiMenuButton>(context);
        FeatureButton<BotanicMenuButton>(context);
        FeatureButton<MatchaDashMenuButton>(context);
        FeatureButton<StreakMenuButton>(context);
        FeatureButton<DailyLevelMenuButton>(context);
        FeatureButton<ExploreMenuButton>(context);
        FeatureButton<TimedOfferMenuButton>(context);
        FeatureButton<MiniGameMenuButton>(context);
        FeatureButton<ProfileMenuButton>(context);
        FeatureButton<SettingsMenuButton>(context);
        context.Register<MenuOpeningChain>().FromNew();
        // Cleared on each Install, since the view factory belongs to the context being filled. If
        // the flag were still true from an earlier run, the new context would get tutorials but no
        // ButtonTutorialView to show them with.
        tutorialViewRegistered = false;
        // Each line pairs the item that records whether the tutorial is done with the controller
        // that runs it and the button it explains. If all of them are done, the context gets no
        // tutorial class and no tutorial view factory.
        ButtonTutorial<DailyPlayButtonTutorialItem, DailyPlayButtonTutorialController>(context, parts.dailyLevelButtonView);
        ButtonTutorial<KintsugiButtonTutorialItem, KintsugiButtonTutorialController>(context, AsRound(parts.kintsugiButtonView));
        ButtonTutorial<BotanicButtonTutorialItem, BotanicButtonTutorialController>(context, AsRound(parts.botanicButtonView));
        ButtonTutorial<DailyQuestButtonTutorialItem, DailyQuestButtonTutorialController>(context, AsRound(parts.dailyQuestButtonView));
        ButtonTutorial<ProfileButtonTutorialItem, ProfileButtonTutorialController>(context, AsRound(parts.profileButtonView));
        (void)TutorialInfo::GetTutorialDone(MatchaDashTutorialItem{});   // the dash's button has no tutorial of its own
        ButtonTutorial<MiniGameButtonTutorialItem, MiniGameButtonTutorialController>(context, AsRound(parts.miniGameButtonView));
        // Only the object is switched off: the no-ads controller and its feature button stay
        // registered for such a player, so the hub's list has the same entries and order for
        // everyone. The null test covers a layout that was built without this button.
        if (Lanmere::Corvane::Core::UserData::HasNoAds() && parts.noAdsButtonView != nullptr) {
            parts.noAdsButtonView->GetGameObject().SetActive(false);
        }
    }

    // A copied installer starts with pointers to the template's views, and this exchanges them for
    // the matching views of the copy. A view added to parts and used in Install needs a line here
    // too; otherwise its controller would drive the template's button while the one on the screen
    // stays untouched. The feature button list needs no remapping, because Install refills it.
    void RemapReferences(const Platform::Engine::CloneMap& map) override {
        Cloneable::RemapReferences(map);
        map.Remap(parts.playButtonView);
        map.Remap(parts.arenaLevelButtonView);
        map.Remap(parts.dailyLevelButtonView);
        map.Remap(parts.settingsButtonView);
        map.Remap(parts.noAdsButtonView);
        map.Remap(parts.dailyGiftButtonView);
        map.Remap(parts.dailyQuestButtonView);
        map.Remap(parts.kintsugiButtonView);
        map.Remap(parts.timedOfferButtonView);
        map.Remap(parts.mainMenuExploreButtonView);
        map.Remap(parts.profileButtonView);
        map.Remap(parts.botanicButtonView);
        map.Remap(parts.matchaButtonView);
        map.Remap(parts.miniGameButtonView);
        map.Remap(parts.menuStreakButtonView);
        map.Remap(parts.coinHolderView);
        map.Remap(parts.menuMiddleHolderView);
    }

    // The conversion happens in the call itself, so a view that does not derive from
    // BaseDoubleIconButtonView fails to compile instead of being cast blindly. A null view stays
    // null.
    static BaseDoubleIconButtonView* AsRound(BaseDoubleIconButtonView* view) { return view; }

    // A feature button of the menu: its binder, set up by the hub in the order of these lines.
    template <class TButton>
    void FeatureButton(Context& context) {
        // The binder is registered and its type is listed in one place, so the two can't drift
        // apart: a type that is listed but not registered could not be resolved when the hub walks
        // the list.
        context.Register<TButton>().FromNew();
        featureButtons.Add<TButton>();
    }

    // A button's tutorial while it is not done: its view controller, created at once, and the
    // tutorial (built with the button it explains) that its injection creates; it follows the
    // menu's force-open step. The first one also brings the tutorials' one view template.
    template <class TItem, class TController, class TView>
    void ButtonTutorial(Context& context, TView* view) {
        // The done state is read once, while the context is installed. A tutorial finished later
        // leaves the present registrations as they are and is left out at the next Install.
        if (TutorialInfo::GetTutorialDone(TItem{})) return;
        // The pending tutorials share one factory. For example, with the daily play tutorial done
        // and the Kintsugi and botanic ones pending, the first call returns early, the Kintsugi
        // call registers the factory and sets the flag, and the botanic call skips this block and
        // registers just its own two classes.
        if (!tutorialViewRegistered) {
            tutorialViewRegistered = true;
            // The lambda hands out the address of the shared template, which therefore has to
            // outlive the context. The view is bound as a view source, which is how the tutorial's
            // view controller can come by it.
            context.RegisterFactory<ButtonTutorialView, PopupFactory<ButtonTutorialView>>([] { return &ButtonTutorialView::Template(); })
                .template To<Lanmere::Tandrel::View::IViewSource<ButtonTutorialView>>();
        }
        // The daily level view arrives here under its own type and the others already as the base,
        // so the cast gives all the controllers the same argument type.
        context.Register<TController>().FromNew().WithArguments(static_cast<BaseDoubleIconButtonView*>(view)).NonLazy();
        // This second class is the one that is NonLazy. Taking it out would leave the controller
        // above registered with nothing in this function to bring it to life.
        context.Register<ButtonTutorialViewController<TController>>().FromNew().NonLazy();
    }

    // The views belong to the button tree and not to this installer. MakeButtonContextTemplate
    // fills the struct on the template before any copy is made.
    MenuButtonParts parts;
    // Kept as a member, not as a local of Install, because the context goes on using its address
    // after Install has returned.
    MenuFeatureButtonList featureButtons;
    bool tutorialViewRegistered = false;
};

// The menu UI context's installer: every popup that opens over the menu with its view factory, the
// menu's own controllers and views, the toasts, the popover and the profile's services, and the
// button context under the safe area, in the order the menu's opening relies on. It says in the
// log that it installed ("MenuUIMonoInstaller installed " and its instance id).
class MenuUIMonoInstaller final : public Platform::Engine::Cloneable<MenuUIMonoInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    // Registers the factory of one popup view and says under which type the view is asked for.
    // TSource is the view itself unless an interface is named: SerenityPopupView is offered as
    // IViewSource<SerenityPopupView>, while DailyPopupView with IDailyPopupView as the third
    // argument is offered as IViewSource<IDailyPopupView>. The type named here has to be the one
    // the popup's controller asks for.
    template <class TView, class TFactory, class TSource = TView>
    static void Factory(Context& context, const TView& (*prefab)()) {
        // The function pointer is captured by value, because the parameter is gone by the time the
        // factory calls the lambda. The template is fetched in that call and not during Install,
        // and its address is passed on, so prefab has to return a lasting object and not a
        // temporary.
        context.RegisterFactory<TView, TFactory>([prefab] { return &prefab(); })
            .template To<Lanmere::Tandrel::View::IViewSource<TSource>>()
            .ToSelf();
    }

    // Most popups take two lines, the view's factory and then the view controller that opens it,
    // and a new popup needs both. The controllers marked NonLazy are made without being asked for,
    // which lets them react to events or streams before their popup was ever opened; moving lines
    // changes the order in which they come up.
    void Install(Context& context) override {
        Platform::Engine::LogConsole::Info("MenuUIMonoInstaller installed " + std::to_string(InstanceId()));
        // The serenity, music player, matcha dash and text toast factories stand here, apart from
        // their view controllers, which follow much further down. Whoever removes or renames one
        // of these views has to change both places.
        Factory<SerenityPopupView, PopupFactory<SerenityPopupView>>(context, &SerenityPopupView::Template);
        Factory<MusicPlayerPopupView, PopupFactory<MusicPlayerPopupView>>(context, &MusicPlayerPopupView::Template);
        Factory<BaseInfoPopupView, InfoPopupFactory, IBaseInfoPopupView>(context, &BaseInfoPopupView::Template);
        Factory<MatchaDashPopupView, MatchaDashPopupFactory, IMatchaDashPopupView>(context, &MatchaDashPopupView::Template);
        Factory<TextToastMessageView, TextToastMessageFactory>(context, &TextToastMessageView::Template);
        // Does not go through the Factory helper: Template() is called right here, so this popup's
        // template is fetched during Install, and the factory gets the object itself and not a
        // function that finds it.
        context.RegisterFactory<ArenaExitPopupView, ArenaExitPopupViewFactory>(&ArenaExitPopupView::Template())
            .To<Lanmere::Tandrel::View::IViewSource<ArenaExitPopupView>>();
        context.Register<ArenaExitPopupViewController>().FromNew().NonLazy();
        // The canvas is passed by hand, so this controller does not depend on the Canvas
        // registration that comes further down.
        context.Register<MenuLogicController>().FromNew().WithArguments(mainCanvas).NonLazy();
        // The button context is made from a template that stands apart from this tree and is hung
        // under this copy's safe area, which keeps the buttons inside it. Without a button
        // template the menu is installed with no button context at all.
        if (buttonContext != nullptr) context.RegisterContext().FromPrefab(*buttonContext).WithParent(ObjectOf(safeArea));
        // This and the next two registrations hand over components that already sit on the menu's
        // objects. They have to be the copy's components, which is why each has its line in
        // RemapReferences.
        context.Register<MenuGreetingMiddleUIViewController>().FromInstance(greeting).NonLazy();
        context.Register<MenuUIController>().FromInstance(uiController).To<IMenuUIInitializer>().ToSelf().NonLazy();
        context.Register<MenuUIAnimationView>().FromInstance(menuUIAnimationView).NonLazy();
        context.Register<MenuAnimationController>().FromNew();
        Factory<DailyPopupView, DailyPopupFactory, IDailyPopupView>(context, &DailyPopupView::Template);
        // Bound under the interface and the class, so a user of the back key needs to know just
        // IDailyPopupBackKey and still reaches the very controller that runs the popup.
        context.Register<DailyPopupViewController>().FromNew().To<IDailyPopupBackKey>().ToSelf().NonLazy();
        Factory<DailyCollectionView, DailyCollectionFactory, IDailyCollectionView>(context, &DailyCollectionView::Template);
        context.Register<DailyCollectionViewController>().FromNew();
        Factory<SupportPopupView, PopupFactory<SupportPopupView>>(context, &SupportPopupView::Template);
        context.Register<SupportPopupViewController>().FromNew().NonLazy();
        // Registered under the engine's own Canvas type, so a class of this context that asks for
        // a Canvas without further detail gets the menu's main one.
        context.Register<Platform::Engine::Canvas>().FromInstance(mainCanvas);
        context.Register<PulseHelper>().FromNew();
        context.Register<LastLevelPopupViewController>().FromNew().NonLazy();
        Factory<ClaimPopupView, ClaimPopupFactory, IClaimPopupView>(context, &ClaimPopupView::Template);
        context.Register<ClaimPopupViewController>().FromNew().NonLazy();
        Factory<StreakPopupView, StreakPopupFactory, IStreakPopupView>(context, &StreakPopupView::Template);
        context.Register<StreakPopupViewController>().FromNew().NonLazy();
        Factory<DailyGiftPopupView, DailyGiftPopupFactory, IDailyGiftPopupView>(context, &DailyGiftPopupView::Template);
        context.Register<DailyGiftPopupViewController>().FromNew().NonLazy();
        // Takes no context, so the board's template is not bound to this one. It has to be
        // registered before the mini-game popup first opens, since a load by name finds only what
        // is registered by then.
        CardMiniGameTemplate::Register();   // the board the mini-game popup loads by name
        Factory<MiniGamePopupView, MiniGamePopupFactory, IMiniGamePopupView>(context, &MiniGamePopupView::Template);
        context.Register<MiniGamePopupViewController>().FromNew().NonLazy();
        Factory<ProfileIntroductionPopupView, ProfileIntroductionPopupFactory, IProfileIntroductionPopupView>(context, &ProfileIntroductionPopupView::Template);
        context.Register<ProfileIntroductionPopupViewController>().FromNew().To<IProfileIntroductionPopup>().ToSelf().NonLazy();
        Factory<SoviSettingsView, SettingsFactory>(context, &SoviSettingsView::Template);
        // Users of the settings can ask for the general BaseSettingsViewController and receive
        // this one, so another settings controller could take its place by changing this binding.
        context.Register<SoviSettingsViewController>().FromNew().To<BaseSettingsViewController>().ToSelf().NonLazy();
        context.Register<RedeemCodeService>().FromNew();
        Factory<AdBreakView, AdBreakViewFactory>(context, &AdBreakView::Template);
        context.Register<AdBreakViewController>().FromNew().NonLazy();
        Factory<DailyQuestPopupView, DailyQuestPopupFactory, IDailyQuestPopupView>(context, &DailyQuestPopupView::Template);
        context.Register<DailyQuestPopupViewController>().FromNew().NonLazy();
        Factory<KoiClaimPopupView, KoiClaimPopupFactory, IKoiClaimPopupView>(context, &KoiClaimPopupView::Template);
        context.Register<KoiClaimPopupViewController>().FromNew().NonLazy();
        Factory<KoiIntroductionPopupView, KoiIntroductionPopupFactory, IKoiIntroductionPopupView>(context, &KoiIntroductionPopupView::Template);
        context.Register<KoiIntroductionPopupViewController>().FromNew().NonLazy();
        Factory<KoiSelectionPopupView, KoiSelectionPopupFactory, IKoiSelectionPopupView>(context, &KoiSelectionPopupView::Template);
        context.Register<KoiSelectionPopupViewController>().FromNew().NonLazy();
        Factory<YinYangPopupView, YinYangPopupViewFactory>(context, &YinYangPopupView::Template);
        context.Register<YinYangPopupViewController>().FromNew().NonLazy();
        Factory<KintsugiIntroPopupView, KintsugiIntroPopupViewFactory, IKintsugiIntroPopupView>(context, &KintsugiIntroPopupView::Template);
        context.Register<KintsugiIntroPopupViewController>().FromNew().NonLazy();
        Factory<KintsugiPopupView, KintsugiPopupViewFactory, IKintsugiPopupView>(context, &KintsugiPopupView::Template);
        context.Register<KintsugiPopupViewController>().FromNew().NonLazy();
        Factory<BotanicPopupView, BotanicPopupViewFactory, IBotanicPopupView>(context, &BotanicPopupView::Template);
        context.Register<BotanicPopupViewController>().FromNew().NonLazy();
        Factory<TimedOfferPopupView, TimedOfferViewFactory>(context, &TimedOfferPopupView::Template);
        context.Register<TimedOfferPopupViewController>().FromNew().NonLazy();
        Factory<OfferPopupView, OfferPopupFactory, IOfferPopupView>(context, &OfferPopupView::Template);
        context.Register<OfferPopupViewController>().FromNew().NonLazy();
        // The popover has no view factory in this list: the service is given the template and has
        // to make its popovers from that. Template() runs here, during Install.
        context.Register<PopoverService>().FromNew().WithArguments(&PopoverPopupView::Template()).NonLazy();
        context.Register<SlidePopupController>().FromNew().NonLazy();
        context.Register<PopupBackKey>().FromNew().NonLazy();
        Factory<ExplorePopupView, ExplorePopupFactory, IExplorePopupView>(context, &ExplorePopupView::Template);
        context.Register<ExplorePopupViewController>().FromNew().NonLazy();
        // These two controllers belong to the serenity and music player factories at the top of
        // the method.
        context.Register<SerenityPopupViewController>().FromNew().NonLazy();
        context.Register<MusicPlayerPopupViewController>().FromNew().NonLazy();
        Factory<HighlighterPopupView, HighlighterPopupFactory>(context, &HighlighterPopupView::Template);
        context.Register<HighlighterPopupViewController>().FromNew().NonLazy();
        // The toast controller is made at once, while the progress and text toast view controllers
        // below are registered without NonLazy and are not created by their registration.
        context.Register<ToastMessageController>().FromNew().NonLazy();
        Factory<ProgressToastMessageView, ProgressToastMessageFactory>(context, &ProgressToastMessageView::Template);
        context.Register<ProgressToastMessageViewController>().FromNew();
        context.Register<TextToastMessageViewController>().FromNew();
        Factory<NoAdPopupView, NoAdPopupFactory, INoAdPopupView>(context, &NoAdPopupView::Template);
        context.Register<NoAdPopupViewController>().FromNew().NonLazy();
        Factory<NoAdV2PopupView, NoAdV2PopupFactory, INoAdV2PopupView>(context, &NoAdV2PopupView::Template);
        context.Register<NoAdV2PopupViewController>().FromNew().NonLazy();
        Factory<LanguageSelectionView, LanguageSelectionPopupFactory, ILanguageSelectionView>(context, &LanguageSelectionView::Template);
        context.Register<LanguageSelectionViewController>().FromNew().NonLazy();
        context.Register<DailyTransitionHelper>().FromNew();
        Factory<DailyTransitionPopupView, DailyTransitionPopupFactory>(context, &DailyTransitionPopupView::Template);
        context.Register<DailyTransitionPopupViewController>().FromNew().NonLazy();
        Factory<DailyCardClaimView, DailyCardClaimFactory, IDailyCardClaimView>(context, &DailyCardClaimView::Template);
        context.Register<DailyCardClaimViewController>().FromNew().NonLazy();
        context.Register<ConfirmExitPopupViewController>().FromNew().NonLazy();
        context.Register<ProfileService>().FromNew().NonLazy();
        // Hands over the configuration that was loaded when the template was built. If none was
        // assigned, the field's default object goes in, so the provider does not start with a null
        // pointer.
        context.Register<ProfileColorConfigProvider>().FromNew().WithArguments(profileColorConfig).NonLazy();
        Factory<ProfilePopupView, ProfilePopupFactory, IProfilePopupView>(context, &ProfilePopupView::Template);
        context.Register<ProfilePopupViewController>().FromNew().NonLazy();
        context.Register<MatchaDashPopupViewController>().FromNew().NonLazy();
        Factory<GiftBoxClaimPopupView, GiftBoxClaimPopupFactory, IGiftBoxClaimPopupView>(context, &GiftBoxClaimPopupView::Template);
        context.Register<GiftBoxClaimPopupViewController>().FromNew().NonLazy();
    }

    // Covers the five pointers into the menu's own tree. buttonContext is left out on purpose of
    // its role: it names a separate template that every copy installs from. The colour
    // configuration is no scene object and is shared by the copies through its shared_ptr.
    void RemapReferences(const Platform::Engine::CloneMap& map) override {
        Cloneable::RemapReferences(map);
        map.Remap(menuUIAnimationView);
        map.Remap(greeting);
        map.Remap(uiController);
        map.Remap(mainCanvas);
        map.Remap(safeArea);
    }

    // Passes a null rectangle on as a null object, so a missing safe area is not dereferenced
    // while the button context is being registered.
    static GameObject* ObjectOf(RectTransform* rect) { return rect != nullptr ? &rect->GetGameObject() : nullptr; }

    // This and the next four pointers are set by MakeMenuUIContextTemplate and are not owned here.
    // On the template they point into the template, and after RemapReferences into the copy. A
    // further pointer of this kind needs its own line there.
    MenuUIAnimationView* menuUIAnimationView = nullptr;
    MenuGreetingMiddleUIViewController* greeting = nullptr;
    MenuUIController* uiController = nullptr;
    Platform::Engine::Canvas* mainCanvas = nullptr;
    RectTransform* safeArea = nullptr;
    const Context* buttonContext = nullptr;  // a context template (not owned)
    // Starts as a default-made configuration, so Install has an object to pass on even before a
    // loaded one is assigned. It is const because the template and its copies may hold the same
    // object.
    std::shared_ptr<const ProfileColorConfig> profileColorConfig = std::make_shared<const ProfileColorConfig>();
};

// The menu scene context's installer: the menu UI context under its own object, the opening stream,
// the fade panels and the menu's own events; at the end of the first frame the canvas on its first
// child gets the plane distance 1.
class MenuMonoInstaller final : public Platform::Engine::Cloneable<MenuMonoInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    // The UI context comes first and hangs under this object. If no UI template is set, the scene
    // still gets its stream, fade panels and events, but no menu.
    void Install(Context& context) override {
        if (_menuUIContext != nullptr) context.RegisterContext().FromPrefab(*_menuUIContext).WithParent(&GetGameObject());
        context.RegisterStream<MenuStream>(false);
        context.Register<MenuStreamer>().FromNew().To<IBaseStreamer>();
        // A template set on the installer wins; with none set, the shared FadeView template is
        // used, so the registration is handed a template either way.
        FadeRegistration::Register(context, fadeViewTemplate != nullptr ? fadeViewTemplate : &FadeView::Template());
        EventRegistration::Register(context, EventScope::Menu);
        // Started last, after the registrations, and it does its work at the end of the frame, so
        // Install returns without waiting for it.
        StartRoutine(UpdateViewerCanvas());
    }

    const Context* _menuUIContext = nullptr;      // a context template (not owned)
    const FadeView* fadeViewTemplate = nullptr;  // the fade panels' template (not owned)

private:
    // The children are read after the wait, not before it, so those that are added during the rest
    // of the frame are counted. With no children, or with a first child that has no Canvas, it
    // ends without a change. It looks at the first child alone, so whatever is put in front of
    // that child would take the setting or lose it.
    Platform::Engine::Routine UpdateViewerCanvas() {
        co_await Platform::Engine::EndOfFrame{};
        const auto children = GetGameObject().Children();
        if (children.empty()) co_return;
        if (auto* canvas = children.front()->GetComponent<Platform::Engine::Canvas>()) canvas->SetPlaneDistance(1);
    }
};

// Buttons    the top bar, the feature columns, the middle holder, the play button and the explore
//            button
Context& MakeButtonContextTemplate() {
    // Makes the template that MenuUIMonoInstaller installs the buttons from. The root gets its
    // stretched rectangle before BuildMenuButtons runs, because the buttons are placed relative to
    // it.
    auto& root = GameObject::CreateTemplate("MenuButtons");
    Fill(root);
    auto& installer = root.AddComponent<MenuButtonInstaller>();
    installer.parts = BuildMenuButtons(root);
    auto& context = root.AddComponent<Context>("MenuButtons");
    // Adding the installer as a component does not yet tie it to the context; this list does. The
    // pointer stays valid because the context and the installer sit on the same object.
    context.MonoInstallers().push_back(&installer);
    return context;
}

// The greeting in the middle: the time-of-day line (label), the random line or a level's content
// (title), a milestone's description, the arena's remaining time with its badge, the logo and the
// milestone's images (hidden until a milestone shows).
MenuGreetingMiddleUIViewController& MakeGreeting(GameObject& parent) {
    // The holder hangs under the menu's root and not under the safe area. The greeting learns of
    // the safe area later, through its safeArea field, which the caller sets once that object
    // exists.
    GameObject& middle = TemplateChild(parent, "MiddleUIHolder");
    auto& rect = middle.AddComponent<RectTransform>();
    // Both anchors are the same point, so the holder keeps its fixed 360 × 200 units instead of
    // stretching with the parent. At the reference height the point lies 0.62 × 844, about 523
    // units, above the bottom edge.
    rect.SetAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    rect.SetSizeDelta({360, 200});
    rect.SetAnchoredPosition({0, 0});
    auto& greeting = middle.AddComponent<MenuGreetingMiddleUIViewController>();
    greeting.canvasGroup = &middle.AddComponent<Platform::Engine::CanvasGroup>();
    // The milestone's pictures, on a rectangle of their own that reaches up to the safe area's top.
    GameObject& milestone = TemplateChild(middle, "MilestoneView");
    greeting.milestoneView = &Fill(milestone);
    // Switches the picture's object off and returns the same image, so the calls below can create,
    // dress and hide a picture and still take its address in a single line.
    const auto hidden = [](Platform::Engine::Image& image) -> Platform::Engine::Image& {
        image.GetGameObject().SetActive(false);
        return image;
    };
    // Soft pictures, not panels: the shadows are wide ovals behind the texts (the greeting tints them),
    // the spotlight a glow over them that starts clear, the patterns thin flourishes at the sides.
    const auto soft = [](Platform::Engine::Image& image, const std::shared_ptr<Platform::Engine::Sprite>& sprite) -> Platform::Engine::Image& {
        image.SetSprite(sprite);
        // The ovals are spread wide over the holder, and as raycast targets they could catch
        // touches meant for what lies beneath them.
        image.SetRaycastTarget(false);
        return image;
    };
    // The spotlight and both shadows share this one sprite, and the two side patterns share the
    // next. The pixel sizes set the smoothness and not the size on screen, which comes from the
    // anchors: with the holder's 360 × 200 units a pattern covers 0.1 × 360 by 0.06 × 200, that is
    // 36 × 12.
    const auto oval = MilestoneSoftOval(128, 64);
    const auto flourish = MilestoneSoftOval(64, 8);
    greeting.milestoneSpotlight = &hidden(soft(TemplateLayout::AddImage(milestone, "Spotlight", {0.1f, 0}, {0.9f, 1}, {1, 1, 1, 0}), oval));
    greeting.milestoneShadow = &hidden(soft(TemplateLayout::AddImage(milestone, "Shadow", {0, 0.2f}, {1, 0.8f}, {0, 0, 0, 0.2f}), oval));
    // Lies inside the first shadow, so the two add up to a darker core. With these starting
    // colours the middle reaches an opacity of 1 - 0.8 × 0.9 = 0.28, while the outer part stays at
    // 0.2 or less.
    greeting.milestoneSecondShadow = &hidden(soft(TemplateLayout::AddImage(milestone, "SecondShadow", {0.1f, 0.3f}, {0.9f, 0.7f}, {0, 0, 0, 0.1f}), oval));
    greeting.leftPattern = &hidden(soft(TemplateLayout::AddImage(milestone, "LeftPattern", {0, 0.47f}, {0.1f, 0.53f}, {1, 1, 1, 0.5f}), flourish));
    greeting.rightPattern = &hidden(soft(TemplateLayout::AddImage(milestone, "RightPattern", {0.9f, 0.47f}, {1, 0.53f}, {1, 1, 1, 0.5f}), flourish));
    // Skips the soft step because it shows a real icon. Its anchors look uneven but give a square
    // on the holder's 360 × 200 units: 0.1 × 360 and 0.18 × 200 are both 36.
    auto& icon = hidden(TemplateLayout::AddImage(milestone, "MilestoneIcon", {0.45f, 0.82f}, {0.55f, 1}, {1, 1, 1, 1}));
    icon.SetSprite(TemplateIcons::Icon("star"));
    greeting.milestoneIcon = &icon;
    // The game's name in its own letters, kept at the picture's proportions.
    auto& logo = TemplateLayout::AddImage(middle, "Logo", {0.1f, 0.25f}, {0.9f, 0.95f}, {1, 1, 1, 1});
    logo.SetSprite(TemplateIcons::Icon("logo"));
    logo.SetPreserveAspect(true);
    // The logo's area, from 0.25 to 0.95 of the height, covers the label and the title, so it
    // starts hidden and would lie across them if shown together with their texts.
    logo.GetGameObject().SetActive(false);
    greeting.logoImage = &logo;
    // The texts start empty and are stacked from top to bottom in the order of these lines. In the
    // holder's 200 units the label takes 124 to 164, the title 76 to 120, the description 20 to 80
    // and the remaining time 0 to 24.
    greeting.menuText = &TemplateLayout::AddText(middle, "MenuLabel", {0, 0.62f}, {1, 0.82f}, "", 28);
    greeting.titleText = &TemplateLayout::AddText(middle, "Title", {0, 0.38f}, {1, 0.6f}, "", 18);
    greeting.descriptionText = &TemplateLayout::AddText(middle, "Description", {0, 0.1f}, {1, 0.4f}, "", 28);
    greeting.arenaRemainingTimeText = &TemplateLayout::AddText(middle, "ArenaRemainingTime", {0, 0}, {1, 0.12f}, "", 16);
    GameObject& badge = TemplateChild(middle, "RemainingTimeBadge");
    // The badge shares the remaining time's band but just its middle 40 percent, 144 of the 360
    // units. The greeting gets the object and not an image, since showing and hiding is done on
    // the object.
    TemplateLayout::Place(badge, middle, {0.3f, 0}, {0.7f, 0.12f});
    badge.SetActive(false);
    greeting.remainingTimeBadge = &badge;
    return greeting;
}

// MenuUI          Canvas scaled from the reference layout, raycaster, canvas group, the UI controller
//   Background    Image over the whole canvas
//   BottomShadow  the shade along the bottom edge
//   SafeArea      the button context's parent
//   MiddleUIHolder the greeting
Context& MakeMenuUIContextTemplate() {
    // Components are collected by reference while more are still being added to the same object,
    // so this code relies on a component keeping its address when others join it.
    auto& root = GameObject::CreateTemplate("MenuUI");
    Fill(root);
    auto& installer = root.AddComponent<MenuUIMonoInstaller>();
    installer.mainCanvas = &root.AddComponent<Platform::Engine::Canvas>();
    auto& scaler = root.AddComponent<Platform::Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Works together with the match mode set below, which takes the smaller of the two ratios. A
    // 780 × 1688 screen gives 2 for both, so the scale is 2; a 1600 × 844 window gives about 4.1
    // for the width and 1 for the height, so the scale is 1 and the spare width stays as room at
    // the sides.
    scaler.SetReferenceResolution(REFERENCE_RESOLUTION);
    // As the game scene's canvas: the reference area fits inside the screen whatever its shape, so a
    // wide window shows the whole menu instead of scaling it by the width alone.
    scaler.SetScreenMatchMode(Platform::Engine::CanvasScaler::ScreenMatchMode::Expand);
    root.AddComponent<Platform::Engine::GraphicRaycaster>();
    auto& fade = root.AddComponent<MenuUIAnimationView>();
    // The group sits on the root, so one alpha value reaches the whole menu, including the buttons
    // that are hung under the safe area later.
    fade.canvasGroup = &root.AddComponent<Platform::Engine::CanvasGroup>();
    installer.menuUIAnimationView = &fade;
    auto& controller = root.AddComponent<MenuUIController>();
    installer.uiController = &controller;

    // Created fully clear, so nothing is seen until its colour is changed. It spans the whole
    // width and the lowest 12 percent of the height, about 101 units at the reference size.
    controller.bottomShadow = &TemplateLayout::AddImage(root, "BottomShadow", {0, 0}, {1, 0.12f}, {0, 0, 0, 0});

    // The greeting goes to the installer, which registers it, and to the UI controller, which also
    // gets the holder's rectangle. MakeGreeting has added that rectangle, so the lookup below
    // finds it.
    installer.greeting = &MakeGreeting(root);
    controller.menuGreetingMiddleUIViewController = installer.greeting;
    controller._middleUIHolder = installer.greeting->GetGameObject().GetComponent<RectTransform>();

    GameObject& safeArea = TemplateChild(root, "SafeArea");
    installer.safeArea = &Fill(safeArea);
    // Can be set only now, because the safe area did not exist while MakeGreeting ran.
    installer.greeting->safeArea = installer.safeArea;
    // The button template is a root of its own and not a child of this tree. It is copied under
    // the safe area when the UI context is installed, so it must not be added here as well.
    installer.buttonContext = &MakeButtonContextTemplate();
    // Read from the application's content once, while the template is built, so installing the
    // menu does not load the file again.
    installer.profileColorConfig =
        std::make_shared<const ProfileColorConfig>(ProfileColorConfig::Load(Platform::Engine::Application::Current().Content()));

    auto& context = root.AddComponent<Context>("MenuUI");
    context.MonoInstallers().push_back(&installer);
    return context;
}

// MenuContext  Context, MenuMonoInstaller; the menu UI context is made under it
Context& MakeContextTemplate() {
    auto& root = GameObject::CreateTemplate(MenuScene::CONTEXT_TEMPLATE);
    auto& installer = root.AddComponent<MenuMonoInstaller>();
    // Building goes from the outside in: this call builds the UI template, which builds the button
    // template, so the whole chain exists before the scene's context is started.
    installer._menuUIContext = &MakeMenuUIContextTemplate();
    installer.fadeViewTemplate = &FadeView::Template();

    auto& context = root.AddComponent<Context>();
    context.MonoInstallers().push_back(&installer);
    // The menu's sheets open on the context's viewer, over the menu.
    auto viewer = std::make_shared<Lanmere::Tandrel::View::ViewerProperties>();
    // The properties are filled before they are moved into the ViewerSetup below; after that move
    // the local pointer is empty and must not be used.
    viewer->renderSpace = Lanmere::Tandrel::View::RenderSpace::Overlay;
    viewer->sortingLayerName = CanvasOrderHelper::LayerName(SortingLayerType::UI);
    context.ViewerSetup() = std::make_shared<Lanmere::Tandrel::View::ViewerSetup>(std::move(viewer));
    return context;
}

}  // namespace

// Has to run before the scene is first opened. It builds no objects itself: it stores the maker of
// the context template and the function that opens the scene, and both use CONTEXT_TEMPLATE, the
// name by which the starter finds the template.
void MenuScene::Register(Platform::Engine::SceneManager& scenes) {
    Lanmere::Tandrel::ContextTemplates::Register(CONTEXT_TEMPLATE, &MakeContextTemplate);
    scenes.Register(SCENE_NAME, [] {
        Platform::Engine::LogConsole::Info("Menu scene opened");
        // Created before the context is started, so input handling is in place by the time the
        // menu's buttons appear.
        GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
        SceneContextStarter::Start(CONTEXT_TEMPLATE);
    });
}

}  // namespace Game
