#include "game/core/board/BoardAnimationController.h"

#include "game/core/board/BoardView.h"
#include "game/core/board/Cell.h"
#include "game/presentation/SoundManager.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/core/board/CellHintIndicatorView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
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

void BoardAnimationController::PlayLevelBegin(const BoardGrid& grid) {
    if (grid.Empty()) return;
    const float filledAlpha = _colorProvider->GetColor(ColorType::GameplayFilledTileBgPr).a;
    const float emptyAlpha = _colorProvider->GetColor(ColorType::GameplayEmptyTile).a;
    const bool tutorial = _isTutorialLevel;
    grid.ForEach([&](Cell& cell) {
        const bool letterFound = cell.found || cell.hinted;
        const float order = static_cast<float>(cell.x);
        const float delay = (tutorial ? 4.0f : 2.0f) * FRAME_TIME * order + 0.1f + (tutorial ? 0.25f : 0.0f);
        const Platform::Engine::ObjectRef<Cell> alive(cell);
        Platform::Engine::RectTransform* rect = &cell.rect();
        const Platform::Engine::Vector2 home = rect->AnchoredPosition();
        rect->SetAnchoredPosition({home.x, home.y - 30});
        auto sequence = Platform::Tween::NewSequence();
        sequence.AppendInterval(delay);
        sequence.Append(Platform::Tween::Value<float>(0.0f, letterFound ? filledAlpha : emptyAlpha, 0.9f,
                                                      [alive](const float& a) {
                                                          if (Cell* c = alive.Get()) c->SetBgAlpha(a);
                                                      })
                            .SetEase(Platform::Tween::Ease::Linear));
        sequence.Join(Platform::Tween::Value<float>(0.0f, letterFound ? 1.0f : 0.0f, 0.9f,
                                                    [alive](const float& a) {
                                                        Cell* c = alive.Get();
                                                        if (c == nullptr || c->text == nullptr) return;
                                                        Platform::Engine::Color color = c->text->GetColor();
                                                        color.a = a;
                                                        c->text->SetColor(color);
                                                    })
                          .SetEase(Platform::Tween::Ease::Linear));
        sequence.Join(Platform::Tween::Value<float>(home.y - 30, home.y, 0.83f,
                                                    [alive, home](const float& y) {
                                                        if (Cell* c = alive.Get()) c->rect().SetAnchoredPosition({home.x, y});
                                                    })
                          .SetEase(Platform::Tween::Ease::OutCubic));
        sequence.SetLink([alive] { return alive != nullptr; });
        if (cell.cellHintIndicatorView != nullptr) cell.cellHintIndicatorView->StartAppearAnimation();
    });
    if (!tutorial && _soundManager != nullptr) _soundManager->PlayLevelStart();
}

Platform::Engine::Color BoardAnimationController::GetMoonFadeColor() {
    return _colorProvider->GetColor(ColorType::LightOnPrimaryContainer, Alpha::Zero);
}

}  // namespace Game
