#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class Text;
}  // namespace Platform::Engine

namespace Game {

struct UpcomingChapterTextModel;

// The upcoming-chapter label of the menu's middle holder: a disabled model hides the label; an
// enabled one shows its text (empty for the arena) in its colour and fades the label in over 0.5 s.
// Scene view.
class UpcomingChapterTextView final : public Platform::Engine::Cloneable<UpcomingChapterTextView> {
public:
    static constexpr float REVEAL_DURATION = 0.5f;

    void InitializeView(const UpcomingChapterTextModel& model);
    void CloseView();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* chapterText = nullptr;
};

}  // namespace Game
