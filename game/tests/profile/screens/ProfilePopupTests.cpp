/*
 * Runs the profile popup through its controller in a scene whose frames are stepped by hand, and
 * checks what the player would see. The tests build the scene, send the open event, then click,
 * enter text or drag, and let frames pass before they read such things as texts, panel heights,
 * the stored profile, the avatar rig and recorded events. Scene must come before Open, and Open
 * before the helpers that reach into the shown view. Animations advance only as frames are
 * stepped, so a check of a resting height needs a wait that outlasts the slide.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/ProfileColorConfig.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/profile/screens/ProfileAvatarSelectionSubView.h"
#include "game/profile/screens/ProfilePopupView.h"
#include "game/profile/screens/ProfilePopupViewController.h"
#include "game/profile/ProfileService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AvatarUpdatedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenProfilePopupEvent.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/SentAnalytics.h"
#include "game/ui/buttons/RawImagedIconButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "framework/ui/Button.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/tests/support/RecordedCalls.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;

class ProfilePopupTest : public Tests::PopupFixture {
protected:
    // The SDK's analytics placeholder keeps what it is sent only while a test records.
    Platform::Tests::RecordedCalls recorded_;

    // The base installs its own part first. The rig is then instantiated from a built template and
    // registered as an instance, and the test keeps the same pointer, so the camera and avatar
    // index it reads are those the popup works on. The three events are registered because the
    // tests send or record them.
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        auto& rig = AvatarRenderTextureService::BuildRig(GameObject::CreateTemplate("AvatarRig"));
        rig_ = &GameObject::Instantiate(rig);
        context.Register<AvatarRenderTextureService>().FromInstance(rig_);
        context.RegisterEvent<AvatarUpdatedEvent>();
        context.RegisterEvent<OpenProfilePopupEvent>();
        context.RegisterEvent<FadeUIEvent>();
    }
    // The colour config is captured as a shared pointer by value, so it stays alive for as long as
    // the installer holds it, even after this function returns.
    void Scene() {
        auto config = std::make_shared<const ProfileColorConfig>(ProfileColorConfig::Load(Platform::Engine::Application::Current().Content()));
        PopupScene([config](Context& context) {
            context.Register<ProfileService>().FromNew().NonLazy();
            context.Register<ProfileColorConfigProvider>().FromNew().WithArguments(config).NonLazy();
            context.RegisterFactory<ProfilePopupView, ProfilePopupFactory>(&ProfilePopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<IProfilePopupView>>();
            context.Register<ProfilePopupViewController>().FromNew().NonLazy();
        });
        Resolve<ProfileService>().SetUsername("Mira");
        // Clearing comes last, so nothing sent during the set-up or the naming remains. The avatar
        // test relies on this when it expects popup_open as its first matching line.
        Tests::ClearSentAnalytics();
    }
    // The zero-length step lets the event be handled and the view appear without moving any
    // animation on. The null check stands before the wait because the other helpers dereference
    // Shown() without one.
    void Open(bool fromMenu) {
        Current().SendEvent(OpenProfilePopupEvent{{}, fromMenu}, nullptr);
        Step(0.0);
        ASSERT_NE(Shown(), nullptr);
        Seconds(0.1);
    }
    ProfilePopupViewController& Controller() { return Resolve<ProfilePopupViewController>(); }
    // The cast yields null when the controller holds no view or one of another type.
    ProfilePopupView* Shown() { return dynamic_cast<ProfilePopupView*>(Controller().view()); }
    ProfileService& Profile() { return Resolve<ProfileService>(); }
    // Turns seconds into frames of 0.02 s. The added half rounds to the nearest frame, since a
    // product just below a whole number would otherwise lose one: 0.7 gives 35.5, cut to 35
    // frames.
    void Seconds(double seconds) { StepFrames(static_cast<int>(seconds * 50 + 0.5), 0.02); }
    static void Click(Lanmere::Tandrel::View::Button* button) { button->OnPointerClick(Platform::Engine::PointerEventData{}); }
    void Pick(int index) { Click(Shown()->avatarSelectionSubView->AvatarSelectionButtons()[static_cast<std::size_t>(index)]->Button()); }
    // Pointer positions are in screen pixels while the panel moves in canvas units; this factor
    // converts between them, and is 1 when no canvas lies above the view.
    float Scale() {
        auto* canvas = Shown()->GetGameObject().GetComponentInParent<Platform::Engine::Canvas>();
        return canvas != nullptr ? canvas->RootCanvas().ScaleFactor() : 1.0f;
    }
    // A drag of the panel by `units` canvas units (negative: down), released at its end.
    void Drag(float units) {
        // The distance is split over two move events. At a scale of 2, Drag(-80) moves the pointer
        // 80 pixels down twice, 160 in all, which is 80 canvas units and takes a panel resting at
        // -350 to -430.
        Platform::Engine::PointerEventData event;
        event.position = {100, 300};
        Shown()->OnBeginDragPanel(event);
        event.position.y += units * Scale() / 2;
        Shown()->OnDragPanel(event);
        event.position.y += units * Scale() / 2;
        Shown()->OnDragPanel(event);
        // Read before the release, because ending the drag starts the spring back or the close and
        // the dragged height could be lost.
        lastDragY_ = Shown()->EditPanelY();
        Shown()->OnEndDragPanel(event);
    }

    AvatarRenderTextureService* rig_ = nullptr;
    float lastDragY_ = 0;
};

TEST_F(ProfilePopupTest, FromTheMenuItShowsThePlainNameAndAfterTheIntroductionItGreets) {
    Scene();
    Open(true);
    EXPECT_FLOAT_EQ(Shown()->WaitTimeFromIntro(), 1);
    EXPECT_EQ(Shown()->profileNameText->GetText(), "Mira");
    EXPECT_EQ(Shown()->profileDescriptionText->GetText(), "Playing for 0 days");
    EXPECT_EQ(rig_->ActiveAvatarIndex(), 0) << "the stored avatar renders";
    EXPECT_TRUE(rig_->cam->Enabled());
    Controller().CloseImmediately();
    Step(0.0);

    Open(false);
    EXPECT_FLOAT_EQ(Shown()->WaitTimeFromIntro(), 3);
    EXPECT_EQ(Shown()->profileNameText->GetText(), "Welcome, Mira!");
    // With the 0.1 s inside Open, 4.6 s have passed by the time the plain name is expected.
    Seconds(4.5);
    EXPECT_EQ(Shown()->profileNameText->GetText(), "Mira") << "the greeting gives way to the name";
}

TEST_F(ProfilePopupTest, TheEditPanelSlidesFollowsTheKeyboardAndADragClosesItOnlyFromFarEnough) {
    Scene();
    Open(true);
    EXPECT_FLOAT_EQ(Shown()->EditPanelY(), ProfilePopupView::EDIT_PANEL_CLOSE_Y);
    Click(Shown()->editProfileButton);
    Seconds(0.7);
    EXPECT_TRUE(Shown()->IsEditPanelOpen());
    EXPECT_FLOAT_EQ(Shown()->EditPanelY(), -350);

    // An active input field lifts the panel from -350 to -35, and leaving the field lowers it
    // again.
    Shown()->newUsernameInput->ActivateInputField();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Shown()->EditPanelY(), -35);
    Shown()->newUsernameInput->DeactivateInputField();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Shown()->EditPanelY(), -350);

    // Drags are clamped around the resting height of -350: 400 up stops at -250, and 500 down
    // stops at -550. The release then decides by distance. 80 down springs back and 130 down
    // closes, so the limit lies between the two.
    Drag(400);
    EXPECT_FLOAT_EQ(lastDragY_, -250) << "at most 100 up";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Shown()->EditPanelY(), -350) << "springs back";
    Drag(-80);
    EXPECT_FLOAT_EQ(lastDragY_, -430);
    Seconds(0.1);
    EXPECT_GT(Shown()->EditPanelY(), -430) << "on its way back";
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Shown()->EditPanelY(), -350);
    EXPECT_TRUE(Shown()->IsEditPanelOpen());
    Drag(-500);
    EXPECT_FLOAT_EQ(lastDragY_, -550) << "at most 200 down";
    Seconds(0.6);
    EXPECT_FALSE(Shown()->IsEditPanelOpen());
    EXPECT_FLOAT_EQ(Shown()->EditPanelY(), -755);
    EXPECT_FALSE(Shown()->editPanel->GetGameObject().ActiveSelf());

    // The last drag shut the panel, so it has to be opened again. This drag ends at -480, short of
    // the clamp, which shows that closing does not need the full 200.
    Click(Shown()->editProfileButton);
    Seconds(0.7);
    Drag(-130);
    Seconds(0.6);
    EXPECT_FALSE(Shown()->IsEditPanelOpen()) << "130 below closes";
}

TEST_F(ProfilePopupTest, AnUnconfirmedAvatarPageBringsBackTheAvatarItOpenedWith) {
    Scene();
    Open(true);
    Click(Shown()->editProfileButton);
    Seconds(0.7);
    Click(Shown()->editAvatarButton);
    Seconds(0.4);
    EXPECT_TRUE(Shown()->IsAvatarEditMode());
    EXPECT_FLOAT_EQ(Shown()->EditPanelY(), -280);
    // Bound by reference before the picks, so the size read later counts one event for each pick.
    // It is read before the page is left, which keeps the restored avatar out of the count.
    const auto& announced = RecordEvents<AvatarUpdatedEvent>();
    Pick(3);
    Pick(5);
    Step(0.0);
    EXPECT_EQ(Profile().IconIndex(), 5) << "stored at once";
    EXPECT_EQ(rig_->ActiveAvatarIndex(), 5);
    EXPECT_EQ(announced.size(), 2u);
    // The same button does two things: on the avatar page it drops the pick and returns to the
    // name page, and on the name page it closes the whole panel.
    Click(Shown()->closeEditUsernamePanel);
    Seconds(0.4);
    EXPECT_EQ(Profile().IconIndex(), 0) << "restored and stored";
    EXPECT_EQ(rig_->ActiveAvatarIndex(), 0) << "and rendered";
    EXPECT_TRUE(Shown()->IsEditPanelOpen()) << "the name page stays";
    EXPECT_FALSE(Shown()->IsAvatarEditMode());
    EXPECT_FLOAT_EQ(Shown()->EditPanelY(), -350);

    // The second visit saves its pick, so the later close has nothing to restore and avatar 5
    // stays.
    Click(Shown()->editAvatarButton);
    Seconds(0.4);
    Pick(5);
    Click(Shown()->avatarSaveButton->Button());
    Seconds(0.4);
    EXPECT_EQ(Profile().IconIndex(), 5);
    Click(Shown()->closeEditUsernamePanel);
    Seconds(0.7);
    EXPECT_FALSE(Shown()->IsEditPanelOpen());
    EXPECT_EQ(Profile().IconIndex(), 5) << "a confirmed pick stays";

    // Only popup_open and edit lines are kept, so other analytics cannot disturb the check of the
    // first line. The avatar page was opened twice, hence two editAvatarOpened lines.
    std::vector<std::string> editLines;
    for (const auto& line : Tests::SentAnalyticsLines()) {
        if (line.starts_with("edit") || line.starts_with("popup_open")) editLines.push_back(line);
    }
    EXPECT_EQ(editLines.front(), "popup_open screen=None reason=ProfilePopup");
    EXPECT_NE(std::find(editLines.begin(), editLines.end(), "editAvatarSaved avatar=5"), editLines.end());
    EXPECT_EQ(std::count_if(editLines.begin(), editLines.end(), [](const std::string& line) { return line.starts_with("editAvatarOpened"); }), 2);
}

TEST_F(ProfilePopupTest, ASavedNameIsTrimmedAndAShortOneKeepsSaveDisabled) {
    Scene();
    Open(true);
    Click(Shown()->editProfileButton);
    Seconds(0.7);
    // Length counts after trimming: "  ab  " has six characters but only two that matter, so it is
    // refused like the blank and the single letter. The four letters of "Nova" are enough.
    for (const char* text : {"   ", "  ab  ", "x"}) {
        Shown()->newUsernameInput->SetText(text);
        EXPECT_FALSE(Shown()->IsEditNameValid()) << "'" << text << "'";
        EXPECT_FALSE(Shown()->nameSaveButton->ButtonInteractable()) << text;
    }
    Shown()->newUsernameInput->SetText("  Nova  ");
    EXPECT_TRUE(Shown()->nameSaveButton->ButtonInteractable());
    Click(Shown()->nameSaveButton->Button());
    Seconds(0.7);
    EXPECT_EQ(Profile().Username(), "Nova");
    EXPECT_EQ(Shown()->profileNameText->GetText(), "Nova");
    EXPECT_FALSE(Shown()->IsEditPanelOpen());
}

TEST_F(ProfilePopupTest, ClosingFadesTheMenuBackAndStopsTheAvatar) {
    Scene();
    Open(true);
    // Recording starts after Open, so a fade sent while the popup opened is not counted and the
    // one left belongs to the close.
    const auto& fades = RecordEvents<FadeUIEvent>();
    Controller().CloseImmediately();
    Step(0.0);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_FLOAT_EQ(fades[0].fade, 1);
    EXPECT_FLOAT_EQ(fades[0].from, 0);
    EXPECT_FLOAT_EQ(fades[0].duration, 0.25f);
    EXPECT_FALSE(rig_->cam->Enabled());
    // Index 0 is a real avatar, so -1 stands for none being rendered.
    EXPECT_EQ(rig_->ActiveAvatarIndex(), -1);
}

}  // namespace
}  // namespace Game
