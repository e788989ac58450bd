#pragma once

#include "game/core/board/BaseBoardController.h"

namespace Game {

// The tutorial level's board controller: the shared reaction to found words (the found word's
// letters shown, the words left counted off) and the shared dismissal; it follows nothing more and
// never finds words whose cells are all hinted, since the tutorial level has no hints.
class TutorialLevelBoardController final : public BaseBoardController {
public:
    void FollowEvents() override {}
    void UnfollowEvents() override {}
    void OnInitialize() override {}
    void OnDismiss() override {}
    void CheckLevelCompletion() override {}
};

}  // namespace Game
