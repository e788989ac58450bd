// Stand-in: runs a tutorial's steps, its completion, its pulse and its close report (comes with the tutorials)
#pragma once

#include <string>
#include <vector>

namespace Game {

// Stand-in of the tutorials' controller base, as far as the tutorial overlays use it:
// CompleteTutorial completes an active tutorial (marks it inactive, then runs its completion, which
// closes its overlay) and records the close reason; an inactive tutorial ignores it. The steps, the
// tutorial inventory item, the pulse object and the close report come with the tutorials.
class BaseTutorialController {
public:
    virtual ~BaseTutorialController() = default;

    void CompleteTutorial(const std::string& closeReason) {
        if (!isActive) return;
        isActive = false;
        closeReasons.push_back(closeReason);
        OnTutorialCompleted();
    }

    bool isActive = true;
    std::vector<std::string> closeReasons;   // of the completions, in order

protected:
    // The tutorial's completion.
    virtual void OnTutorialCompleted() {}
};

}  // namespace Game
