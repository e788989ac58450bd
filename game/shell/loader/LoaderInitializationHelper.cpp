/*
 * Applies engine-wide settings once behind a flag, which Preloader also reads to decide whether
 * its warm-up and permission steps run at all.
 */
#include "game/shell/loader/LoaderInitializationHelper.h"

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

namespace Game {

void LoaderInitializationHelper::Initialize() {
    if (_initialized) return;
    Platform::Engine::Application::Current().SetTargetFrameRate(TARGET_FRAME_RATE);
    Platform::Engine::QualitySettings::SetVSyncCount(0);
    Platform::Engine::Input::SetMultiTouchEnabled(false);
    _initialized = true;
}

}  // namespace Game
