#pragma once

#include "platform/engine/Routine.h"

namespace Platform::Engine { class Application; }

namespace Lanmere::Tandrel {

class Context;

// The two contexts that live for the whole process. "BootstrapContext" is created by a start-up
// hook before the first scene loads; "ProjectContext", the usual parent of the scene contexts, is
// created in the first frame in which the SDK no longer holds the loading screen
// (Initializer::LoaderHoldRequired), below the bootstrap context. Asking for the project context
// earlier creates it at once and logs an error. Each root context is copied from the packaged
// template of its name (ContextTemplates), or is a bare context of that name when there is none, and
// survives scene loads. A destroyed root context counts as missing and is made anew when asked for.
class RootContextCreator {
public:
    RootContextCreator() = delete;

    static Context& ProjectContext();
    static Context& BootstrapContext();

    // Adds LoadProjectContext as the application's start-up hook (the phase before the first scene).
    static void AddStartupHook(Platform::Engine::Application& application);
    // The start-up hook: the bootstrap context now, the project context once the hold ends.
    static void LoadProjectContext();
    // Waits one frame, then each frame until the loader hold ends, then creates the project context.
    static Platform::Engine::Routine CreateProjectContextAsync();
    // Create the context when it is missing; true when it was created now.
    static bool TryCreateProjectContext();
    static bool TryCreateBootstrapContext();

    // The contexts as they are, without creating them (nullptr when missing).
    static Context* FindProjectContext();
    static Context* FindBootstrapContext();
};

}  // namespace Lanmere::Tandrel
