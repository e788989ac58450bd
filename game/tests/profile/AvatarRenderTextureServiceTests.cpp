/*
 * Tests the rig that renders animated avatars into a texture through one camera, and the row of
 * avatar tiles that shows the result. Rig builds the rig on first use and keeps it for the test;
 * playing an index switches the camera on and points it at the avatar texture, while the
 * background animation points the same camera at a texture of its own. The row tests add a scene
 * with the profile services, hand the rig to the row through its view model, and follow taps from
 * a tile to the recorded picks and the active avatar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/menu/ProfileColorConfig.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/profile/screens/ProfileAvatarSelectionSubView.h"
#include "game/profile/ProfileService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/RawImagedIconButtonView.h"
#include "framework/ui/Button.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;

// Other fixtures derive from this one, so the rig is built on demand and not in the constructor; a
// test that doesn't ask for it has none.
class AvatarRenderTextureServiceTest : public Tests::GameFixture {
protected:
    // The rig as the project template holds it, copied live.
    AvatarRenderTextureService& Rig() {
        if (rig_ == nullptr) {
            // The template itself is not used: a live copy is made from it, and Initialize is
            // called on that copy before anyone sees it.
            auto& made = AvatarRenderTextureService::BuildRig(GameObject::CreateTemplate("AvatarRig"));
            rig_ = &GameObject::Instantiate(made);
            rig_->Initialize();
        }
        return *rig_;
    }
    // Goes through Rig(), so asking for the camera state builds the rig if it isn't there yet.
    bool CameraOn() { return Rig().cam->Enabled(); }
    // Counts pixels with alpha above zero, so half-transparent edges are included.
    static int Opaque(const Platform::Engine::Texture2D& texture) {
        int count = 0;
        for (const auto& pixel : texture.Pixels()) count += pixel.a > 0 ? 1 : 0;
        return count;
    }

    AvatarRenderTextureService* rig_ = nullptr;
};

TEST_F(AvatarRenderTextureServiceTest, TheCameraStartsOffAndAnIndexOutsideTheAnimationsChangesNothing) {
    AvatarRenderTextureService& rig = Rig();
    EXPECT_FALSE(CameraOn());
    ASSERT_EQ(rig.renderTextureAnimations.size(), 9u);
    rig.PlayRenderTextureAnimation(4);
    ASSERT_TRUE(CameraOn());
    // Nine animations make 0 to 8 the valid indices; -1 and 9 are the nearest values outside. They
    // are tried twice, once while an avatar plays and once after stopping, since a bad index must
    // neither end a running animation nor start the camera.
    for (int index : {-1, 9}) {
        rig.PlayRenderTextureAnimation(index);
        EXPECT_TRUE(CameraOn()) << index;
        EXPECT_EQ(rig.ActiveAvatarIndex(), 4) << index;
    }
    rig.StopAllAnimations();
    EXPECT_FALSE(CameraOn());
    for (int index : {-1, 9}) {
        rig.PlayRenderTextureAnimation(index);
        EXPECT_FALSE(CameraOn()) << index;
        EXPECT_EQ(rig.ActiveAvatarIndex(), -1) << index;
    }
}

TEST_F(AvatarRenderTextureServiceTest, WhicheverTextureWasAskedLastIsTheCamerasTarget) {
    AvatarRenderTextureService& rig = Rig();
    rig.PlayRenderTextureAnimation(2);
    EXPECT_EQ(rig.cam->TargetTexture(), rig.AvatarRenderTexture());
    // Takes over the camera without stopping avatar 2, whose index stays active while its texture
    // is no longer the target.
    rig.InstantiateandPlayMatchaDashBgRenderTextureAnimation();
    EXPECT_TRUE(rig.IsMatchaDashBgPlaying());
    EXPECT_EQ(rig.cam->TargetTexture(), rig.MatchaDashBgRenderTexture());
    EXPECT_TRUE(CameraOn());
    EXPECT_EQ(rig.ActiveAvatarIndex(), 2) << "the avatars are left as they are";
    EXPECT_EQ(rig.renderTextureParent->ChildCount(), 1u);
    rig.UnloadMatchaDashBgRenderTextureAnimation();
    EXPECT_FALSE(rig.IsMatchaDashBgPlaying());
    // Unloading turns the camera off even though an avatar index is still set. The avatar texture
    // becomes the target again with the next PlayRenderTextureAnimation.
    EXPECT_FALSE(CameraOn());
    // Destruction takes effect with the frame, so the child count is read after a step.
    Step();
    EXPECT_EQ(rig.renderTextureParent->ChildCount(), 0u) << "the instance is destroyed";
    rig.PlayRenderTextureAnimation(5);
    EXPECT_EQ(rig.cam->TargetTexture(), rig.AvatarRenderTexture());
}

TEST_F(AvatarRenderTextureServiceTest, ThePlayingAvatarIsDrawnIntoItsTextureAndMoves) {
    AvatarRenderTextureService& rig = Rig();
    rig.PlayRenderTextureAnimation(0);
    // The display is 64 by 64, but the checks read the rig's own texture, which is larger.
    Platform::Display::OffscreenDisplay display(64, 64);
    Step();
    auto* skeleton = rig.renderTextureAnimations[0]->GetComponent<Platform::Engine::SkeletonAnimation>();
    ASSERT_NE(skeleton->Data(), nullptr);
    EXPECT_GT(rig.renderTextureAnimations[0]->ChildCount(), 5u);
    display.Draw({0, 0, 0, 1});
    // Held as a copy, because the second draw goes into the same texture and both states are
    // needed for the comparison.
    const std::vector<Platform::Engine::Color32> first = rig.AvatarRenderTexture()->Pixels();
    // A tenth of 256 * 256 is 6553 pixels in whole numbers.
    EXPECT_GT(Opaque(*rig.AvatarRenderTexture()), 256 * 256 / 10) << "the owl covers a good part of the texture";
    Step(0.5);
    display.Draw({0, 0, 0, 1});
    int changed = 0;
    const auto& second = rig.AvatarRenderTexture()->Pixels();
    // Alpha and red are enough to detect movement; a pixel counts once even if both differ.
    for (std::size_t i = 0; i < first.size(); ++i) changed += first[i].a != second[i].a || first[i].r != second[i].r ? 1 : 0;
    EXPECT_GT(changed, 200) << "half a second later the loop has moved on";
}

class AvatarRowTest : public AvatarRenderTextureServiceTest {
protected:
    void SetUp() override {
        auto config = std::make_shared<ProfileColorConfig>(ProfileColorConfig::Load(Platform::Engine::Application::Current().Content()));
        // The lambda holds the configuration by shared pointer, so it stays alive for the
        // registration. Events are registered ahead of the services.
        MakeScene([config](Context& context) {
            EventRegistration::Register(context, EventScope::App);
            context.Register<ProfileService>().FromNew().NonLazy();
            context.Register<ProfileColorConfigProvider>().FromNew().WithArguments(std::shared_ptr<const ProfileColorConfig>(config)).NonLazy();
        }, "Menu");
        auto& made = ProfileAvatarSelectionSubView::MakeTemplate(GameObject::CreateTemplate("Row"), {0, 0});
        row_ = &GameObject::Instantiate(made);
    }
    // Picks are recorded through a listener on this fixture. Creating the model also builds the
    // rig if needed, so the row has it from InitializeView onwards.
    ProfileAvatarSelectionSubViewModel Model(int selected) {
        ProfileAvatarSelectionSubViewModel model;
        model.OnAvatarSelected = Lanmere::Tandrel::Listener<void(int)>::FromCallable([this](int index) { picks_.push_back(index); });
        model.ProfileColorConfigProvider = &Resolve<ProfileColorConfigProvider>();
        model.AvatarRenderTextureService = &Rig();
        model.SelectedAvatarIndex = selected;
        return model;
    }
    // Clicks the button directly, without a pointer position. The index must be a valid tile,
    // since nothing checks it here.
    void Tap(int index) { row_->AvatarSelectionButtons()[static_cast<std::size_t>(index)]->Button()->OnPointerClick(Platform::Engine::PointerEventData{}); }
    float TickScale(int index) { return row_->AvatarSelectionButtons()[static_cast<std::size_t>(index)]->SelectionTickRt()->LocalScale().x; }

    ProfileAvatarSelectionSubView* row_ = nullptr;
    std::vector<int> picks_;
};

TEST_F(AvatarRowTest, BuildingTheRowPicksItsAvatarOnceAndTheSelectedTileIgnoresTaps) {
    // Initialising with avatar 3 reports that choice through the same callback as a tap, so picks_
    // already has one entry before the first touch.
    row_->InitializeView(Model(3));
    EXPECT_EQ(picks_, (std::vector<int>{3})) << "once, before any touch";
    EXPECT_EQ(Rig().ActiveAvatarIndex(), 3);
    auto* selected = row_->AvatarSelectionButtons()[3];
    EXPECT_TRUE(selected->renderImage->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(selected->renderImage->Texture(), Rig().AvatarRenderTexture());
    EXPECT_FALSE(row_->AvatarSelectionButtons()[0]->renderImage->GetGameObject().ActiveInHierarchy());
    // Lets the tick's opening animation run out. Otherwise a scale other than 1 after the next tap
    // could be left over from it.
    Step(1);

    Tap(3);
    Step(0.1);
    EXPECT_EQ(picks_.size(), 1u) << "no second call for the selected avatar";
    EXPECT_FLOAT_EQ(TickScale(3), 1) << "nor a replayed tick";

    Tap(5);
    // Short enough to catch the tick in mid-punch; the full second at the end brings it back to
    // exactly its normal size.
    Step(0.1);
    EXPECT_EQ(picks_, (std::vector<int>{3, 5}));
    EXPECT_GT(TickScale(5), 1) << "the picked tile's tick punches";
    EXPECT_EQ(row_->SelectedButtonIndex(), 5);
    EXPECT_EQ(Rig().ActiveAvatarIndex(), 5);
    // The tiles share one avatar texture, so the tile that loses the selection must hide its
    // image, or it would show the new avatar.
    EXPECT_FALSE(row_->AvatarSelectionButtons()[3]->renderImage->GetGameObject().ActiveInHierarchy());
    Step(1);
    EXPECT_FLOAT_EQ(TickScale(5), 1);
}

TEST_F(AvatarRowTest, EachTileTakesItsPalettesShadesAndIcon) {
    row_->InitializeView(Model(0));
    const auto& provider = Resolve<ProfileColorConfigProvider>();
    for (int i = 0; i < 9; ++i) {
        auto* tile = row_->AvatarSelectionButtons()[static_cast<std::size_t>(i)];
        EXPECT_EQ(tile->selectionBackgroundImage->GetColor(), provider.GetColorWithAvatarIndex(i, ProfileColorType::Primary80)) << i;
        EXPECT_EQ(tile->selectionCheckmarkImage->GetColor(), provider.GetColorWithAvatarIndex(i, ProfileColorType::Primary5)) << i;
        EXPECT_NE(tile->iconImage->GetSprite(), nullptr) << i;
    }
    // The loop compares each tile with the provider's own answer, which would also pass if every
    // index gave the same colour. Two palettes that differ rule that out for this pair.
    EXPECT_NE(provider.GetColorWithAvatarIndex(0, ProfileColorType::Primary60), provider.GetColorWithAvatarIndex(5, ProfileColorType::Primary60));
}

}  // namespace
}  // namespace Game
