/*
 * Tests the contents that slide-up sheets show: confirmation, cloud prompts, exit, share and
 * redeem. Open hands a model to the sheet service inside a request, steps one frame and returns
 * the content view found in the new sheet; the tests then press, type or tap and read the view's
 * parts. The fixture keeps the latest sheet and a count of closes, raised by the request's
 * callback. Button presses come after the opening has had time to run, and a close is given time
 * before it is counted. The redeem tests build on the same fixture and start with their sheet
 * already open.
 */
#include "game/ui/sheets/SlidePopupContentViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/tests/support/SheetFixture.h"
#include "game/ui/buttons/PointerEnterTrigger.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TouchScreenKeyboard.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {
namespace {

using Platform::Engine::Color;

// The content is taken to be the first child of the sheet's container, and View must be a
// component on that very child, not deeper down. Call it only after the sheet has been given its
// content.
template <class View>
View& ContentOf(SlidePopupView& sheet) {
    View* content = sheet.contentContainer->GetGameObject().Children().at(0)->template GetComponent<View>();
    EXPECT_NE(content, nullptr);
    return *content;
}

// Gives every test a scene with sheets and an event system. The event system is what the redeem
// tests later use to select the input field and to send taps.
class SlidePopupContentsTest : public SheetFixture {
protected:
    SlidePopupContentsTest() {
        MakeSheetScene();
        Platform::Engine::GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
    }

    // Opens a sheet with the given model and waits one frame before looking for its content. The
    // callback counts closes over the whole test, so a test that opens several sheets sees the
    // sum. The sheet member is overwritten by each call and refers to the latest one.
    template <class View>
    View& Open(const char* id, std::shared_ptr<BaseSlidePopupModel> model, float height = 320) {
        auto request = Request(id, height, true, [this] { ++closes; });
        request.SlidePopupModel = std::move(model);
        sheet = Sheets().OpenSlidePanel(request);
        EXPECT_NE(sheet, nullptr);
        Step();
        return ContentOf<View>(*sheet);
    }
    static BaseTextButtonModel ButtonModel(std::function<void()> click) {
        BaseTextButtonModel model;
        model.Text = "OK";
        // An empty function leaves OnClick unset, so ButtonModel({}) describes a button without an
        // action of its own. The cancel test depends on this difference.
        if (click) model.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable(std::move(click), "Click");
        // The first colour is the background and the second the text, as the share sheet's checks
        // show.
        model.ColorData = {{0.2f, 0.3f, 0.4f, 1}, {0.9f, 0.8f, 0.7f, 1}};
        return model;
    }

