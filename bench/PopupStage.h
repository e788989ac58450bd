#pragma once

#include <memory>

#include "framework/context/Context.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/core/scene/GameStream.h"
#include "game/core/scene/GameStreamer.h"
#include "game/ui/fade/FadeRegistration.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/popups/IBaseStreamer.h"

// What a popup benchmark's game scene stands on: an overlay viewer, the fade panel and the game
// scene's popup stream.
inline void InstallPopupStage(Lanmere::Tandrel::Context& c) {
    auto properties = std::make_shared<Lanmere::Tandrel::View::ViewerProperties>();
    properties->renderSpace = Lanmere::Tandrel::View::RenderSpace::Overlay;
    Lanmere::Tandrel::View::ViewerSetup(properties).Install(c);
    Game::FadeRegistration::Register(c, &Game::FadeView::Template());
    c.Register<Game::GameStreamer>().FromNew().To<Game::IBaseStreamer>();
    c.RegisterStream<Game::GameStream>();
}
