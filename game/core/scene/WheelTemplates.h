#pragma once

namespace Lanmere::Tandrel {
class Context;
}

namespace Game {

class Letter;
class Line;
class Piece;
class WheelUIMonoInstaller;

// The wheel context's scene content made in code: the letter, line and piece templates and the
// wheel context's own template, whose installer points at its parts. Templates are made once per
// call; the game scene registers the context template as a child context under its canvas.
namespace WheelTemplates {

// "Letter": its rectangle, the hidden ring that pulses on a pick and the hidden selection disc (both
// circles), and the text.
Letter& MakeLetterTemplate();
// "Line": a band pivoting at its left (starting) end.
Line& MakeLineTemplate();
// "Piece": its text rectangle, with the visual parent holding the text.
Piece& MakePieceTemplate();
// "WheelContext", filling its parent: the word preview above the wheel (at 56 % of the parent's
// height), and the wheel (300 units wide, between 6 % and 46 % of the parent's height, centred)
// with its background, line and letter containers, shuffle button and rain hit point; the wheel
// object carries the tap area, the scaler and the view. Its context runs the WheelUIMonoInstaller
// on it.
Lanmere::Tandrel::Context& MakeWheelContextTemplate();

}  // namespace WheelTemplates

}  // namespace Game
