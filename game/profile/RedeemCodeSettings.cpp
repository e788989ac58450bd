/*
 * Supplies the redeem-code settings and checks the form of their address. Load prefers the test
 * override, else parses the running application's packaged text; a missing resource and an
 * unreadable one both give none, so callers handle one case.
 */
#include "game/profile/RedeemCodeSettings.h"

#include <cctype>
#include <exception>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/WebRequest.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

std::optional<RedeemCodeSettings>& RedeemTestSettings() {
    static std::optional<RedeemCodeSettings> settings;
    return settings;
}

}  // namespace

bool RedeemCodeSettings::HasAllowedBaseAddress() const {
    std::string lower = BaseAddress;
    // std::tolower is undefined for negative values, hence the step through unsigned char for
    // bytes above 127.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.starts_with("https://")) return lower.size() > 8;
    return lower.starts_with("http://") && Platform::Engine::WebRequest::IsLoopbackUrl(BaseAddress);
}

void RedeemCodeSettings::SetForTests(RedeemCodeSettings settings) { RedeemTestSettings() = std::move(settings); }
void RedeemCodeSettings::ResetForTests() { RedeemTestSettings().reset(); }

std::optional<RedeemCodeSettings> RedeemCodeSettings::Load() {
    if (RedeemTestSettings()) return RedeemTestSettings();
    auto* app = Platform::Engine::Application::TryCurrent();
    if (app == nullptr) return std::nullopt;
    const std::optional<std::string> text = app->Content().LoadText(RESOURCE_PATH);
    if (!text) return std::nullopt;
    try {
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<RedeemCodeSettings>(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Game
