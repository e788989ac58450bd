#pragma once

#include "game/ui/toasts/BaseToastMessageView.h"
#include "platform/engine/Component.h"

namespace Game {

struct TextToastMessageModel;

// The text toast: one line on a dark pill that slides down from the top edge with the emphasised
// appear ease, stays 1.5 s and slides back up, taking no touches on its way up. Its template, built in code, is a 350 x 56 pill
// anchored at the top of the screen with a 17-point centred text.
class TextToastMessageView final : public Platform::Engine::Cloneable<TextToastMessageView, BaseToastMessageView> {
public:
    static TextToastMessageView& MakeTemplate();
    static const TextToastMessageView& Template();

    void Initialize(const TextToastMessageModel& model);
    void Animate() override;
};

}  // namespace Game
