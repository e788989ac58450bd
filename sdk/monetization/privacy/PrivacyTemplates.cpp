/*
 * Builds the SDK's default privacy popups in code and offers them to the template catalogue under
 * fixed names. Register hands over the builder functions only; the objects and their localized
 * texts are made when a builder runs. Each builder makes a dimmed root, attaches the component
 * that drives the popup, and adds sheets, labels and buttons. Those components find pages, buttons
 * and ticks by the names given here, so a rename has to be made on both sides. Positions are given
 * as lower-left and upper-right corners, in fractions of the parent.
 */
#include "sdk/monetization/privacy/PrivacyTemplates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/ui/Image.h"
#include "sdk/device/InternalLocalization.h"
#include "sdk/monetization/privacy/PreATTPopups.h"
#include "sdk/monetization/privacy/PrivacyPopups.h"
#include "sdk/monetization/privacy/PrivacyViews.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Internal::PrivacyViews;
using Platform::Engine::GameObject;
using Tools::InternalLocalization;

// The dimmed screen that catches every tap and the sheet in its middle.
GameObject& Sheet(GameObject& root, const char* name) {
    // Leaves 6% free at the left and right and 20% above and below, so the page covers 88% of the
    // width and 60% of the height.
    return PrivacyViews::Panel(root, name, {0.06f, 0.2f}, {0.94f, 0.8f}, PrivacyViews::Sheet);
}

GameObject& DimmedRoot(std::string_view catalogueName) {
    // Names the root after the last part of the catalogue name: "A/B" gives "B". Without a slash,
    // rfind returns npos, and adding 1 wraps to 0, so the whole name is kept.
    GameObject& root = PrivacyViews::Root(std::string(catalogueName.substr(catalogueName.rfind('/') + 1)));
    root.AddComponent<Platform::Engine::Image>().SetColor(PrivacyViews::Dim);
    return root;
}

// One choice of the settings page: its button row with a tick box at the right.
void Choice(GameObject& page, int index, const std::string& text, float bottom, float top) {
    // The index ties the row to its tick: ConsentButton1 goes with ConsentTick1. The popup's Start
    // and SetConsentTicks use the same numbers.
    GameObject& row = PrivacyViews::Button(page, "ConsentButton" + std::to_string(index), text, {0.08f, bottom},
                                           {0.92f, top}, PrivacyViews::Quiet);
    // The box is a child of the row and the tick a child of the box, so the fractions multiply.
    // Across the row the tick runs from 0.84 + 0.2 * 0.12 = 0.864 to 0.84 + 0.8 * 0.12 = 0.936.
    // Only the tick is switched on and off; the box stays visible.
    GameObject& box = PrivacyViews::Panel(row, "TickBox", {0.84f, 0.15f}, {0.96f, 0.85f}, {1, 1, 1, 1});
    PrivacyViews::Panel(box, "ConsentTick" + std::to_string(index), {0.2f, 0.2f}, {0.8f, 0.8f}, PrivacyViews::Accent);
}

