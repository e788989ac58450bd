#pragma once

namespace Lanmere::Tandrel {
class Context;
}

namespace Game {

// The level screen's button contexts made in code, each filling the safe area it is put under, with
// a canvas group faded by its ButtonContextAnimationScript and its installer. Sprites are made in
// code (circles and rounded rectangles); the game scene registers the contexts as its children.
namespace ButtonTemplates {

// "GameplayButtonsWide": the side holders over the left and right corners of the wheel's square
// (between 6 % and 46 % of the height, outside its circle) and a top holder above it; the multiple-hint button at the top and the
// hint button at the bottom of the right holder, the in-level rewarded button at the top of the left
// one; the booster tutorials' view templates.
Lanmere::Tandrel::Context& MakeWideButtonContextTemplate();
// "GameplayButtonsNarrow": the back button at the upper left, the coin counter at the upper right,
// the difficulty badge between them, the extra-words button (plain and progressive) at the lower
// left corner of the wheel's square; the extra-word tutorial's view template.
Lanmere::Tandrel::Context& MakeNarrowButtonContextTemplate();
// "TutorialButtons": the tutorial level's extra-words button (plain and progressive) at the lower
// left of the wheel.
Lanmere::Tandrel::Context& MakeTutorialButtonContextTemplate();

}  // namespace ButtonTemplates

}  // namespace Game
