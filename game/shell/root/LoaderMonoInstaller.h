#pragma once

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Component.h"

namespace Game {

class FadeView;
class Preloader;

// The loader scene context's component installer: the preloader (eager, a copy of its template),
// the notification permission manager (lazy), the skipped-loot manager (eager), the menu's opening
// stream with its streamer (lazy, resolvable as IBaseStreamer) and the fade panels (their
// configuration and provider lazy, three fade views and three fade controllers made up front). The
// loader scene registers no events of its own; what it sends goes to the app-wide bus. The
// templates are not owned (packaged templates, which outlive the scene).
class LoaderMonoInstaller final : public Platform::Engine::Cloneable<LoaderMonoInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context& context) override;

    const Preloader* preloader = nullptr;
    const FadeView* fadeViewPrefab = nullptr;
};

}  // namespace Game
