#pragma once

#include <vector>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class Letter;
class Line;
class LinePool;
class WheelView;
struct Level;
struct NewGameEvent;
struct TouchModel;

// The bands between the picked letters while a word is formed, kept in step with the writer: with
// k letters picked there are k bands, k - 1 fixed from letter to letter in pick order and a loose
// one from the last letter to the finger, hidden once every letter of the wheel is picked. Taking
// back a letter removes the loose band and the band into the removed letter and starts a new loose
// band; a release removes them all. Bands come from the line pool and sit under the wheel's line
// container. Plain service of the game scene; main thread only.
class LineController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // Stretches the loose band to the finger (before every pick test).
    void HandleTouch(const TouchModel& touch);
    void HandleAddLetter(const Letter* letter) { AddLine(letter); }
    void HandleRemoveLetter(const Letter* newLastLetter) { RemoveLine(newLastLetter); }
    void HandleClear() { Clear(); }
    // Every letter of the level (counted in code points) has a band.
    bool CheckLimit() const;

    const std::vector<Line*>& Lines() const { return _lines; }

private:
    void HandleNewGame(const NewGameEvent& event);
    void AddLine(const Letter* letter);
    void RemoveLine(const Letter* older);
    void Clear();

    std::vector<Line*> _lines;
    Line* _activeLine = nullptr;
    Level* _game = nullptr;
    LinePool* _linePool = nullptr;
    WheelView* _wheelView = nullptr;
};

}  // namespace Game
