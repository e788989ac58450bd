#pragma once

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Cloneable.h"

namespace Game {

class Preloader;

// The loader scene context's component installer: the preloader (eager, a copy of its template),
// the notification permission manager (lazy) and the skipped-loot manager (eager). The loader scene
// registers no events of its own; what it sends goes to the app-wide bus. The template is not
// owned (a packaged template, which outlives the scene).
class LoaderMonoInstaller final : public Platform::Engine::Cloneable<LoaderMonoInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context& context) override;

    const Preloader* preloader = nullptr;
};

}  // namespace Game
