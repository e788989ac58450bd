/*
 * Times the building, initializing and first drawing of a menu full of buttons. Base makes the
 * parts common to the hand-wired views, and Pill, Round and Feature add the images, texts and
 * badge each kind needs before passing it a model; PlayPill leaves that wiring to the view's own
 * Build. BuildMenu places twenty such buttons on a new canvas. The benchmark draws that canvas
 * once per turn, then destroys it with the clock paused, while the shapes, font and display are
 * shared by all turns.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "framework/ui/Button.h"
#include "game/core/levels/LevelDifficultyBadgeModel.h"
#include "game/minigame/MiniGameButtonModel.h"
#include "game/minigame/MiniGameButtonView.h"
#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/CircleButtonView.h"
#include "game/ui/buttons/DailyGiftButtonView.h"
#include "game/ui/buttons/DailyLevelButtonModel.h"
#include "game/ui/buttons/DailyLevelButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/PlayButtonBadgeColorModel.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/buttons/RewardedButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Text;

// The shapes every button of the menu is drawn with, made once as a screen's template would.
struct Shapes {
    // The radius of 28 is half the height of 56, which makes the two ends full half circles.
    std::shared_ptr<Sprite> pill = Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(128, 56, 28));
    // One picture serves every round part, from the 24-unit badge to the 72-unit feature button.
    std::shared_ptr<Sprite> circle = Sprite::Create(Platform::Engine::Texture2D::Circle(128));
};

// Makes a named object under the parent with a rectangle of the given size. It returns the
// rectangle, and callers reach the object through GetGameObject to add an image or a text. No
// position is set, so the child stays at the default one.
RectTransform& Child(GameObject& parent, const char* name, Platform::Engine::Vector2 size) {
    GameObject& child = GameObject::Create(name);
    auto& rect = child.AddComponent<RectTransform>();
    rect.SetParent(&parent);
    rect.SetSizeDelta(size);
    return rect;
}

// Adds an Image to an existing object. The sprite is shared, not copied, so many buttons can use
// one shape.
Image& ImageOn(GameObject& object, const std::shared_ptr<Sprite>& sprite, Platform::Engine::Color color) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
}

// Makes the object, rectangle, canvas group and button that Pill, Round and Feature build on, and
// stores them in the view's public fields. The view is not ready yet: the caller must fill the
// remaining fields before InitializeButton.
template <class TView>
TView& Base(GameObject& canvas, const char* name, Platform::Engine::Vector2 position, Platform::Engine::Vector2 size) {
    GameObject& object = GameObject::Create(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetParent(&canvas);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    auto& view = object.AddComponent<TView>();
    // Both fields point at the same rectangle, so resizing the background resizes the whole
    // button.
    view.selfRectTransform = &rect;
    view.backGroundRectTransform = &rect;
    view.selfCanvasGroup = &object.AddComponent<Platform::Engine::CanvasGroup>();
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    return view;
}

// Works for views with backgroundImage, backgroundColorImage and buttonText. The white shape sits
// on the button's own object, while the tinted fill and the label are children of it.
template <class TView>
TView& Pill(GameObject& canvas, const Shapes& shapes, Platform::Engine::Vector2 position, const std::string& label) {
    auto& view = Base<TView>(canvas, "Pill", position, {180, 56});
    view.backgroundImage = &ImageOn(view.GetGameObject(), shapes.pill, {1, 1, 1, 1});
    view.backgroundColorImage = &ImageOn(Child(view.GetGameObject(), "Fill", {180, 56}).GetGameObject(), shapes.pill,
                                         {0.2f, 0.6f, 0.3f, 1});
    // The word template is needed because the object's type depends on TView; without it the <
    // would be read as less-than.
    view.buttonText = &Child(view.GetGameObject(), "Label", {160, 40}).GetGameObject().template AddComponent<Text>();
    Game::BaseTextButtonModel model;
    model.Text = label;
    model.ColorData = {{0.2f, 0.6f, 0.3f, 1}, {1, 1, 1, 1}};
    // Comes after the wiring above, since the model's text is meant for the buttonText field set
    // there.
    view.InitializeButton(model);
    view.SetColors(model.ColorData);
    return view;
}

// The play pill as its own builder makes it, with its hard-level badge.
Game::PlayButtonView& PlayPill(GameObject& canvas, Platform::Engine::Vector2 position, const std::string& label) {
    GameObject& object = GameObject::Create("PlayPill");
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetParent(&canvas);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({180, 56});
    // Build receives the function for making objects and wires the view's parts itself, so only
    // the root rectangle is prepared here.
    auto& view = Game::PlayButtonView::Build(object, &GameObject::Create);
    Game::BaseTextButtonModel model;
    model.Text = label;
    model.ColorData = {{0.2f, 0.6f, 0.3f, 1}, {1, 1, 1, 1}};
    view.InitializeButton(model);
    view.SetColors(model.ColorData);
    // Switching the badge on puts its shape and text into the measured work too; the other pills
    // have none.
    view.SetHardLevelBadgeStatus({true, "HARD"}, {{0.6f, 0.1f, 0.6f, 1}, {1, 1, 1, 1}});
    return view;
}

// Works for views with an icon in place of a label. The icon uses the circle shape as well, so no
// icon picture has to be loaded.
template <class TView>
TView& Round(GameObject& canvas, const Shapes& shapes, Platform::Engine::Vector2 position) {
    auto& view = Base<TView>(canvas, "Round", position, {56, 56});
    view.backgroundImage = &ImageOn(view.GetGameObject(), shapes.circle, {1, 1, 1, 1});
    view.backgroundColorImage =
        &ImageOn(Child(view.GetGameObject(), "Fill", {56, 56}).GetGameObject(), shapes.circle, {0.2f, 0.3f, 0.9f, 1});
    // Kept as a rectangle because the view needs both it and the image placed on it.
    auto& icon = Child(view.GetGameObject(), "Icon", {24, 24});
    view.iconImage = &ImageOn(icon.GetGameObject(), shapes.circle, {1, 1, 1, 1});
    view.iconImageRectTransform = &icon;
    Game::BaseIconButtonModel model;
    model.ButtonColorData = {{0.2f, 0.3f, 0.9f, 1}, {1, 1, 1, 1}};
    view.InitializeButton(model);
    view.SetColors(model.ButtonColorData);
    return view;
}

// Works for views with a back and a front picture and a badge. The model comes in by reference to
// its base, so a derived model built by the caller reaches InitializeButton whole; passing it by
// value would slice off fields such as CurrentStones.
template <class TView>
TView& Feature(GameObject& canvas, const Shapes& shapes, Platform::Engine::Vector2 position,
               const Game::BaseBadgeButtonModel& model) {
    auto& view = Base<TView>(canvas, "Feature", position, {72, 72});
    view.backgroundImage = &ImageOn(view.GetGameObject(), shapes.circle, {1, 1, 1, 1});
    view.backIconImage = &ImageOn(Child(view.GetGameObject(), "Back", {72, 72}).GetGameObject(), shapes.circle, {1, 1, 1, 1});
    // ImageOn returns only the image, so the rectangle is looked up again on the image's object.
    view.backImageRT = view.backIconImage->GetGameObject().template GetComponent<RectTransform>();
    view.frontIconImage =
        &ImageOn(Child(view.GetGameObject(), "Front", {40, 40}).GetGameObject(), shapes.circle, {1, 1, 1, 1});
    view.frontImageRT = view.frontIconImage->GetGameObject().template GetComponent<RectTransform>();
    // The badge is a view of its own on a child object, with a disc and a text. It has to be
    // complete and stored in badgeView before InitializeButton, because the model carries the
    // badge's data.
    auto& badgeRect = Child(view.GetGameObject(), "Badge", {24, 24});
    auto& badge = badgeRect.GetGameObject().template AddComponent<Game::ButtonBadgeView>();
    badge.badgeRectTransform = &badgeRect;
    badge.bgImage = &ImageOn(badgeRect.GetGameObject(), shapes.circle, {0.9f, 0.1f, 0.1f, 1});
    badge.text = &Child(badgeRect.GetGameObject(), "Count", {24, 24}).GetGameObject().template AddComponent<Text>();
    view.badgeView = &badge;
    view.InitializeButton(model);
    view.SetColors(model.ButtonColorData);
    return view;
}

// A menu's worth of buttons: eight pills (play pills with their badge, rewarded, text, plain) with
// labels, eight round icon buttons and four feature buttons with badges (a daily gift, the
// mini-game button and two daily rings), built, initialised
// (each pill sized to its label) and laid out on a 390 x 844 canvas.
GameObject& BuildMenu(const Shapes& shapes) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Platform::Engine::Canvas>();
    const char* labels[] = {"PLAY LEVEL 128", "WATCH TO DOUBLE", "Settings", "Redeem a code"};
    for (int i = 0; i < 8; ++i) {
        // Two columns and four rows, the row coming from whole-number division. For i = 5 the
        // column is the right one, x = 90, and the row is 5 / 2 = 2, so y = 300 - 140 = 160.
        const Platform::Engine::Vector2 at{i % 2 == 0 ? -90.0f : 90.0f, 300.0f - 70.0f * static_cast<float>(i / 2)};
        // The label index and the choice of kind below both use i % 4, so each kind keeps one
        // label, and play pills read "PLAY LEVEL 128".
        const std::string label = labels[i % 4];
        if (i % 4 == 0) PlayPill(canvas, at, label);
        else if (i % 4 == 1) Pill<Game::RewardedButtonView>(canvas, shapes, at, label);
        else if (i % 4 == 2) Pill<Game::TextButtonView>(canvas, shapes, at, label);
        else Pill<Game::RoundedButtonView>(canvas, shapes, at, label);
    }
    for (int i = 0; i < 8; ++i) {
        // Centres run from -160 to -160 + 45 * 7 = 155. With half a button, 28, added, the row
        // ends at 183, inside the 195 units on each side of the middle.
        const Platform::Engine::Vector2 at{-160.0f + 45.0f * static_cast<float>(i), -60.0f};
        if (i % 2 == 0) Round<Game::CircleButtonView>(canvas, shapes, at);
        else Round<Game::IconButtonView>(canvas, shapes, at);
    }
    for (int i = 0; i < 4; ++i) {
        const Platform::Engine::Vector2 at{-135.0f + 90.0f * static_cast<float>(i), -200.0f};
        // Tested before the even case because 2 is even too and would otherwise become a second
        // gift button. The order is gift, daily, mini-game, daily.
        if (i == 2) {
            Game::MiniGameButtonModel model;
            model.IsBadgeActive = true;
            model.BadgeViewData = {{0.9f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, "!", false};
            model.CurrentStones = 12;
            Feature<Game::MiniGameButtonView>(canvas, shapes, at, model);
        } else if (i % 2 == 0) {
            Game::DailyGiftButtonModel model;
            model.IsBadgeActive = true;
            // Only i = 0 gets this far, so the badge reads "1".
            model.BadgeViewData = {{0.9f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, std::to_string(i + 1), false};
            Feature<Game::DailyGiftButtonView>(canvas, shapes, at, model);
        } else {
            Game::DailyLevelButtonModel model;
            model.IsBadgeActive = true;
            model.BadgeViewData = {{0.9f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, "!", false};
            auto& daily = Feature<Game::DailyLevelButtonView>(canvas, shapes, at, model);
            // The back disc doubles as the progress ring, so no further image is made. It is
            // switched to a radial fill before AnimateProgress is called on it.
            daily.ProgressImage = daily.backIconImage;
            daily.ProgressImage->SetType(Platform::Engine::ImageType::Filled);
            daily.ProgressImage->SetFillMethod(Platform::Engine::FillMethod::Radial360);
            daily.AnimateProgress(3, 3, 7, 0, {});
        }
    }
    return canvas;
}

void BM_MenuButtonsBuiltLaidOutAndDrawn(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    // No bindings are needed, as the views are wired by hand; the bench supplies the running
    // application that is stepped below.
    GameBench bench([](Context&) {}, [](Context&) {});
    Platform::Engine::Screen::SetResolution(390, 844);
    // Held as a screen with texts holds it: fonts are cached only while someone holds them.
    const std::shared_ptr<Platform::Engine::Font> font = Platform::Engine::Font::Default();
    const Shapes shapes;
    Platform::Display::OffscreenDisplay display(390, 844);
    for (auto _ : state) {
        // The timed part covers construction as well as drawing, since each turn starts from an
        // empty scene.
        GameObject& canvas = BuildMenu(shapes);
        display.Draw();
        state.PauseTiming();
        GameObject::Destroy(canvas);
        // A frame is stepped after Destroy, with the clock still paused, so that removal left to
        // the frame is finished before the next menu is built.
        bench.App().Step(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
}
BENCHMARK(BM_MenuButtonsBuiltLaidOutAndDrawn)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(500, 3));

}  // namespace

BENCHMARK_MAIN();
