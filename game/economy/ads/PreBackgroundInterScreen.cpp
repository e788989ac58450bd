/*
 * Counts real seconds from Initialize and then calls the completion listener once. The listener
 * doubles as the running flag: Initialize sets it, Dismiss or completion empties it, and Update
 * does nothing while it is empty.
 */
#include "game/economy/ads/PreBackgroundInterScreen.h"

#include <utility>

#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

void PreBackgroundInterScreen::Register() {
    if (Platform::Engine::TemplateCatalog::Contains(NAME)) return;
    Platform::Engine::TemplateCatalog::Register(NAME, []() -> GameObject& {
        GameObject& root = GameObject::CreateTemplate("PreBackgroundInterScreen");
        TemplateLayout::Stretch(root.AddComponent<RectTransform>());
        auto& dim = root.AddComponent<Platform::Engine::Image>();
        dim.SetColor({0, 0, 0, 0.8f});   // over the game, and it takes the touches meanwhile
        Platform::Engine::Text& text = TemplateLayout::CentredText(root, "Text", {0, 0}, {320, 40}, 20);
        text.SetColor({1, 1, 1, 1});
        auto& screen = root.AddComponent<PreBackgroundInterScreen>();
        // Points at the template's own text; RemapReferences turns it to the copy's text when the
        // template is cloned, so that a screen does not write into the template.
        screen.text = &text;
        return root;
    });
}

void PreBackgroundInterScreen::Initialize(Platform::Listener<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _shownSeconds = 0;
    if (Platform::Engine::Text* shown = text) {
        shown->SetText(Lanmere::Corvane::Tools::Localization::GetText(TEXT_KEY));
    }
}

void PreBackgroundInterScreen::Dismiss() { _onComplete = {}; }

void PreBackgroundInterScreen::Update() {
    if (_onComplete.IsEmpty()) return;
    _shownSeconds += Platform::Engine::Application::Current().UnscaledDeltaTime();
    // Time is added frame by frame, so the screen can stay slightly longer than SHOW_SECONDS: with
    // frames of 0.4 s the sums are 0.4, 0.8 and 1.2, and it completes on the third.
    if (_shownSeconds < SHOW_SECONDS) return;
    // Taken first: the action destroys this screen.
    const Platform::Listener<void()> complete = std::exchange(_onComplete, {});
    complete();
}

void PreBackgroundInterScreen::RemapReferences(const Platform::Engine::CloneMap& map) { map.Remap(text); }

}  // namespace Game
