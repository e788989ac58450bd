// Stand-in: hands each popup a fade panel from the pool (comes with the UI kit)
#pragma once

namespace Game {

// Stand-in of the provider that hands popups their fade panel behind them. It hands out none here;
// the fade panels come with the UI kit.
class FadeProvider final {};

}  // namespace Game
