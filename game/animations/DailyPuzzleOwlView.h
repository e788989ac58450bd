#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

// The daily popup's owl figure, which the progress orb flies into: its mesh object, the pattern that
// lights up with the progress, the transform it hangs from and the centre where a won card appears.
// A template the daily popup's view copies into its owl pool.
class DailyPuzzleOwlView final : public Platform::Engine::Cloneable<DailyPuzzleOwlView> {
public:
    void RemapReferences(const Platform::Engine::CloneMap& map) override {
        Cloneable::RemapReferences(map);
        map.Remap(meshObject);
        map.Remap(patternRenderer);
        map.Remap(OwlParentTransform);
        map.Remap(cardCentreTransform);
    }

    Platform::Engine::GameObject* meshObject = nullptr;
    Platform::Engine::Image* patternRenderer = nullptr;
    Platform::Engine::RectTransform* OwlParentTransform = nullptr;
    Platform::Engine::RectTransform* cardCentreTransform = nullptr;
};

}  // namespace Game
