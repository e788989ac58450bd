#pragma once

#include "framework/context/MonoInstaller.h"
#include "game/shell/types/GameMode.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class Canvas;
class CloneMap;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class GameUIAlphaHelper;
class SafeAreaRect;
class TEST;

// The installer of the game UI context (on the root of its template, below the game scene's
// context): binds the game screen's services, its sub-contexts and, by the process-wide game mode
// read once here, the word controller, level logic, in-level save controller and level source of
// that mode; a mode it does not know binds none of those. In the tutorial-level scene, which plays
// on the same template (the scene flag is set by then), it binds the tutorial level's services
// instead: its level logic and intro, the normal level source and save, the end-of-level screen
// and the tutorial's opening stream, without the game's popups. The board and wheel contexts and the wide
// button context go under the wide safe-area rectangle, the narrow button context under the narrow
// one; the tutorial level has its one button context (the extra-words button) under the wide one. The fade panels are bound in both scenes; the popups' view factories are not bound yet: their
// views do not exist.
// The scene references below are set on the template; a copy points at its own parts.
class GameUIMonoInstaller final : public Platform::Engine::Cloneable<GameUIMonoInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context& context) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // The mode's own services (the table of the three modes).
    static void InstallGameMode(Lanmere::Tandrel::Context& context, GameMode mode);
    // The tutorial level's services, in place of the game's popups and a mode's.
    void InstallTutorialLevel(Lanmere::Tandrel::Context& context);

    Platform::Engine::RectTransform* gameCanvasRect = nullptr;
    Platform::Engine::RectTransform* safeAreaWide = nullptr;
    Platform::Engine::RectTransform* safeAreaNarrow = nullptr;
    SafeAreaRect* safeAreaAdjuster = nullptr;
    // Context templates (not owned).
    const Lanmere::Tandrel::Context* boardContext = nullptr;
    const Lanmere::Tandrel::Context* wheelContext = nullptr;
    const Lanmere::Tandrel::Context* wideButtonContext = nullptr;
    const Lanmere::Tandrel::Context* narrowButtonContext = nullptr;
    const Lanmere::Tandrel::Context* tutorialButtonContext = nullptr;
    TEST* test = nullptr;
    Platform::Engine::Canvas* canvasWide = nullptr;
    Platform::Engine::Canvas* canvasNarrow = nullptr;
    GameUIAlphaHelper* gameUIAlphaHelper = nullptr;
};

}  // namespace Game
