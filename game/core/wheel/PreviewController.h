#pragma once

#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"

namespace Game {

class Letter;

// The word preview above the wheel, a scene component of the wheel context. Until the preview is
// drawn, it records what the writer asked of it ("initial", "add A", "remove").
class PreviewController final : public Platform::Engine::Cloneable<PreviewController> {
public:
    void SetToInitialState() { calls.emplace_back("initial"); }
    void AddToPreview(const Letter* letter);
    void HandleLetterRemove() { calls.emplace_back("remove"); }

    std::vector<std::string> calls;
};

}  // namespace Game
