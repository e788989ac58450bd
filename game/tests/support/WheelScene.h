#pragma once

#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "game/core/levels/Level.h"
#include "game/core/scene/WheelTemplates.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/WheelView.h"
#include "game/core/words/GameWordController.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/Finger.h"
#include "game/shell/events/SwipeTutorialEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/WordFixture.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::Tests {

// The wheel context in a game scene on a 1080 x 1920 screen: a screen canvas scaled to a 375-unit
// width holds the wheel context made from its template (the wheel installer's services), under a
// scene with the game-scene events and the normal word controller; the project adds the colour
// provider, the tutorial flags and the language to the word fixture's services. BeginWheel(letters, words) sends the level's
// NewGameEvent and LevelBeginEvent and waits until the letters can be picked; Press, MoveTo and
// Release move one finger in small steps through the input and the event system, in screen
// pixels. The tutorial flag is on unless a test clears it, so the letters lie in the order of the
// first across word.
class WheelScene : public WordFixture<GameWordController> {
protected:
    WheelScene() { Platform::Engine::Screen::SetResolution(1080, 1920); }
    // The fixture destroys the scene contexts it made, not their child contexts.
    ~WheelScene() override { DestroyWheel(); }

    // A fresh application (GameFixture::Restart) without the wheel scene.
    void RestartWheel() {
        DestroyWheel();
        Restart();
    }
    void DestroyWheel() {
        if (wheelContext_ != nullptr) wheelContext_->Destroy();
        wheelContext_ = nullptr;
        view_ = nullptr;
    }

    void InstallProject(Context& context) override {
        WordFixture<GameWordController>::InstallProject(context);
        RegisterColors(context);
        context.Register<TutorialInfo>().FromNew().NonLazy();
        context.Register<LanguageService>().FromNew();
        context.Register<AnalyticsEventDispatcher>().FromNew();   // what the tutorial level's swipe tutorial reports to
    }

    // The scene with the wheel context, before any level.
    Context& MakeWheelScene() {
        using namespace Platform::Engine;
        if (EventSystem::Current() == nullptr) GameObject::Create("EventSystem").AddComponent<EventSystem>();
        const Context* prefab = &WheelTemplates::MakeWheelContextTemplate();
        Context& scene = MakeScene([prefab](Context& c) {
            EventRegistration::Register(c, EventScope::Game);
            // What the tutorial level's swipe tutorial follows besides.
            if (SceneController::IsTutorialLevelScene()) c.RegisterEvent<SwipeTutorialEvent>();
            InstallTextToasts(c);
            c.Register<GameWordController>().FromNew().ToSelf().To<BaseWordController>().NonLazy();
            // The canvas lives in the scene, so the wheel context goes with it.
            GameObject& canvas = GameObject::Create("Canvas");
            canvas.SetParent(&c.GetGameObject());
            canvas.AddComponent<RectTransform>();
            canvas.AddComponent<Canvas>();
            canvas.AddComponent<GraphicRaycaster>();
            auto& scaler = canvas.AddComponent<CanvasScaler>();
            scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution({375, 667});
            scaler.SetMatchWidthOrHeight(0);
            scaler.Handle();
            c.RegisterContext().FromPrefab(*prefab).WithParent(&canvas);
        });
        wheelContext_ = scene.ChildContexts().at(0);
        view_ = wheelContext_->Resolve<WheelView>();
        view_->SetTutorialLevel(true);
        return scene;
    }

    void BeginWheel(std::string letters, std::vector<std::string> words) {
        level_.L = std::move(letters);
        level_.Words.clear();
        for (auto& text : words) level_.Words.push_back(MakeWord(text));
        BeginWheel();
    }
    // Begins the level held in level_.
    void BeginWheel() {
        if (wheelContext_ == nullptr) MakeWheelScene();
        level_.Initialize();
        Current().SendEvent(NewGameEvent{{}, &level_, nullptr}, nullptr);
        Current().SendEvent(LevelBeginEvent{}, nullptr);
        StepFrames(150);  // past the tutorial level's wheel-appear delay and background fade-in
        ASSERT_TRUE(view_->letterClickEnabled);
    }

    template <class T>
    T& Wheel() {
        return *wheelContext_->Resolve<T>();
    }
    // The wheel context's service, or null when it is not registered.
    template <class T>
    T* WheelService() {
        return wheelContext_->Resolve<T>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
    }

    Platform::Engine::Vector2 LetterAt(int slot) const {
        return view_->GetLetters()[slot]->selfRectTransform->WorldPosition();
    }
    Platform::Engine::Vector2 Centre() const { return view_->wheel->WorldPosition(); }

    void Press(Platform::Engine::Vector2 at) { finger_.Press(at); }
    void MoveTo(Platform::Engine::Vector2 to, int steps = 6) { finger_.MoveTo(to, steps); }
    void Release() { finger_.Release(); }
    // Presses on the first slot, drags over the others in turn and releases.
    void Swipe(const std::vector<int>& slots) {
        std::vector<Platform::Engine::Vector2> points;
        for (int slot : slots) points.push_back(LetterAt(slot));
        finger_.Swipe(points);
    }

    Level level_;
    Context* wheelContext_ = nullptr;
    WheelView* view_ = nullptr;
    Finger finger_{[this] { Step(); }};
};

}  // namespace Game::Tests