    SlidePopupView* sheet = nullptr;
    int closes = 0;
};

// The two buttons differ in who closes the sheet. The sure button runs its action and leaves the
// sheet open; the cancel button closes it though its model has no click action.
TEST_F(SlidePopupContentsTest, CancelOnTheConfirmationClosesTheSheetEvenWithoutAnAction) {
    auto model = std::make_shared<AreaYouSureSlideContentModel>();
    model->Title = "Sign out?";
    model->TitleColor = {1, 0, 0, 1};
    model->PanelHeight = 356;
    int sure = 0;
    model->SureButtonModel = ButtonModel([&sure] { ++sure; });
    model->CancelButtonModel = ButtonModel({});
    auto& view = Open<AreYouSureSlideContentView>("AreYouSure", model, 356);
    EXPECT_EQ(view.title->GetText(), "Sign out?");
    EXPECT_EQ(view.title->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(view.panelRectTransform->SizeDelta().y, 356);
    // Lets the opening run before the first press.
    StepFor(0.7);
    view.sureButton->Button()->Press();
    EXPECT_EQ(sure, 1);
    EXPECT_FALSE(sheet->IsClosing());
    view.cancelButton->Button()->Press();
    // Closing takes time, so the callback is counted only after a further 0.3 s.
    StepFor(0.3);
    EXPECT_EQ(closes, 1);
}

TEST_F(SlidePopupContentsTest, TheCloudPromptsShowTheProvidersIconBesideTheLabel) {
    // Both providers go through the same view class, so the flag alone must choose the icon. Each
    // sheet is closed at the end of its round, before the next one opens.
    for (bool google : {true, false}) {
        SCOPED_TRACE(google);
        auto model = std::make_shared<CloudLoginSlideContentModel>();
        model->SignInButtonModel = ButtonModel({});
        model->SignInButtonModel.Text = "Sign in";
        model->IsGoogle = google;
        auto& view = Open<CloudLoginSlideContentView>("CloudLogin", model);
        RoundedButtonView& button = *view.signInButton;
        EXPECT_EQ(button.iconImage->GetSprite(), google ? view.googleIcon : view.appleIcon);
        EXPECT_EQ(button.iconImage->GetColor(), model->SignInButtonModel.ColorData.TextColor);
        // An icon 20 wide: the label 12 right of the centre, the icon half the label's width and 2 left.
        const auto* label = button.buttonText->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
        const auto* icon = button.iconImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
        // The offsets centre icon and label as a pair. With a label 80 wide, the label spans -28
        // to 52 and the icon, centred at -42, spans -52 to -32: a gap of 4, and 52 on either side
        // of the middle.
        EXPECT_FLOAT_EQ(label->AnchoredPosition().x, 12);
        EXPECT_FLOAT_EQ(icon->AnchoredPosition().x, -(button.buttonText->PreferredWidth() / 2) - 2);
        // Guards the offset check above: with a label of no width the icon's place would say
        // nothing about the label.
        EXPECT_GT(button.buttonText->PreferredWidth(), 0);
        Sheets().CloseCurrentInstance();
        StepFor(0.3);
    }
    auto account = std::make_shared<CloudAccountSlideContentModel>();
    account->SignOutButtonModel = ButtonModel({});
    // Only the text is set on this button's model. Its label colour is expected from
    // LightMediumContrastPrimary, not from the button's own colour data.
    account->DeleteAccountButton.Text = "Delete account";
    account->LightMediumContrastPrimary = {0.5f, 0.6f, 0.7f, 1};
    account->IsGoogle = true;
    auto& view = Open<CloudAccountSlideContentView>("CloudAccount", account);
    EXPECT_EQ(view.signOutButton->iconImage->GetSprite(), view.googleIcon);
    EXPECT_EQ(view.deleteAccountButton->buttonText->GetColor(), account->LightMediumContrastPrimary);
}

// The exit sheet's buttons size themselves to their labels and stay inside the screen, centred,
// one below the other, for a short label and for one too long for the widest button.
TEST_F(SlidePopupContentsTest, TheExitSheetsButtonsFitTheScreenWhateverTheirLabels) {
    for (const char* label : {"Exit", "Keep playing a little longer before you go, please do"}) {
        SCOPED_TRACE(label);
        auto model = std::make_shared<ExitSlidePopupViewModel>();
        model->Title = "Leave?";
        model->ConfirmButtonModel = ButtonModel({});
        model->ConfirmButtonModel.Text = label;
        model->CancelButtonModel = ButtonModel({});
        model->CancelButtonModel.Text = "Cancel";
        auto& view = Open<ExitSlidePopupContentView>("ExitPopup", model);
        // World positions are read only after the opening has had time to run, since the buttons
        // move with the sheet.
        StepFor(0.7);
        const float screen = static_cast<float>(Platform::Engine::Screen::Width());
        // Starts far above any screen position, so the first button passes and only the second is
        // really compared.
        float bottomOfAbove = 1e9f;
        for (RoundedButtonView* button : {view.exitGameButton, view.cancelButton}) {
            const auto* transform = button->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
            const auto rect = transform->WorldRect();
            EXPECT_GE(rect.x, 0);
            EXPECT_LE(rect.x + rect.width, screen);
            EXPECT_NEAR(rect.x + rect.width / 2, screen / 2, 1) << "centred";
            // The width follows the label but is held between the two limits, so the short label
            // tests the lower one and the long label the upper one.
            EXPECT_GE(transform->SizeDelta().x, BaseTextButtonView::MIN_WIDTH);
            EXPECT_LE(transform->SizeDelta().x, BaseTextButtonView::MAX_WIDTH);
            // World y grows upwards: rect.y is a button's lower edge and rect.y plus its height
            // the upper one. The second button's upper edge may touch the first one's lower edge
            // but not pass it.
            EXPECT_LE(rect.y + rect.height, bottomOfAbove) << "below the button above";
            bottomOfAbove = rect.y;
        }
        Sheets().CloseCurrentInstance();
        StepFor(0.3);
    }
}

// The weekly events' share sheets, each opened at the 240 high its popup asks: the title and both
// buttons in the model's colours, each icon in its button's text colour beside its label, the
// model's open action once, and the buttons' clicks going to the models. A model of the other
// sheet leaves the content as it was made, its open action never run.
TEST_F(SlidePopupContentsTest, TheShareSheetsShowTheirButtonsWithIconsAndRunTheOpenActionOnce) {
    // Expected colours, written as channel bytes over 255. The models below get the same values,
    // with wine used twice: as the share button's background and as the save button's text.
    const Color title{0x6D / 255.0f, 0x3A / 255.0f, 0x41 / 255.0f, 1};
    const Color wine{0x5B / 255.0f, 0x2A / 255.0f, 0x2E / 255.0f, 1};
    const Color blush{0xFF / 255.0f, 0xF1 / 255.0f, 0xF2 / 255.0f, 1};
    const Color rose{0xEC / 255.0f, 0xCD / 255.0f, 0xCF / 255.0f, 1};
    // Fills the part that both share models have in common. The callbacks hold the log by
    // reference, so the log must live for as long as the sheet can still call them.
    const auto fill = [](std::shared_ptr<ShareSlidePopupViewModel> model, std::vector<std::string>& log) {
        model->Title = "Share";
        model->TitleColor = {0x6D / 255.0f, 0x3A / 255.0f, 0x41 / 255.0f, 1};
        model->ShareButtonModel = ButtonModel([&log] { log.push_back("share"); });
        model->ShareButtonModel.Text = "Share";
        model->ShareButtonModel.ColorData = {{0x5B / 255.0f, 0x2A / 255.0f, 0x2E / 255.0f, 1}, {0xFF / 255.0f, 0xF1 / 255.0f, 0xF2 / 255.0f, 1}};
        model->SaveButtonModel = ButtonModel([&log] { log.push_back("save"); });
        model->SaveButtonModel.Text = "Save to photos";
        model->SaveButtonModel.ColorData = {{0xEC / 255.0f, 0xCD / 255.0f, 0xCF / 255.0f, 1}, {0x5B / 255.0f, 0x2A / 255.0f, 0x2E / 255.0f, 1}};
        model->OnOpenCallback = [&log] { log.push_back("opened"); };
        return model;
    };
    const auto check = [&](ShareSlidePopupContentView& view, std::vector<std::string>& log) {
        // The open action must have run by the first frame after opening. The second look at the
        // log, after both presses, shows that it did not run again.
        EXPECT_EQ(log, std::vector<std::string>{"opened"});
        EXPECT_EQ(view.title->GetText(), "Share");
        EXPECT_EQ(view.title->GetColor(), title);
        EXPECT_EQ(view.shareButton->backgroundColorImage->GetColor(), wine);
        EXPECT_EQ(view.shareButton->buttonText->GetColor(), blush);
        EXPECT_EQ(view.saveButton->backgroundColorImage->GetColor(), rose);
        EXPECT_EQ(view.saveButton->buttonText->GetColor(), wine);
        for (RoundedButtonView* button : {view.shareButton, view.saveButton}) {
            ASSERT_NE(button->iconImage, nullptr);
            EXPECT_EQ(button->iconImage->GetColor(), button->buttonText->GetColor());
            ASSERT_NE(button->iconImage->GetSprite(), nullptr);
            // An icon 20 wide: the label 12 right of the centre, the icon half the label's width and 4 left.
            const auto* label = button->buttonText->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
            const auto* icon = button->iconImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
            EXPECT_FLOAT_EQ(label->AnchoredPosition().x, 12);
            EXPECT_GT(button->buttonText->PreferredWidth(), 0);
            // The icon stands 2 further left than in the cloud prompts. With a label 80 wide it is
            // centred at -44 and spans -54 to -34, which leaves a gap of 6 before the label at
            // -28.
            EXPECT_FLOAT_EQ(icon->AnchoredPosition().x, -(button->buttonText->PreferredWidth() / 2) - 4);
        }
        // The button's icon and the view's image must be one and the same component, so that
        // setting a sprite or colour on either shows on the button.
        EXPECT_EQ(view.shareButton->iconImage, view.shareImage);
        EXPECT_EQ(view.saveButton->iconImage, view.saveImage);
        EXPECT_NE(view.shareImage->GetSprite(), view.saveImage->GetSprite());
        // The panel is measured and the buttons are pressed only once the opening has had time to
        // run.
        StepFor(0.7);
        view.shareButton->Button()->Press();
        view.saveButton->Button()->Press();
        EXPECT_EQ(log, (std::vector<std::string>{"opened", "share", "save"}));
        const auto panel = sheet->holderPanel->WorldRect();
        // Half a unit below 240 is allowed for rounding in the layout.
        EXPECT_GE(panel.height, 239.5f) << "the sheet is as high as asked";
        // The casts to the common base give the list a single element type, which a braced list in
        // a loop needs.
        for (const Platform::Engine::Component* part : {static_cast<const Platform::Engine::Component*>(view.title), static_cast<const Platform::Engine::Component*>(view.shareButton), static_cast<const Platform::Engine::Component*>(view.saveButton)}) {
            const auto area = part->GetGameObject().GetComponent<Platform::Engine::RectTransform>()->WorldRect();
            EXPECT_GE(area.y, panel.y) << part->GetGameObject().Name() << " inside the sheet";
            EXPECT_LE(area.y + area.height, panel.y + panel.height) << part->GetGameObject().Name() << " inside the sheet";
        }
        // Closes the sheet while the caller's log still exists; the log goes away at the end of
        // the enclosing block.
        Sheets().CloseCurrentInstance();
        StepFor(0.3);
    };
    {
        std::vector<std::string> log;
        auto model = fill(std::make_shared<ShareBotanicSlidePopupViewModel>(), log);
        auto& view = Open<ShareBotanicSlidePopupContentView>("BotanicShare", model, 240);
        EXPECT_EQ(view.Model(), model);
        check(view, log);
    }
    {
        std::vector<std::string> log;
        auto model = fill(std::make_shared<ShareKintsugiSlidePopupViewModel>(), log);
        auto& view = Open<ShareKintsugiSlidePopupContentView>("KintsugiShare", model, 240);
        EXPECT_EQ(view.Model(), model);
        check(view, log);
    }
    std::vector<std::string> log;
    auto other = fill(std::make_shared<ShareBotanicSlidePopupViewModel>(), log);
    // The model is of the botanic kind but the view is the Kintsugi one. The view accepts only its
    // own kind, so Model() is null and neither the title nor the open action is taken over.
    auto& view = Open<ShareKintsugiSlidePopupContentView>("KintsugiShare", other, 240);
    EXPECT_EQ(view.Model(), nullptr);
    EXPECT_TRUE(log.empty()) << "another sheet's model runs nothing";
    EXPECT_EQ(view.title->GetText(), "");
}

// Opens the redeem sheet in the constructor and waits out its opening, so each test begins with an
// empty field that is ready for input. What the sheet reports is collected in codes and feedback.
class RedeemTest : public SlidePopupContentsTest {
protected:
    RedeemTest() {
        auto model = std::make_shared<RedeemSlideContentModel>();
        model->Title = "Redeem";
        model->ButtonText = "CONFIRM";
        model->InputTextColor = {0, 1, 0, 1};
        model->PassiveTextColor = {0.5f, 0.5f, 0.5f, 1};
        // The code is stored before the throw, so a test can see that the callback was reached
        // even when it fails. The flag is read at the time of the press, which lets a test set it
        // after the sheet has opened.
        model->OnConfirmButtonClick = [this](const std::string& code) {
            codes.push_back(code);
            if (throwing) throw std::runtime_error("redeem refused");
        };
        model->OnConfirmButtonPressed = [this] { feedback.push_back("pressed"); };
        model->OnConfirmButtonReleased = [this] { feedback.push_back("released"); };
        redeem = &Open<RedeemSlidePopupContentView>("Redeem", model);
        StepFor(0.7);
    }
    Platform::Engine::InputField& Field() { return *redeem->inputField; }
    bool ConfirmEnabled() { return redeem->confirmButton->Interactable(); }
    bool PasteShown() { return redeem->pasteButton->GetGameObject().ActiveSelf(); }
    // Typed text is handled in the next frame, hence the step. It goes to the focused field, so a
    // test has to select the field first.
    void Type(const std::string& text) {
        Platform::Engine::Input::TypeText(text);
        Step();
    }

    // These initialisers run before the constructor's body, so the pointer set there is kept and
    // the vectors exist before a callback can write to them.
    RedeemSlidePopupContentView* redeem = nullptr;
    std::vector<std::string> codes;
    std::vector<std::string> feedback;
    bool throwing = false;
};

TEST_F(RedeemTest, SixCharactersEnableConfirmAndTypedLettersShowUpperCased) {
    EXPECT_FALSE(ConfirmEnabled());
    EXPECT_TRUE(Platform::Engine::TouchScreenKeyboard::HideInput());
    EXPECT_TRUE(Field().ShouldHideMobileInput());
    // Selecting the field is enough to offer the paste button, hide the placeholder and give the
    // frame the input text colour.
    Platform::Engine::EventSystem::Current()->SetSelectedGameObject(&Field().GetGameObject());
    EXPECT_TRUE(PasteShown());
    EXPECT_FALSE(Field().placeholder->ActiveSelf());
    EXPECT_EQ(redeem->inputFieldRectangleImage->GetColor(), (Color{0, 1, 0, 1}));

    Type("ab1");
    EXPECT_EQ(Field().GetText(), "AB1");
    // Upper-casing rewrites the field's text, and the caret must still stand behind the last typed
    // character; otherwise the next letters would land in the wrong place.
    EXPECT_EQ(Field().CaretPosition(), 3u);
    // Five characters are one short: "AB1C9" keeps confirm disabled. The sixth enables it and
    // takes the paste button away.
    Type("c9");
    EXPECT_FALSE(ConfirmEnabled());
    Type("d");
    EXPECT_EQ(Field().GetText(), "AB1C9D");
    EXPECT_TRUE(ConfirmEnabled());
    EXPECT_FALSE(PasteShown());
    // A backspace brings the code back to five characters, so confirm has to follow the length
    // both ways.
    Type("\b");
    EXPECT_FALSE(ConfirmEnabled());

    // Codes are upper-cased invariantly: "i" is "I" whatever the language.
    Field().SetText("");
    // Letter choice matters here: upper-casing by Turkish rules would turn "i" into a dotted
    // capital instead of "I".
    Type("iiiiii");
    EXPECT_EQ(Field().GetText(), "IIIIII");
}

// Taps as a finger gives them: the first focuses the field and offers the paste button, each later
// one on the focused field takes the offer away or makes it again, until the code is complete.
TEST_F(RedeemTest, ATapOnTheFocusedFieldOffersOrWithdrawsThePasteButton) {
    Platform::Engine::Vector2 corners[4];
    Field().GetGameObject().GetRectTransform()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the field.
    const Platform::Engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    auto* events = Platform::Engine::EventSystem::Current();
    // Nothing may cover the field at this point, or the taps below would reach another object.
    ASSERT_EQ(events->ObjectUnder(middle), &Field().GetGameObject());
    auto tap = [&] {
        events->PointerDown(middle);
        events->PointerUp(middle);
        Step();
    };
    tap();
    EXPECT_TRUE(Field().IsFocused());
    EXPECT_TRUE(PasteShown());
    tap();
    EXPECT_TRUE(Field().IsFocused());
    EXPECT_FALSE(PasteShown());
    tap();
    EXPECT_TRUE(PasteShown());
    // Six characters complete the code. From then on a tap on the focused field no longer brings
    // the paste button back.
    Type("ABCDEF");
    EXPECT_FALSE(PasteShown());
    tap();
    EXPECT_FALSE(PasteShown());
}

TEST_F(RedeemTest, LeavingTheFieldEmptyRestoresThePlaceholderAndTheFrameColour) {
    auto* events = Platform::Engine::EventSystem::Current();
    events->SetSelectedGameObject(&Field().GetGameObject());
    events->SetSelectedGameObject(nullptr);
    // Without text the frame falls back to the passive colour. In the second half "AB" is left
    // behind, and the frame keeps the input colour although the code is incomplete.
    EXPECT_EQ(redeem->inputFieldRectangleImage->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(PasteShown());
    EXPECT_TRUE(Field().placeholder->ActiveSelf());
    events->SetSelectedGameObject(&Field().GetGameObject());
    Type("AB");
    events->SetSelectedGameObject(nullptr);
    EXPECT_EQ(redeem->inputFieldRectangleImage->GetColor(), (Color{0, 1, 0, 1}));
}

TEST_F(RedeemTest, PastingACodeUpperCasesItAndConfirmClosesTheSheetLater) {
    Platform::Engine::EventSystem::Current()->SetSelectedGameObject(&Field().GetGameObject());
    // Pasting from an empty clipboard must not enable confirm.
    Platform::Engine::Clipboard::SetText("");
    redeem->pasteButton->Button()->Press();
    EXPECT_FALSE(ConfirmEnabled());
    Platform::Engine::Clipboard::SetText("xmas26");
    StepFor(1.6);   // past the paste button's click guard
    redeem->pasteButton->Button()->Press();
    EXPECT_EQ(Field().GetText(), "XMAS26");
    EXPECT_FALSE(PasteShown());
    ASSERT_TRUE(ConfirmEnabled());

    Platform::Engine::PointerEventData enter;
    // One pointer-enter event is expected to give both kinds of feedback, first pressed and then
    // released, without a code being sent.
    redeem->confirmButton->GetGameObject().GetComponent<PointerEnterTrigger>()->OnPointerEnter(enter);
    EXPECT_EQ(feedback, (std::vector<std::string>{"pressed", "released"}));
    redeem->confirmButton->Press();
    EXPECT_EQ(codes, std::vector<std::string>{"XMAS26"});
    // Confirm is disabled as soon as the code has gone out, so it cannot be sent a second time
    // while the sheet waits to close.
    EXPECT_FALSE(ConfirmEnabled());
    // The sheet closes after a delay: it is still open 0.26 s after the press and closing at 0.36
    // s. The close callback comes later still, when the closing has run.
    StepFor(0.26);
    EXPECT_FALSE(sheet->IsClosing());
    StepFor(0.1);
    EXPECT_TRUE(sheet->IsClosing());
    StepFor(0.3);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(codes.size(), 1u);
}

// A failing callback must not close the sheet, and confirm stays disabled after it. The user can
// still leave with the back button.
TEST_F(RedeemTest, AThrowingCallbackLeavesTheSheetOpenWithConfirmDisabled) {
    throwing = true;
    Field().SetText("ABCDEF");
    redeem->confirmButton->Press();
    // Longer than the 0.36 s within which a successful confirm starts to close the sheet, so a
    // delayed close would show here.
    StepFor(0.6);
    EXPECT_EQ(codes.size(), 1u);
    EXPECT_FALSE(sheet->IsClosing());
    EXPECT_FALSE(ConfirmEnabled());
    PressBack();
    StepFor(0.3);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Game::Tests
