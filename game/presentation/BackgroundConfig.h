// Stand-in: lists each set's background pictures and their download names (comes with the presentation)
#pragma once

namespace Game {

// Stand-in of the background catalogue (a configuration asset held by the project context's
// template: each set's background pictures and their download names). Empty here; backgrounds come
// with the presentation layer.
struct BackgroundConfig {};

}  // namespace Game
