/*
 * Holds the latest link and its listeners in one function-local static, created at first use.
 * SetStartUrl only stores a link, while Activate stores it and then notifies. A reference from
 * AbsoluteUrl shows later changes, so copy it to keep a value.
 */
#include "platform/engine/DeepLinks.h"

#include <utility>

#include "platform/engine/detail/CallbackList.h"

namespace Platform::Engine {
namespace {

struct DeepLinkState {
    std::string absoluteUrl;
    detail::CallbackList<std::string> activated;
};

DeepLinkState& TheDeepLinksState() {
    static DeepLinkState state;
    return state;
}

}  // namespace

const std::string& DeepLinks::AbsoluteUrl() { return TheDeepLinksState().absoluteUrl; }

void DeepLinks::SetStartUrl(std::string url) { TheDeepLinksState().absoluteUrl = std::move(url); }

void DeepLinks::Activate(std::string url) {
    DeepLinkState& state = TheDeepLinksState();
    state.absoluteUrl = std::move(url);
    // Listeners get this copy, so a nested Activate that overwrites absoluteUrl leaves the
    // argument of the outer round unchanged.
    const std::string link = state.absoluteUrl;  // a listener may activate another link
    state.activated.Invoke(link);
}

Subscription DeepLinks::OnActivated(std::function<void(const std::string&)> listener) {
    return TheDeepLinksState().activated.Add(std::move(listener));
}

void DeepLinks::ResetForTests() { TheDeepLinksState() = DeepLinkState{}; }

}  // namespace Platform::Engine
