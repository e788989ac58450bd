#pragma once

#include <functional>
#include <memory>

#include "game/ui/popups/BasePopupView.h"

namespace Game {

class SoundManager;
struct CompoundTrack;

// What the vase-repair introduction's controller hands its view: which introduction plays (the long
// first one or the week's door opening), the hook the sequence calls just before it ends, its end,
// a call on every frame of the long sequence, and the sounds.
struct KintsugiIntroPopupModel {
    bool IsFirstEver = false;
    std::function<void()> OnBeforeIntroEnded;
    std::function<void()> OnIntroEnded;
    std::function<void()> OnUpdate;
    ::Game::SoundManager* SoundManager = nullptr;
};

// The vase-repair introduction's view as its controller sees it.
class IKintsugiIntroPopupView : public BasePopupView {
public:
    virtual void InitializeView(const KintsugiIntroPopupModel& model) = 0;
    virtual std::shared_ptr<CompoundTrack> AmbientTrack() const = 0;

protected:
    IKintsugiIntroPopupView() = default;
    IKintsugiIntroPopupView(const IKintsugiIntroPopupView& other) = default;
};

}  // namespace Game
