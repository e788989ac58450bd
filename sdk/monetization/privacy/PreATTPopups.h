#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Privacy {

// What a pre-prompt view offers: the callback its continue action calls.
class IPreATTPopup {
public:
    virtual ~IPreATTPopup() = default;
    virtual Listener<void()> GetPopupCallback() const = 0;
    virtual void SetPopupCallbackValue(Listener<void()> callback) = 0;
    // Sets the callback; a view may act on it at once.
    virtual void SetPopupCallback(Listener<void()> callback) { SetPopupCallbackValue(std::move(callback)); }
};

// The SDK's pre-prompt view: its continue button (the child "ContinueButton") calls the callback.
class DefaultATTPopup final : public Platform::Engine::Cloneable<DefaultATTPopup>, public IPreATTPopup {
public:
    Listener<void()> GetPopupCallback() const override { return callback_; }
    void SetPopupCallbackValue(Listener<void()> callback) override { callback_ = std::move(callback); }

protected:
    void Start() override;

private:
    Listener<void()> callback_;
};

// No view of its own: setting the callback removes the component and calls it at once, so the flow
// passes straight on to the platform's prompt.
class PreATTEmptyPopup final : public Platform::Engine::Cloneable<PreATTEmptyPopup>, public IPreATTPopup {
public:
    Listener<void()> GetPopupCallback() const override { return {}; }
    void SetPopupCallbackValue(Listener<void()>) override {}
    void SetPopupCallback(Listener<void()> callback) override;
};

// Shows the platform's native dialog instead of a view, one frame after the view starts: the
// privacy-policy title with its link and one continue button that calls the callback.
class PreATTNativePopup final : public Platform::Engine::Cloneable<PreATTNativePopup>, public IPreATTPopup {
public:
    Listener<void()> GetPopupCallback() const override { return callback_; }
    void SetPopupCallbackValue(Listener<void()> callback) override { callback_ = std::move(callback); }

    // The dialog's texts from the SDK's own texts and the app's product name.
    struct DialogTexts {
        std::string Title;
        std::string LinkLabel;
        std::string Description;
        std::string ButtonLabel;
    };
    static DialogTexts BuildTexts(const std::string& productName);

protected:
    void Start() override;

private:
    void ShowDialog();
    Listener<void()> callback_;
};

}  // namespace Lanmere::Corvane::Privacy
