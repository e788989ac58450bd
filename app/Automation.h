#pragma once

#include <cstdio>
#include <istream>

namespace Platform::Engine {
class Application;
}  // namespace Platform::Engine

namespace Sovi {

// The game driven from outside, one command a line on `in`, one answer a line (a JSON object) on
// `out`, on the application's manual clock: no frame runs but those a command asks for, each of
// 1/30 s. It is how scripts/crawl walks the game as a player would. Commands:
//   step SECONDS       frames for that much game time
//   idle [SECONDS]     frames until the screen has stopped changing for a second (the objects
//                      drawn, their pictures and texts, and the numbers of tweens and routines
//                      running: the
//                      animations done), the input is taken again and no scene is loading, at most SECONDS
//                      (6 by default); answers whether it settled
//   state              the scene, the views open in each viewer, the state's signature, the frame
//   elements           the interactable elements (ScreenElement), numbered for tap
//   tap N              a press and a release at element N of the last list, then idle; answers
//                      whether the screen changed: settled on another picture, or showed an
//                      object on the way that it did not draw before (a toast)
//   tapat X Y          the same at a screen point (y up)
//   back               the back key (Escape) pressed and released, then idle
//   level              the level being played: its id, the words still to find, a few of its extra
//                      words not found yet, whether it ended and whether the wheel takes a swipe
//   spell WORD         a swipe over the wheel's letters of the word, then half a second
//   shot FILE          the frame saved as a PNG file
//   probe FILE         the frame saved as a PNG file and the screen's checks (ScreenFinding)
//   quit               quits as closing the window does
// A command the channel does not know, or cannot carry out now, answers {"error": "..."}. The
// channel ends when the application has quit or the input ends; it returns the exit code.
int RunAutomation(Platform::Engine::Application& app, std::istream& in, std::FILE* out);

}  // namespace Sovi
