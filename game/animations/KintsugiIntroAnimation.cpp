/*
 * Builds the tween timelines that fade, move, turn and scale the introduction's icon, texts and
 * doors. The full introduction builds its parts as separate sequences and inserts them at absolute
 * times into one parent, with text notices and two callbacks between them; the short version is a
 * single sequence that starts from the doors. Building has side effects: some elements are
 * cleared, moved or scaled at the call, before anything plays, so a sequence should be built only
 * when it is about to be used. The two steps run from callbacks start stand-alone tweens that
 * belong to no sequence, so they must be called at the moment they should begin.
 */
#include "game/animations/KintsugiIntroAnimation.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {
namespace KintsugiIntroSteps {

using Platform::Engine::Color;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Tween::Ease;
using PresentationTweens::GraphicAlpha;

constexpr Color PARTICLE_GOLD{1, 0.92156863f, 0.015686275f, 1};

void NotifyIntro(const BaseAnimationModel::Action& action) { Lanmere::Tandrel::Tools::SafeInvoke(action); }

void Insert(Platform::Tween::Sequence& sequence, float at, Platform::Engine::Graphic* graphic, float to, float seconds, Ease ease) {
    // A null graphic adds nothing, which lets callers pass optional model parts without a check.
    // The length of a sequence therefore must not depend on these inserts.
    if (graphic != nullptr) sequence.Insert(at, GraphicAlpha(graphic, to, seconds).SetEase(ease));
}

void InsertCall(Platform::Tween::Sequence& sequence, float at, const BaseAnimationModel::Action& action) {
    // The action is copied into the callback, so the notice does not need the model to be alive
    // when its time comes.
    sequence.InsertCallback(at, [action] { NotifyIntro(action); });
}

// The element's alpha set to 0 now and brought back to what it was.
Platform::Tween::Tweener BackFromClear(Platform::Engine::Graphic* graphic, float seconds) {
    // Read before the clear, because this value is what the fade ends on: a graphic resting at 0.8
    // returns to 0.8, not to 1. The graphic must have its resting alpha when the sequence is
    // built.
    const float alpha = graphic->GetColor().a;
    BaseAnimation::SetTMPAlpha(graphic, 0);
    return PresentationTweens::GraphicAlphaFromTo(graphic, 0, alpha, seconds).SetEase(Ease::Linear);
}

// How far a door slides: its travel, or its own width on a screen wider than the shoji was made for.
float DoorTravel(const RectTransform& door) { return std::max(KintsugiIntroAnimation::DOOR_TRAVEL, door.GetRect().width); }

Platform::Tween::Tweener UniformScale(Platform::Engine::Graphic* graphic, float to, float seconds) {
    return PresentationTweens::UniformScale(graphic->GetRectTransform(), to, seconds);
}

}  // namespace KintsugiIntroSteps
}  // namespace

using namespace KintsugiIntroSteps;

// Returns the whole introduction, or an empty sequence without the ending notice when the model is
// null. The longest part is the doors' 6.5 s from 17.75 s, which gives the 24.25 s of
// INTRODUCTION_SECONDS; changing either number means changing the constant too.
Platform::Tween::Sequence KintsugiIntroAnimation::AnimateKintsugiIntroductionSequence(std::shared_ptr<KintsugiIntroAnimationModel> model) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model == nullptr) return sequence;
    const KintsugiIntroAnimationModel& m = *model;
    // The parts are built now, so that their first values hold from the start.
    Platform::Tween::Sequence shatter = AnimateIconShatter(m);
    Platform::Tween::Sequence assemble = AnimateIconAssemble(m);
    Platform::Tween::Sequence glow = AnimateIconGlow(m);
    // Building this part clears the title graphics, and building the next one moves the shoji
    // aside, 17.75 s before either part plays.
    Platform::Tween::Sequence title = AnimateKintsugiTitleAnimation(m);
    Platform::Tween::Sequence doors = AnimateShojiDoorOpening(m);
    // The callbacks hold the model weakly, so the sequence does not keep it alive and a step whose
    // model is gone is skipped. They also capture this, so the animation object must outlive the
    // sequence.
    const std::weak_ptr<KintsugiIntroAnimationModel> held = model;
    sequence.InsertCallback(1, [this, held] {
        if (const auto again = held.lock()) SetIconInitialPiecePositions(*again);
    });
    InsertCall(sequence, 2.25f, m.fadeInText1Action);
    // The shatter lasts 3 s, so it ends at 6.75 s, exactly when the assembly starts moving and
    // turning the same pieces. Starting the assembly earlier would make two tweens drive one
    // piece.
    sequence.Insert(3.75f, shatter);
    sequence.Insert(6.75f, assemble);
    InsertCall(sequence, 9.75f, m.fadeOutText2Action);
    InsertCall(sequence, 11.25f, m.fadeInText3Action);
    sequence.Insert(13.25f, glow);
    // Copied out of the model so that both texts are still told to fade when the weak reference
    // has expired.
    const auto fadeOut3 = m.fadeOutText3Action;
    const auto fadeOut4 = m.fadeOutText4Action;
    // The icon fade has to run inside a callback: it starts its tweens directly, and calling it
    // with the other parts above would fade the icon at the start.
    sequence.InsertCallback(DOOR_OPENING_AT, [this, held, fadeOut3, fadeOut4] {
        if (const auto again = held.lock()) AnimateIconFade(*again);
        NotifyIntro(fadeOut3);
        NotifyIntro(fadeOut4);
    });
    sequence.Insert(DOOR_OPENING_AT, title);
    sequence.Insert(DOOR_OPENING_AT, doors);
    return sequence;
}

