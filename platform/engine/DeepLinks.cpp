#include "platform/engine/DeepLinks.h"

#include <utility>

#include "platform/engine/detail/CallbackList.h"

namespace Platform::Engine {
namespace {

struct DeepLinkState {
    std::string absoluteUrl;
    detail::CallbackList<std::string> activated;
};

DeepLinkState& State() {
    static DeepLinkState state;
    return state;
}

}  // namespace

const std::string& DeepLinks::AbsoluteUrl() { return State().absoluteUrl; }

void DeepLinks::SetStartUrl(std::string url) { State().absoluteUrl = std::move(url); }

void DeepLinks::Activate(std::string url) {
    DeepLinkState& state = State();
    state.absoluteUrl = std::move(url);
    const std::string link = state.absoluteUrl;  // a listener may activate another link
    state.activated.Invoke(link);
}

Subscription DeepLinks::OnActivated(std::function<void(const std::string&)> listener) {
    return State().activated.Add(std::move(listener));
}

void DeepLinks::ResetForTests() { State() = DeepLinkState{}; }

}  // namespace Platform::Engine
