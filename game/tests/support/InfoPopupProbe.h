/*
 * Gives tests a popup controller that is configured through its public fields and shown through
 * the scene stream. A build copies the current field values into a new view model, hands it to the
 * view and then sends the open event, so texts and colours have to be set before the build runs. A
 * change made after that reaches the screen with the next build at the earliest.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/listeners/Listener.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BaseInfoPopupView.h"
#include "game/ui/popups/BaseInfoPopupViewModel.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "game/ui/popups/IBaseInfoPopupView.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "game/ui/popups/PanelPopupElementModel.h"
#include "platform/engine/math/Color.h"

namespace Game::Tests {

// An information popup of the tests and benchmarks: a text and a button whose tap closes it, on a
// panel of its own colour; N makes distinct controllers of one scene. Queue waits for its turn in
// the scene stream.
template <int N>
class InfoPopupProbe final : public BasePopupViewController<IBaseInfoPopupView> {
public:
    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return openingDuration; }

    void Queue(int order = 0) { streamer->AddToStream(OpenWithStreamCallback(), order); }

    std::string text = "The board has more words than it shows.";
    std::string buttonText = "GOT IT";
    Platform::Engine::Color panelColor{0.95f, 0.85f, 0.2f, 1};
    Platform::Engine::Color textColor{0.1f, 0.1f, 0.1f, 1};
    Platform::Engine::Color buttonColor{0.1f, 0.35f, 0.8f, 1};
    Platform::Engine::Color buttonTextColor{1, 1, 1, 1};
    float openingDuration = 0.3f;
    // Goes up at the start of OnBuild, before the view is filled, so a test can tell a rebuilt
    // popup from one built once.
    int builds = 0;

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Info; }
    void FollowEvents() override {}
    void UnfollowEvents() override {}
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override {
        ++builds;
        auto description = std::make_shared<TextPopupElementModel>();
        description->Text = text;
        description->TextColor = textColor;
        auto button = std::make_shared<RoundedButtonPopupElementModel>();
        button->ButtonModel.Text = buttonText;
        // The listener is bound to this controller, so a tap closes the same instance that built
        // the button.
        button->ButtonModel.OnClick = TANDREL_LISTENER(this, &InfoPopupProbe::Close);
        button->ButtonModel.ColorData = {buttonColor, buttonTextColor};
        BaseInfoPopupViewModel model;
        model.elementModels = {description, button};
        model.backgroundPanelColor = panelColor;
        view()->Initialize(model);
        // Sent last, when the view already holds its model.
        SendPopupOpenEvent();
    }
};

}  // namespace Game::Tests
