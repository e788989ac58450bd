/*
 * Registers the menu scene and the recipe for its context. Register ties two names to callbacks:
 * the context template to MakeContextTemplate, and the scene to an opener that logs a line and
 * starts the context by that template name. The template carries a MenuInstaller, which fills the
 * context with the menu's events, stream and streamer.
 */
#include "game/menu/MenuScene.h"

#include "framework/context/Context.h"
#include "framework/context/ContextTemplates.h"
#include "framework/context/MonoInstaller.h"
#include "game/menu/MenuStream.h"
#include "game/menu/MenuStreamer.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/scenes/SceneContextStarter.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/SceneManager.h"

namespace Game {
namespace {

// The menu context's installer: the menu's own events and its opening stream.
class MenuInstaller final : public Platform::Engine::Cloneable<MenuInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context& context) override {
        EventRegistration::Register(context, EventScope::Menu);
        context.RegisterStream<MenuStream>(false);
        context.Register<MenuStreamer>().FromNew().To<IBaseStreamer>();
    }
};

Lanmere::Tandrel::Context& MakeContextTemplate() {
    auto& root = Platform::Engine::GameObject::CreateTemplate(MenuScene::CONTEXT_TEMPLATE);
    auto& installer = root.AddComponent<MenuInstaller>();
    auto& context = root.AddComponent<Lanmere::Tandrel::Context>();
    // The installer sits on the same object as the context and is handed over by address; this
    // entry is what links the menu's registrations to the context.
    context.MonoInstallers().push_back(&installer);
    return context;
}

}  // namespace

void MenuScene::Register(Platform::Engine::SceneManager& scenes) {
    Lanmere::Tandrel::ContextTemplates::Register(CONTEXT_TEMPLATE, &MakeContextTemplate);
    scenes.Register(SCENE_NAME, [] {
        Platform::Engine::LogConsole::Info("Menu scene opened (the main menu is a stand-in: it shows nothing yet)");
        SceneContextStarter::Start(CONTEXT_TEMPLATE);
    });
}

}  // namespace Game