// Moves no piece: it only fades the whole icon in, with a stand-alone tween that starts at the
// call.
void KintsugiIntroAnimation::SetIconInitialPiecePositions(const KintsugiIntroAnimationModel& model) {
    if (model.iconCompletedImage != nullptr) GraphicAlpha(model.iconCompletedImage, 1, 0.75f).SetEase(Ease::InSine);
}

// Puts the pieces at their assembled places at once and fades them in from clear. Positions are
// matched by index, so a null piece still uses up its place, and a piece beyond the end of the
// positions stays where it is but still fades in.
void KintsugiIntroAnimation::InitiliazePiecePositions(const KintsugiIntroAnimationModel& model) {
    for (std::size_t k = 0; k < model.iconPieceRectTransforms.size(); ++k) {
        Image* piece = model.iconPieceRectTransforms[k];
        if (piece == nullptr) continue;
        if (k < model.assembledPositions.size()) piece->GetRectTransform()->SetAnchoredPosition(model.assembledPositions[k]);
        PresentationTweens::GraphicAlphaFromTo(piece, 0, 1, 0.5f);
    }
}

Platform::Tween::Sequence KintsugiIntroAnimation::AnimateIconShatter(const KintsugiIntroAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // Fixes the part's length at 3 s even when there are no pieces. The later inserts use absolute
    // times and fit within it.
    sequence.AppendInterval(3);
    for (std::size_t k = 0; k < model.iconPieceRectTransforms.size(); ++k) {
        Image* piece = model.iconPieceRectTransforms[k];
        if (piece == nullptr) continue;
        // The pieces show within 0.01 s while the whole icon takes 0.1 s to go, so there is no
        // moment with neither on screen. Both are in the loop, so without any piece the whole icon
        // stays visible.
        Insert(sequence, 0, piece, 1, 0.01f, Ease::OutQuad);
        Insert(sequence, 0, model.iconCompletedImage, 0, 0.1f, Ease::OutQuad);
        if (k < model.shatteredPiecePositions.size()) {
            sequence.Insert(0, PresentationTweens::AnchoredPosition(piece->GetRectTransform(), model.shatteredPiecePositions[k], 3).SetEase(Ease::OutSine));
        }
        if (k < model.shatteredPieceZRotations.size()) {
            sequence.Insert(0, PresentationTweens::LocalRotationZ(piece->GetRectTransform(), model.shatteredPieceZRotations[k], 3).SetEase(Ease::OutSine));
        }
    }
    InsertCall(sequence, 2, model.fadeOutText1Action);
    return sequence;
}

Platform::Tween::Sequence KintsugiIntroAnimation::AnimateIconAssemble(const KintsugiIntroAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(1);
    SoundManager* sound = model.soundManager;
    sequence.InsertCallback(0, [sound] {
        if (sound != nullptr) sound->PlayKintsugiAssemble();
    });
    for (std::size_t k = 0; k < model.iconPieceRectTransforms.size(); ++k) {
        Image* piece = model.iconPieceRectTransforms[k];
        if (piece == nullptr) continue;
        if (k < model.assembledPositions.size()) {
            sequence.Insert(0, PresentationTweens::AnchoredPosition(piece->GetRectTransform(), model.assembledPositions[k], 0.75f).SetEase(Ease::InQuart));
        }
        // Upright is the assembled turn for all pieces, so this needs no list and also applies to
        // a piece that has no assembled position.
        sequence.Insert(0, PresentationTweens::LocalRotationZ(piece->GetRectTransform(), 0, 0.75f).SetEase(Ease::InQuart));
    }
    InsertCall(sequence, 0.05f, model.fadeInText2Action);
    // The gold lines start 0.05 s after the pieces have met at 0.75 s and finish with the part at
    // 1 s.
    Insert(sequence, 0.8f, model.iconAssembleLines, 1, 0.2f, Ease::OutQuad);
    return sequence;
}

