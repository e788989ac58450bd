/*
 * Turns picks, take-backs and releases into bands. AddLine fixes the last band on the new letter
 * and spawns a loose one there, which HandleTouch then stretches; RemoveLine drops two bands and
 * reuses AddLine. The loose band is the last in the list, and the level from the new-game event
 * tells when it should be hidden.
 */
#include "game/core/wheel/LineController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/levels/Level.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/Line.h"
#include "game/core/wheel/LinePool.h"
#include "game/core/wheel/WheelView.h"
#include "game/shell/events/NewGameEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/runtime/Utf.h"

namespace Game {

void LineController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_linePool);
    in(_wheelView);
}

void LineController::Initialize() {
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &LineController::HandleNewGame));
}

void LineController::Dismiss() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &LineController::HandleNewGame));
}

void LineController::HandleNewGame(const NewGameEvent& event) {
    _game = event.Game;
    _lines.clear();
    _activeLine = nullptr;
}

void LineController::HandleTouch(const TouchModel& /*touch*/) {
    if (_activeLine != nullptr) _activeLine->CalculateTouch();
}

bool LineController::CheckLimit() const {
    // AddLine asks before it stores the new band: with five letters in the level this turns true
    // at four bands, as the fifth letter is picked. Without a level it is false.
    return _game != nullptr && Platform::Utf::CodePointCount(_game->L) == _lines.size() + 1;
}

void LineController::AddLine(const Letter* letter) {
    const auto at = letter->selfRectTransform->WorldPosition();
    if (!_lines.empty()) _lines.back()->CalculateTouch(at);
    const bool lastLetter = CheckLimit();
    Line* line = _linePool->Spawn(_wheelView->LineContainer());
    _activeLine = line;
    auto& object = line->GetGameObject();
    object.SetPosition({at.x, at.y, 0});
    object.SetLocalScale({1, 1, 1});
    object.SetActive(!lastLetter);
    _lines.push_back(line);
    line->CalculateTouch();
}

void LineController::RemoveLine(const Letter* older) {
    // With three letters picked, the loose band and the one from second to third go; AddLine then
    // fixes the first band on the second letter again and starts a loose one there.
    if (_lines.size() > 1) {
        for (int i = 0; i < 2; ++i) {
            _linePool->Despawn(_lines.back());
            _lines.pop_back();
        }
    }
    AddLine(older);
}

void LineController::Clear() {
    for (Line* line : _lines) _linePool->Despawn(line);
    _lines.clear();
    _activeLine = nullptr;
}

}  // namespace Game
