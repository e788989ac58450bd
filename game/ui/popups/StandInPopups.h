// Stand-in: tells the menu's buttons that a feature popup not built yet opens nothing (comes with the feature popups)
#pragma once

namespace Game {

// Whether the feature popups that are still stand-ins open when asked: no. They show nothing the
// player could close, so the menu buttons that ask for them stay hidden and the menu never hides for
// them. A test that plays a built popup's part through a stand-in switches them on for its length.
// Each stand-in popup answers CanOpen() from here; a built popup answers for itself.
struct StandInPopups {
    static bool& Open() {
        static bool open = false;
        return open;
    }
};

}  // namespace Game