Platform::Tween::Sequence KintsugiIntroAnimation::AnimateIconGlow(const KintsugiIntroAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(2.85f);
    InsertCall(sequence, 0, model.fadeInText4Action);
    SoundManager* sound = model.soundManager;
    sequence.InsertCallback(1.85f, [sound] {
        if (sound != nullptr) sound->PlayEntryOrOverlay();
    });
    Insert(sequence, 1.85f, model.iconGlowImage, 1, 0.5f, Ease::OutQuad);
    // This tints the shared material itself, so anything else drawn with that material turns gold
    // as well.
    for (Platform::Engine::ParticleSystemRenderer* renderer : model.pieceParticles) {
        if (renderer == nullptr || renderer->SharedMaterial() == nullptr) continue;
        const auto material = renderer->SharedMaterial();
        sequence.Insert(1.85f, Platform::Tween::To<Color>([material] { return material->MainColor(); },
                                                          [material](const Color& colour) { material->SetMainColor(colour); }, PARTICLE_GOLD, 1)
                                   .SetEase(Ease::Linear));
    }
    if (model.iconAssembleLines != nullptr) {
        sequence.Insert(1.85f, PresentationTweens::GraphicColor(model.iconAssembleLines, {1, 1, 0, 1}, 0.5f).SetEase(Ease::OutQuad));
    }
    // Only the size changes here; the overlay keeps its alpha until the door opening fades it out.
    if (model.overlayGlowImage != nullptr) sequence.Insert(1.85f, UniformScale(model.overlayGlowImage, 5, 1).SetEase(Ease::OutQuad));
    return sequence;
}

// Starts its fades immediately. The copies are made at this point, so they begin from the colour
// the glow has reached, and the shared materials are not faded.
void KintsugiIntroAnimation::AnimateIconFade(const KintsugiIntroAnimationModel& model) {
    for (Platform::Engine::ParticleSystemRenderer* renderer : model.pieceParticles) {
        if (renderer == nullptr || renderer->SharedMaterial() == nullptr) continue;
        // Each renderer fades its own copy of the material.
        auto material = Platform::Engine::Material::Instance(*renderer->SharedMaterial());
        renderer->SetSharedMaterial(material);
        Platform::Tween::To<Color>([material] { return material->MainColor(); }, [material](const Color& colour) { material->SetMainColor(colour); },
                                   Color{0, 0, 0, 0}, 1)
            .SetEase(Ease::Linear);
    }
    // This list is separate from iconPieceRectTransforms, which the shatter and the assembly use;
    // a piece must be in both to be moved and then faded.
    for (Image* piece : model.iconPieceImages) {
        if (piece != nullptr) GraphicAlpha(piece, 0, 0.5f);
    }
    for (Image* image : {model.iconGlowImage, model.iconAssembleLines}) {
        if (image != nullptr) GraphicAlpha(image, 0, 0.5f);
    }
}

Platform::Tween::Sequence KintsugiIntroAnimation::AnimateKintsugiTitleAnimation(const KintsugiIntroAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(3.8f);
    // The start times are staggered: the last graphic is fully in at 1.55 + 0.5 = 2.05 s, and all
    // hold until the common fade at 3.3 s, which ends with the part at 3.8 s.
    const std::pair<Platform::Engine::Graphic*, float> parts[] = {
        {model.titleText, 0.75f}, {model.japaneseTextImage, 1.05f}, {model.sloganText, 1.55f}};
    for (const auto& [graphic, at] : parts) {
        if (graphic == nullptr) continue;
        sequence.Insert(at, BackFromClear(graphic, 0.5f));
        sequence.Insert(3.3f, GraphicAlpha(graphic, 0, 0.5f).SetEase(Ease::Linear));
    }
    return sequence;
}