GameObject& BuildPrivacyPanel() {
    GameObject& root = DimmedRoot(PrivacyTemplates::PrivacyPanel);
    // Sits on the root because its searches for pages and buttons start from its own object.
    root.AddComponent<DefaultGdprPopup>();

    // The one page left active, which is the first one seen in the loader scene. Its PlayButton
    // submits the choices as they stand, without a visit to the settings page.
    GameObject& first = Sheet(root, "Page0");
    PrivacyViews::Label(first, "Title", InternalLocalization::GetText("PrivacyTitle"), {0.06f, 0.8f}, {0.94f, 0.95f}, 56,
                        PrivacyViews::Ink);
    PrivacyViews::Label(first, "Body", InternalLocalization::GetText("PrivacyBody"), {0.06f, 0.48f}, {0.94f, 0.78f}, 36,
                        PrivacyViews::Ink);
    PrivacyViews::Button(first, "PlayButton", InternalLocalization::GetText("PrivacyPlay"), {0.1f, 0.3f}, {0.9f, 0.44f},
                         PrivacyViews::Accent);
    PrivacyViews::Button(first, "LearnMoreButton", InternalLocalization::GetText("PrivacyLearnMore"), {0.1f, 0.16f},
                         {0.48f, 0.27f}, PrivacyViews::Quiet);
    PrivacyViews::Button(first, "SettingsButton", InternalLocalization::GetText("PrivacySettings"), {0.52f, 0.16f},
                         {0.9f, 0.27f}, PrivacyViews::Quiet);
    PrivacyViews::Button(first, "PrivacyPolicyButton", InternalLocalization::GetText("PrivacyPolicy"), {0.25f, 0.03f},
                         {0.75f, 0.12f}, PrivacyViews::Quiet);

    GameObject& more = Sheet(root, "Page1");
    PrivacyViews::Label(more, "Body", InternalLocalization::GetText("PrivacyBody"), {0.06f, 0.5f}, {0.94f, 0.95f}, 36,
                        PrivacyViews::Ink);
    // Doesn't submit by itself: it turns both choices on and returns to Page0.
    PrivacyViews::Button(more, "SupportButton", InternalLocalization::GetText("PrivacyPlay"), {0.1f, 0.32f},
                         {0.9f, 0.46f}, PrivacyViews::Accent);
    PrivacyViews::Button(more, "ChangeButton", InternalLocalization::GetText("PrivacySettings"), {0.1f, 0.17f},
                         {0.9f, 0.29f}, PrivacyViews::Quiet);
    PrivacyViews::Button(more, "IUnderstandButton", InternalLocalization::GetText("PrivacyBack"), {0.1f, 0.03f},
                         {0.9f, 0.14f}, PrivacyViews::Quiet);
    // Hidden until the popup's GoToPage shows it; the three sheets cover the same area and would
    // otherwise lie over each other.
    more.SetActive(false);

    GameObject& settings = Sheet(root, "Page2");
    PrivacyViews::Label(settings, "Title", InternalLocalization::GetText("PrivacySettings"), {0.06f, 0.82f},
                        {0.94f, 0.95f}, 56, PrivacyViews::Ink);
    // Three rows, each 0.14 high with 0.02 between them: 0.64 to 0.78, 0.48 to 0.62 and 0.32 to
    // 0.46. Row 0 switches both choices together, while rows 1 and 2 switch one each.
    Choice(settings, 0, InternalLocalization::GetText("PrivacyTitle"), 0.64f, 0.78f);
    Choice(settings, 1, InternalLocalization::GetText("PrivacyPersonalizedAds"), 0.48f, 0.62f);
    Choice(settings, 2, InternalLocalization::GetText("PrivacyAnalytics"), 0.32f, 0.46f);
    PrivacyViews::Button(settings, "SaveButton", InternalLocalization::GetText("PrivacySave"), {0.1f, 0.16f},
                         {0.9f, 0.28f}, PrivacyViews::Accent);
    // On the page with index 2 despite its name. It closes the popup in privacy mode and returns
    // to Page0 otherwise, without saving.
    PrivacyViews::Button(settings, "Page3BackButton", InternalLocalization::GetText("PrivacyBack"), {0.1f, 0.03f},
                         {0.9f, 0.13f}, PrivacyViews::Quiet);
    settings.SetActive(false);
    return root;
}

GameObject& BuildPrivacyPopup() {
    GameObject& root = DimmedRoot(PrivacyTemplates::PrivacyPopup);
    root.AddComponent<DefaultPrivacyPopup>();
    // Lower than the sheets of the consent popup, 40% of the height and not 60%, as it holds one
    // text and two buttons. There is a single page, so nothing has to be hidden.
    GameObject& sheet = PrivacyViews::Panel(root, "Sheet", {0.06f, 0.3f}, {0.94f, 0.7f}, PrivacyViews::Sheet);
    PrivacyViews::Label(sheet, "Body", InternalLocalization::GetText("PrivacyNotice"), {0.06f, 0.5f}, {0.94f, 0.92f}, 40,
                        PrivacyViews::Ink);
    PrivacyViews::Button(sheet, "ContinueButton", InternalLocalization::GetText("PrivacyPlay"), {0.1f, 0.25f},
                         {0.9f, 0.43f}, PrivacyViews::Accent);
    PrivacyViews::Button(sheet, "PrivacyPolicyButton", InternalLocalization::GetText("PrivacyPolicy"), {0.25f, 0.05f},
                         {0.75f, 0.2f}, PrivacyViews::Quiet);
    return root;
}

// Built like the notice, with one text and one button, but driven by DefaultATTPopup and without a
// link to the privacy policy.
GameObject& BuildPreATTPopup() {
    GameObject& root = DimmedRoot(PrivacyTemplates::PreATTPopup);
    root.AddComponent<DefaultATTPopup>();
    GameObject& sheet = PrivacyViews::Panel(root, "Sheet", {0.06f, 0.3f}, {0.94f, 0.7f}, PrivacyViews::Sheet);
    PrivacyViews::Label(sheet, "Body", InternalLocalization::GetText("PrivacyBody"), {0.06f, 0.45f}, {0.94f, 0.92f}, 40,
                        PrivacyViews::Ink);
    PrivacyViews::Button(sheet, "ContinueButton", InternalLocalization::GetText("ConsentContinue"), {0.1f, 0.1f},
                         {0.9f, 0.3f}, PrivacyViews::Accent);
    return root;
}

}  // namespace

// Has to run before a popup is loaded by one of these names. If PrivacyPopup is not registered,
// for example, PrivacyNoticeManager finds no default template, logs an error and shows nothing.
void PrivacyTemplates::Register() {
    using Platform::Engine::TemplateCatalog;
    TemplateCatalog::Register(std::string(PrivacyPanel), &BuildPrivacyPanel);
    TemplateCatalog::Register(std::string(PrivacyPopup), &BuildPrivacyPopup);
    TemplateCatalog::Register(std::string(PreATTPopup), &BuildPreATTPopup);
}

}  // namespace Lanmere::Corvane::Privacy
