#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class GameObject;
class RenderTexture;
}  // namespace Platform::Engine

namespace Sovi {

// What a player can tap on the screen as it is: every object that takes a tap (the first click or
// press handler above an active raycast target, on an object whose canvas groups show it and let
// taps through, not a control switched off). Rectangles are in screen pixels from the top-left
// corner (as pictures count), tap points in the engine's screen pixels (y up).
struct ScreenElement {
    Platform::Engine::GameObject* object = nullptr;
    std::string path;    // the names from the root down, "#2" after a path met before
    std::string label;   // the first text drawn on it, if any
    Platform::Engine::Rect rect;
    Platform::Engine::Vector2 tap;
    bool onScreen = true;       // its tap point lies on the screen
    std::string coveredBy;      // the path of what takes a tap at its tap point instead, if anything
    bool behindModal = false;   // what covers it is another view or layer, or spans the screen: behind a popup
};

// One thing a check found on the screen: its kind ("placeholder", "markup", "overflow", "contrast",
// "offscreen", "covered"), the object's path, its rectangle (from the top-left) and what was seen.
struct ScreenFinding {
    std::string fault;
    std::string path;
    Platform::Engine::Rect rect;
    std::string detail;
};

// Whether the ad SDK's full-screen ad lies over the app.
bool FullscreenAdShown();

// The path of an object: the names from its root down.
std::string ObjectPath(const Platform::Engine::GameObject& object);

// The screen's interactable elements, in the order their objects are found; while a full-screen ad
// is shown, its close button alone ("FullscreenAd/CloseButton", no object).
std::vector<ScreenElement> ListElements();

// The checks a player's eye makes on a frame (rows from the top) and the screen's elements:
// - placeholder: a visible image without a picture of its own (none, or a plain shape of one
//   colour: a square, a disc, a rounded panel) of about square shape and an icon's size that nothing
//   is drawn on, unless its object is marked as a shape drawn on purpose (DrawnShape);
// - markup: drawn characters that hold a tag the text layout did not read ("<…");
// - overflow: glyphs beyond their text's rectangle where its overflow settings keep them inside,
//   beyond the screen, or lines cut by the rectangle's height;
// - contrast: a text whose colour, over what is drawn behind it, is below 3:1 (and whose drawn ink
//   is too);
// - offscreen and covered: an element whose tap point is off the screen or a tenth of which runs
//   off it (but for the items of a scrolled strip), or where another element of its own view that
//   is not a full-screen cover takes its taps.
// What lies behind another view (a popup), another root canvas (a layer over the screen) or a
// full-screen cover of the scene is left out of the checks; a view's own full-screen tap catcher
// hides nothing of it.
std::vector<ScreenFinding> ProbeScreen(const Platform::Engine::RenderTexture& frame,
                                       const std::vector<ScreenElement>& elements);

// A digest of what the screen shows, for telling whether anything changed: the active drawn objects,
// their pictures and their texts (digits left out, so that clocks and counters do not count).
std::string ScreenDigest();

}  // namespace Sovi