Platform::Tween::Sequence KintsugiIntroAnimation::AnimateShojiDoorOpening(const KintsugiIntroAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(6.5f);
    if (RectTransform* shoji = model.shojiParentTransform) {
        // Off to the side until it slides back into place.
        const float x = shoji->AnchoredPosition().x;
        // An absolute anchored x, not an offset from the resting one: a shoji 1000 wide starts at
        // 850. The resting x has to be read before this overwrites it, since the slide returns
        // there.
        const float from = shoji->GetRect().width - SHOJI_SLIDE_OFFSET;
        shoji->SetAnchoredPosition({from, shoji->AnchoredPosition().y});
        sequence.Insert(3.75f, PresentationTweens::UniformScale(shoji, 1.3f, 0.75f).SetEase(Ease::InSine));
        // The slide ends at 5 s, just as the doors begin to part; the growth is already over at
        // 4.5 s.
        sequence.Insert(3.75f, PresentationTweens::AnchoredX(shoji, x, 1.25f).SetEase(Ease::OutSine));
    }
    Insert(sequence, 3.75f, model.topFlowerPattern, 0, 0.35f, Ease::OutQuad);
    InsertCall(sequence, 5, model.endingCallback);
    // The move is relative to where each door stands when its tween starts. A left door 200 wide
    // moves by -256, one 300 wide by -300; the right door mirrors this.
    for (auto [door, direction] : {std::pair{model.doorLeftTransform, -1.0f}, std::pair{model.doorRightTransform, 1.0f}}) {
        if (door == nullptr) continue;
        sequence.Insert(5, PresentationTweens::AnchoredX(door, direction * DoorTravel(*door), 1).SetRelative(true).SetEase(Ease::InOutSine));
    }
    Insert(sequence, 5, model.overlayGlowImage, 0, 1, Ease::OutQuad);
    if (model.entranceGlow != nullptr) {
        sequence.Insert(5, UniformScale(model.entranceGlow, 5, 1.25f).SetEase(Ease::Linear));
        Insert(sequence, 5, model.entranceGlow, 0, 1.25f, Ease::Linear);
    }
    Insert(sequence, 5, model.backgroundPatternOverlay, 0, 0.4f, Ease::OutQuad);
    Insert(sequence, 5.25f, model.doorGlow, 0, 1.25f, Ease::Linear);
    return sequence;
}

// Jumps to the state the slide would end in, with the shoji grown to 1.3 and centred and the
// flower pattern off, then plays the door moves 4.5 s earlier than the sliding version does. A
// null model gives an empty sequence that never sends the ending notice.
Platform::Tween::Sequence KintsugiIntroAnimation::AnimateShojiDoorOpeningNoSlide(std::shared_ptr<KintsugiIntroAnimationModel> model) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model == nullptr) return sequence;
    const KintsugiIntroAnimationModel& m = *model;
    if (m.doorGlowRadial != nullptr) m.doorGlowRadial->GetGameObject().SetActive(true);
    if (RectTransform* shoji = m.shojiParentTransform) {
        shoji->GetGameObject().SetLocalScale({1.3f, 1.3f, 1.3f});
        shoji->SetAnchoredPosition({0, 0});
    }
    if (m.topFlowerPattern != nullptr) m.topFlowerPattern->GetGameObject().SetActive(false);
    if (m.overlayGlowImage != nullptr) m.overlayGlowImage->GetGameObject().SetLocalScale({15, 15, 15});
    for (auto [door, direction] : {std::pair{m.doorLeftTransform, -1.0f}, std::pair{m.doorRightTransform, 1.0f}}) {
        if (door == nullptr) continue;
        sequence.Insert(0.5f, PresentationTweens::AnchoredX(door, direction * DoorTravel(*door), 1).SetRelative(true).SetEase(Ease::InOutSine));
    }
    Insert(sequence, 0.5f, m.doorGlowRadial, 0, 1, Ease::OutQuad);
    if (m.entranceGlow != nullptr) {
        sequence.Insert(0.5f, UniformScale(m.entranceGlow, 5, 1.25f).SetEase(Ease::Linear));
        Insert(sequence, 0.5f, m.entranceGlow, 0, 1.25f, Ease::Linear);
    }
    Insert(sequence, 0.5f, m.backgroundPatternOverlay, 0, 0.4f, Ease::OutQuad);
    Insert(sequence, 0.75f, m.doorGlow, 0, 1.25f, Ease::Linear);
    // The visible motion is over by 2 s (0.75 + 1.25), so this callback alone stretches the
    // sequence to 5 s. Unlike in the full introduction, the notice comes after the doors have
    // opened.
    InsertCall(sequence, 5, m.endingCallback);
    return sequence;
}

}  // namespace Game
