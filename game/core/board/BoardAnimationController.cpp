#include "game/core/board/BoardAnimationController.h"

#include "game/core/board/BoardView.h"
#include "game/core/board/Cell.h"
#include "game/presentation/SoundManager.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void BoardAnimationController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_boardView, false);
    in(_soundManager, false);
    in(_colorProvider, false);
}

void BoardAnimationController::PrepareLevelLoad(const BoardGrid& grid, bool isTutorialLevel) {
    _isTutorialLevel = isTutorialLevel;
    grid.ForEach([](Cell& cell) {
        cell.GetGameObject().SetActive(true);
        cell.SetBgAlpha(0);
        if (cell.text != nullptr) {
            Platform::Engine::Color color = cell.text->GetColor();
            color.a = 0;
            cell.text->SetColor(color);
        }
    });
}

Platform::Engine::Color BoardAnimationController::GetMoonFadeColor() {
    return _colorProvider->GetColor(ColorType::LightOnPrimaryContainer, Alpha::Zero);
}

}  // namespace Game
