/*
 * Three interchangeable ways to lead the player to the next consent step: a view with a button, no
 * view at all, and a native dialog. NativeConsentManager::ShowPreATTPopup creates the popup and
 * hands over a callback, which continues the flow and removes the popup's object. The views differ
 * in when they call it: on a button press, at once, or when the dialog's button is used.
 */
#include "sdk/monetization/privacy/PreATTPopups.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/device/InternalLocalization.h"
#include "sdk/device/NativePopup.h"
#include "sdk/monetization/privacy/PrivacyViews.h"

namespace Lanmere::Corvane::Privacy {
namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that itself contains `from`
    // cannot loop forever. `from` must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void DefaultATTPopup::Start() {
    if (auto* button = Internal::PrivacyViews::FindButton(GetGameObject(), "ContinueButton")) {
        button->SetAction([this] {
            // callback_ is read at the press, so a callback set after Start is still used.
            if (!callback_.IsEmpty()) Tools::Internal::SafeInvoke(callback_);
        });
    }
}

void PreATTEmptyPopup::SetPopupCallback(Listener<void()> callback) {
    // Removes only this component; the callback is a parameter held by value and stays usable
    // afterwards.
    Platform::Engine::GameObject::Destroy(static_cast<Platform::Engine::Component&>(*this));
    if (!callback.IsEmpty()) Tools::Internal::SafeInvoke(callback);
}

PreATTNativePopup::DialogTexts PreATTNativePopup::BuildTexts(const std::string& productName) {
    DialogTexts texts;
    const std::string title = ReplaceAll(Tools::InternalLocalization::GetText("AcceptPrivacyPolicyToPlay"), "%@", productName);
    const auto first = title.find('#');
    // A pair of '#' marks the link: "Accept #Privacy Policy# of %@" with "Foo" gives the link
    // label "Privacy Policy" and the title "Accept Privacy Policy of Foo". With fewer than two
    // marks the link label stays empty.
    const auto second = first == std::string::npos ? std::string::npos : title.find('#', first + 1);
    if (second != std::string::npos) texts.LinkLabel = title.substr(first + 1, second - first - 1);
    texts.Title = title;
    texts.Title.erase(std::remove(texts.Title.begin(), texts.Title.end(), '#'), texts.Title.end());
    std::string label = Tools::InternalLocalization::GetText("ConsentContinue");
    // "CONTINUE" becomes "Continue", and the description quotes the same form as the button. The
    // unsigned char is needed because tolower is undefined for negative values.
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    texts.ButtonLabel = label;
    texts.Description = ReplaceAll(Tools::InternalLocalization::GetText("PressToStartUsingApp"), "%@", label);
    return texts;
}

void PreATTNativePopup::Start() {
    // After the one-frame wait ShowPreATTPopup has set the callback that ShowDialog copies. The
    // reference is tested because the component may be destroyed meanwhile.
    Core::Internal::CoroutineManager::InvokeAfterFrames([this, self = Platform::Engine::ObjectRef<Platform::Engine::Component>(this)] {
        if (self != nullptr) ShowDialog();
    }, 1);
}

void PreATTNativePopup::ShowDialog() {
    auto* app = Platform::Engine::Application::TryCurrent();
    const DialogTexts texts = BuildTexts(app != nullptr ? app->Settings().ProductName : std::string());
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    const std::string link = data != nullptr ? data->PrivacyPolicy : std::string();
    // Copied so that the button does not depend on this component still existing when the player
    // answers.
    Listener<void()> callback = callback_;
    Tools::NativeButton button{texts.ButtonLabel, Listener<void()>::FromCallable(
                                                      [callback] {
                                                          if (!callback.IsEmpty()) Tools::Internal::SafeInvoke(callback);
                                                      },
                                                      "PopupCallback")};
    if (texts.LinkLabel.empty()) {
        Tools::NativePopup::Prompt(texts.Title, texts.Description, std::move(button));
    } else {
        Tools::NativePopup::Prompt(texts.Title, texts.Description, texts.LinkLabel, link, std::move(button));
    }
}

}  // namespace Lanmere::Corvane::Privacy
