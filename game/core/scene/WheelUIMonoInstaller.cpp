/*
 * Registers the wheel's services in its context from the objects and templates its fields hold.
 * Install adds what both kinds of scene share, then RegisterFeedbackMessages adds the messages and
 * HandleTutorialLevel branches on the scene. Registrations marked NonLazy are built with the
 * context, while the others wait until something asks for them.
 */
#include "game/core/scene/WheelUIMonoInstaller.h"

#include "framework/context/ContextRegistration.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/pools/PoolRegistration.h"
#include "game/core/touch/LocalTouchInputHandler.h"
#include "game/core/touch/RectTapArea.h"
#include "game/core/touch/TouchModelPool.h"
#include "game/core/wheel/LineController.h"
#include "game/core/wheel/LinePool.h"
#include "game/core/wheel/PreviewTilePool.h"
#include "game/core/wheel/PreviewController.h"
#include "game/core/wheel/ShuffleButtonController.h"
#include "game/core/wheel/TouchController.h"
#include "game/core/wheel/WheelController.h"
#include "game/core/wheel/WheelView.h"
#include "game/core/wheel/Writer.h"
#include "game/economy/items/ShuffleTutorialItem.h"
#include "game/core/effects/WheelContextVFXService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/tutorial/ShuffleTutorialController.h"
#include "game/tutorial/ShuffleTutorialFactory.h"
#include "game/tutorial/ShuffleTutorialViewController.h"
#include "game/tutorial/SwipeTutorialController.h"
#include "game/tutorial/SwipeTutorialFactory.h"
#include "game/tutorial/SwipeTutorialViewController.h"
#include "game/ui/feedback/GameplayFeedbackMessageView.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/feedback/GameplayFeedbackMessageViewController.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

using Lanmere::Tandrel::Context;
using Lanmere::Tandrel::View::IViewSource;

void WheelUIMonoInstaller::Install(Context& context) {
    context.Register<WheelController>().FromNew().NonLazy();
    context.Register<WheelView>().FromInstance(wheelView);
    context.Register<Writer>().FromNew().NonLazy();
    context.Register<LineController>().FromNew().NonLazy();
    context.Register<TouchController>().FromNew().NonLazy();
    context.Register<PreviewController>().FromInstance(previewController);
    context.RegisterPool<TouchModel, TouchModelPool>();
    // The casts turn the fields' types into pointers to const, which is the argument type the pool
    // registrations receive.
    context.RegisterPool<Line, LinePool>(static_cast<const Line*>(lineTemplate));
    context.RegisterPool<Piece, PiecePool>(static_cast<const Piece*>(pieceTemplate));
    // Bound by its base type, so users ask for BaseTouchInputHandler and this context decides that
    // the local handler is what they get.
    context.Register<LocalTouchInputHandler>().FromNew().To<BaseTouchInputHandler>();
    context.Register<RectTapArea>().FromInstance(rectTapArea);
    context.Register<WheelContextVFXService>().FromNew().NonLazy();
    RegisterFeedbackMessages(context);
    HandleTutorialLevel(context);
}

void WheelUIMonoInstaller::RegisterFeedbackMessages(Context& context) {
    context.RegisterFactory<GameplayFeedbackMessageView, GameplayFeedbackMessageFactory>(
               gameplayFeedbackMessageView)
        .To<IViewSource<GameplayFeedbackMessageView>>();
    // The rectangle is registered under an id, since its type alone would not tell which rectangle
    // is meant. Without a view or a preview rectangle the registration is left out instead of
    // binding null.
    if (wheelView != nullptr && wheelView->PreviewRectTransform() != nullptr) {
        context.Register<Platform::Engine::RectTransform>(GameplayFeedbackMessageViewController::WORD_PREVIEW_ID)
            .FromInstance(wheelView->PreviewRectTransform());
    }
    context.Register<GameplayFeedbackMessageViewController>().FromNew().NonLazy();
}

void WheelUIMonoInstaller::HandleTutorialLevel(Context& context) {
    if (SceneController::IsTutorialLevelScene()) {
        RegisterSwipeTutorial(context);
        // Returning here also keeps the shuffle button's controller out, so the tutorial level has
        // neither that nor the shuffle tutorial.
        return;
    }
    RegisterShuffleTutorial(context);
    // Registered whether or not the tutorial was, because RegisterShuffleTutorial returns early
    // once the tutorial is done.
    context.Register<ShuffleButtonController>().FromNew().WithArguments(shuffleButtonView).NonLazy();
}

void WheelUIMonoInstaller::RegisterSwipeTutorial(Context& context) {
    context.RegisterFactory<SwipeTutorialView, SwipeTutorialFactory>(
               swipeTutorialTemplate)
        .To<IViewSource<SwipeTutorialView>>();
    context.Register<SwipeTutorialViewController>().FromNew();
    // Only the tutorial's controller is eager; the view controller above is created when first
    // asked for.
    context.Register<SwipeTutorialController>().FromNew().NonLazy();
}

void WheelUIMonoInstaller::RegisterShuffleTutorial(Context& context) {
    // Asked once, while installing: a tutorial finished later stays registered for the rest of
    // this context's life.
    if (TutorialInfo::GetTutorialDone(ShuffleTutorialItem{})) return;
    context.RegisterFactory<ShuffleTutorialView, ShuffleTutorialFactory>(
               shuffleTutorialTemplate)
        .To<IViewSource<ShuffleTutorialView>>();
    context.Register<ShuffleTutorialViewController>().FromNew();
    context.Register<ShuffleTutorialController>().FromNew().NonLazy();
}

// Covers each pointer field of the class. A new field needs a line here, or a cloned installer
// would go on using the template's object instead of its own.
void WheelUIMonoInstaller::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(wheelView);
    map.Remap(lineTemplate);
    map.Remap(pieceTemplate);
    map.Remap(previewController);
    map.Remap(shuffleButtonView);
    map.Remap(rectTapArea);
    map.Remap(shuffleTutorialTemplate);
    map.Remap(swipeTutorialTemplate);
    map.Remap(gameplayFeedbackMessageView);
}

}  // namespace Game
