// Stand-in: drives a screen's coin counter: counts, animates gains, opens the shop on a tap (comes with the economy)
#pragma once

#include <string>
#include <vector>

#include "game/economy/CoinHolderControllerModel.h"

namespace Game {

class CoinHolderView;

// Stand-in of the coin counter's controller: InitializeView writes the player's coins into the
// count and tints the coin icon with the model's colour; EnableButton and DisableButton switch the
// counter's taps (its own click opens nothing yet). Each call is recorded in `calls` ("initialize",
// "enable", "disable"). Constructed with its view, which belongs to the scene; main thread only.
class CoinHolderViewController {
public:
    explicit CoinHolderViewController(CoinHolderView* view) : _view(view) {}

    void InitializeView(const CoinHolderControllerModel& model);
    void EnableButton();
    void DisableButton();

    CoinHolderView* View() const { return _view; }
    const CoinHolderControllerModel& Model() const { return _model; }
    std::vector<std::string> calls;

private:
    CoinHolderView* const _view;
    CoinHolderControllerModel _model;
};

}  // namespace Game
