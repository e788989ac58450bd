#include "game/core/board/BoardAnimationController.h"

#include <algorithm>

#include "game/core/board/BoardView.h"
#include "game/core/levels/Cell.h"
#include "game/presentation/SoundManager.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/core/levels/CellHintIndicatorView.h"
#include "framework/context/ContextExtensions.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/shell/events/EndgameOrbAnimationEvent.h"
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

void BoardAnimationController::EndgameBoardAnim(const BoardGrid& grid,
                                                const std::vector<Platform::Engine::Vector2>& orbList,
                                                std::int32_t wordCount, std::function<void()> onComplete,
                                                const Lanmere::Tandrel::ListenerList<void()>& onStart) {
    namespace Tween = Platform::Tween;
    float cellSize = END_CELL_SIZE;
    bool first = true;
    grid.ForEach([&](Cell& cell) {
        const Platform::Engine::ObjectRef<Cell> alive(cell);
        Platform::Engine::RectTransform* rect = &cell.rect();
        const Platform::Engine::Vector2 home = rect->AnchoredPosition();
        auto fade = [alive](auto* graphic, float duration) {
            return Tween::To<float>([graphic] { return graphic->GetColor().a; },
                                    [alive, graphic](const float& a) {
                                        if (alive.Get() == nullptr) return;
                                        Platform::Engine::Color color = graphic->GetColor();
                                        color.a = a;
                                        graphic->SetColor(color);
                                    },
                                    0.0f, duration);
        };
        auto sequence = Tween::NewSequence();
        sequence.AppendInterval(0.05f);
        if (cell.bg != nullptr) sequence.Append(fade(cell.bg, 0.25f));
        sequence.Join(Tween::Value<float>(home.y, home.y + 30, 0.25f, [alive, home](const float& y) {
                          if (Cell* c = alive.Get()) c->rect().SetAnchoredPosition({home.x, y});
                      }).SetEase(Tween::Ease::InOutSine));
        if (cell.strokeImage != nullptr) sequence.Join(fade(cell.strokeImage, 0.11f).SetEase(Tween::Ease::InOutSine));
        if (cell.text != nullptr) sequence.Join(fade(cell.text, 0.11f).SetEase(Tween::Ease::Linear));
        sequence.SetLink([alive] { return alive.Get() != nullptr; });
        if (first) {
            first = false;
            Lanmere::Tandrel::Tools::SafeListenerExtensions::SafeInvoke(onStart);
            if (onComplete) sequence.AppendCallback(onComplete);
        }
        if (cell.cellHintIndicatorView != nullptr) cell.cellHintIndicatorView->AnimateHintIndicatorDisappear();
        if (cell.bgRt != nullptr) cellSize = cell.bgRt->GetRect().width;
    });
    Platform::Engine::RectTransform* holder =
        _boardView->cellHolder != nullptr ? _boardView->cellHolder->GetComponent<Platform::Engine::RectTransform>()
                                          : nullptr;
    SendEvent(this, EndgameOrbAnimationEvent{{}, orbList, holder, _boardView->boardRT, cellSize,
                                             wordCount});
}

Platform::Tween::Sequence BoardAnimationController::CellStrokeAnimation(const std::vector<Cell*>& cells,
                                                                       float initialDelay) {
    if (std::none_of(cells.begin(), cells.end(), [](const Cell* cell) { return cell != nullptr; })) return {};
    auto sequence = Platform::Tween::NewSequence();
    SoundManager* sound = _soundManager;
    sequence.AppendCallback([sound] {
        if (sound != nullptr) sound->PlayLastWordHighlight();
    });
    sequence.AppendInterval(initialDelay);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != nullptr) {
            sequence.Join(cells[i]->LastWordStrokeAnimation(STROKE_CELL_INTERVAL * static_cast<float>(i)));
        }
    }
    return sequence;
}

Platform::Engine::Color BoardAnimationController::GetMoonFadeColor() {
    return _colorProvider->GetColor(ColorType::LightOnPrimaryContainer, Alpha::Zero);
}

}  // namespace Game
