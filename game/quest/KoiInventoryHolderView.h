#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/popups/BaseView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
class Material;
class ParticleSystem;
class RectTransform;
class SkeletonGraphic;
}  // namespace Platform::Engine

namespace Game {

class BaseRoundedButtonController;
class ButtonBadgeView;
class RoundedButtonView;

// One holder's record: the koi it shows (its fish and skin), whether its badge shows, its "change"
// button's model and its place in the panel, and what a tap on "change" calls with that place.
struct KoiInventoryHolderModel {
    std::int32_t FishID = -1;
    std::string FishSkeletonName;
    bool IsBadgeActive = false;
    BaseTextButtonModel ChangeButtonModel;
    std::int32_t HolderIndex = 0;
    std::function<void(int)> OnChangeClicked;
};

// A koi card holder of the koi inventory: the koi's skeleton over its shadow on a card with a
// stroke, a background, a glow and a star, a "change" button and a badge ("!" on the left, kept in
// place and not mirrored). The inventory panel fades the holders in one after another
// (AnimateHolderInOut: each rises 10 units back into place, 0.05 s after the one before it), and a
// koi that was just put to use plays AnimateKoiUsed: its selected idle once, then its card idle
// looping, quickening and glowing while its material's "_FillPhase" pulses. An empty skin hides
// the koi and its shadow and keeps the card. Its template is built in code. Main thread only.
class KoiInventoryHolderView final : public Platform::Engine::Cloneable<KoiInventoryHolderView, BaseView> {
public:
    static constexpr Platform::Engine::Color BADGE_COLOR{0.776f, 0.0784f, 0.38f, 1};
    static constexpr const char* BADGE_TEXT = "!";
    static constexpr const char* FILL_PHASE = "_FillPhase";
    static constexpr const char* CARD_IDLE = "Card/Card_Idle";
    static constexpr const char* CARD_IDLE_SELECTED = "Card/Card_Idle_Selected";
    static constexpr float SLIDE_DISTANCE = 10;
    static constexpr float SLIDE_STAGGER = 0.05f;
    static constexpr float KOI_USED_MIX = 0.5f;

    static KoiInventoryHolderView& MakeTemplate();
    static const KoiInventoryHolderView& Template();
    // A card's koi for a template: the pond koi's skeleton idling "Card/Card_Idle" in the UI, centred
    // on `position` of `parent` (the koi selection's cards draw theirs the same way).
    static Platform::Engine::SkeletonGraphic& MakeCardKoi(Platform::Engine::GameObject& parent, const char* name,
                                                          Platform::Engine::Vector2 position);

    KoiInventoryHolderView() = default;
    KoiInventoryHolderView(const KoiInventoryHolderView& other);

    void Initialize(const KoiInventoryHolderModel& model);
    // A non-empty skin dresses the koi and its shadow; an empty one hides both.
    void ChangeCardKoiGraphic(const std::string& skin);
    Platform::Tween::Sequence AnimateHolderInOut(float duration, float targetAlpha, int index, std::function<void()> callback);
    void AnimateKoiUsed();
    void SetInitialValues(float alpha);
    void StopSequences();

    // The koi graphic's own material (made by the first AnimateKoiUsed; none before).
    const std::shared_ptr<Platform::Engine::Material>& KoiMaterial() const { return _koiMaterial; }
    std::int32_t FishId() const { return _fishId; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    ButtonBadgeView* badgeView = nullptr;
    RoundedButtonView* changeButton = nullptr;
    Platform::Engine::SkeletonGraphic* cardKoiGraphic = nullptr;
    Platform::Engine::SkeletonGraphic* cardKoiShadowGraphic = nullptr;
    Platform::Engine::Image* strokeImage = nullptr;
    Platform::Engine::Image* bgImage = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    Platform::Engine::Image* starImage = nullptr;
    Platform::Engine::RectTransform* selfRectTransform = nullptr;
    Platform::Engine::ParticleSystem* koiUsedParticles = nullptr;

protected:
    void OnDestroy() override;

private:
    void SetKoiAlpha(float alpha);

    std::int32_t _fishId = -1;
    std::shared_ptr<BaseRoundedButtonController> _changeButtonController;
    std::shared_ptr<Platform::Engine::Material> _koiMaterial;
    Platform::Tween::Sequence _koiUsedSequence;
    Platform::Tween::Sequence _holderSequence;
};

}  // namespace Game
