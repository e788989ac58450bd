#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class UIAlphaAdjuster;

// One statistic card of the profile popup: a count over its description, on a back and a front
// background between two patterns, with an icon and a glow. InitCard writes the two texts and has
// the card's alpha adjuster (the one on the card's own object when none is set) record the alphas
// the card's fades return to. The parts are set by the popup's template. Main thread only.
class ProfileDataCard final : public Platform::Engine::Cloneable<ProfileDataCard> {
public:
    // A 150 x 96 card template with its parts and an alpha adjuster over its images and texts.
    static ProfileDataCard& MakeTemplate();

    ProfileDataCard() = default;
    // A copy keeps the parts, not a running fade.
    ProfileDataCard(const ProfileDataCard& other);

    void InitCard(const std::string& count, const std::string& description);

    UIAlphaAdjuster* AlphaAdjuster() const { return _alphaAdjuster; }
    Platform::Engine::RectTransform* ProfileCardRt() const { return profileCardRt; }
    Platform::Engine::Image* ProfileCardGlowImage() const { return glowImage; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* countText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Image* backBackgroundImage = nullptr;
    Platform::Engine::Image* frontBackgroundImage = nullptr;
    Platform::Engine::Image* leftPatternImage = nullptr;
    Platform::Engine::Image* rightPatternImage = nullptr;
    Platform::Engine::Image* iconImage = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    Platform::Engine::RectTransform* profileCardRt = nullptr;
    UIAlphaAdjuster* _alphaAdjuster = nullptr;

protected:
    void OnDestroy() override;

private:
    Platform::Tween::Sequence _fadeInSequence;
};

}  // namespace Game
