/*
 * Fades a group of images and texts together and brings each one back to the alpha it was designed
 * with. Initialize records those alphas, and FadeIn uses them as its targets, so it belongs before
 * any call that changes the alphas. The fades are returned as sequences for the caller to combine
 * or follow, while SetAlpha acts at once. Null entries in the lists are skipped throughout.
 */
#include "game/seasonal/ui/UIAlphaAdjuster.h"

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

void SetGraphicAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

template <class Element>
float Recorded(const std::map<const Element*, float>& alphas, const Element* element) {
    const auto found = alphas.find(element);
    // Alphas are not negative, so -1 can mark an element with no record and stay distinct from a
    // recorded alpha of 0.
    return found == alphas.end() ? -1.0f : found->second;
}

}  // namespace

void UIAlphaAdjuster::Initialize() {
    if (AnimationRecording::IsOn()) calls.push_back("initialize");
    for (const auto* image : imagesToAdjust) {
        // try_emplace keeps the first value, so calling Initialize again while the elements are
        // faded out does not replace the designed alpha with 0.
        if (image != nullptr) _defaultImageAlphas.try_emplace(image, image->GetColor().a);
    }
    for (const auto* text : textsToAdjust) {
        if (text != nullptr) _defaultTextAlphas.try_emplace(text, text->GetColor().a);
    }
}

Platform::Tween::Sequence UIAlphaAdjuster::FadeIn(float durationOverride, float delayOverride) {
    if (AnimationRecording::IsOn()) calls.push_back("fade in");
    // Only a negative override selects the configured duration; 0 is a valid override.
    const float seconds = durationOverride < 0 ? fadeInDuration : durationOverride;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(delayOverride);
    const auto fade = [&](Platform::Engine::Graphic* graphic, float recorded) {
        // Applied during the call, so the elements are already invisible before the returned
        // sequence plays.
        SetGraphicAlpha(graphic, 0);
        // Each fade is inserted at 0, so they all run side by side. An element recorded at 0.5
        // returns to 0.5, and one without a record goes to 1.
        sequence.Insert(0, PresentationTweens::GraphicAlpha(graphic, recorded < 0 ? 1.0f : recorded, seconds)
                               .SetEase(Platform::Tween::Ease::InSine));
    };
    for (auto* image : imagesToAdjust) {
        if (image != nullptr) fade(image, Recorded(_defaultImageAlphas, static_cast<const Platform::Engine::Image*>(image)));
    }
    for (auto* text : textsToAdjust) {
        if (text != nullptr) fade(text, Recorded(_defaultTextAlphas, static_cast<const Platform::Engine::Text*>(text)));
    }
    sequence.AppendInterval(fadeDelay);
    return sequence;
}

Platform::Tween::Sequence UIAlphaAdjuster::FadeOut(float durationOverride) {
    if (AnimationRecording::IsOn()) calls.push_back("fade out");
    const float seconds = durationOverride < 0 ? fadeOutDuration : durationOverride;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(fadeDelay);
    // Unlike FadeIn, this sets no starting alpha and leaves the recorded values alone, so a later
    // FadeIn still finds its targets.
    const auto fade = [&](Platform::Engine::Graphic* graphic) {
        sequence.Insert(0, PresentationTweens::GraphicAlpha(graphic, 0, seconds).SetEase(Platform::Tween::Ease::OutSine));
    };
    for (auto* image : imagesToAdjust) {
        if (image != nullptr) fade(image);
    }
    for (auto* text : textsToAdjust) {
        if (text != nullptr) fade(text);
    }
    return sequence;
}

// Gives every element the same alpha, whatever was recorded for it; the records stay unchanged.
void UIAlphaAdjuster::SetAlpha(float alpha) {
    if (AnimationRecording::IsOn()) calls.push_back("set alpha");
    for (auto* image : imagesToAdjust) {
        if (image != nullptr) SetGraphicAlpha(image, alpha);
    }
    for (auto* text : textsToAdjust) {
        if (text != nullptr) SetGraphicAlpha(text, alpha);
    }
}

float UIAlphaAdjuster::RecordedAlpha(const Platform::Engine::Image* image) const { return Recorded(_defaultImageAlphas, image); }

float UIAlphaAdjuster::RecordedAlpha(const Platform::Engine::Text* text) const { return Recorded(_defaultTextAlphas, text); }

void UIAlphaAdjuster::RemapReferences(const Platform::Engine::CloneMap& map) {
    // The entries are taken by reference so that the map can rewrite the pointers inside the
    // lists.
    for (auto*& image : imagesToAdjust) map.Remap(image);
    for (auto*& text : textsToAdjust) map.Remap(text);
    // A copy records its own elements at its own Initialize.
    _defaultImageAlphas.clear();
    _defaultTextAlphas.clear();
}

}  // namespace Game
