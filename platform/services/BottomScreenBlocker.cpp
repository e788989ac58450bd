#include "platform/services/BottomScreenBlocker.h"

#include <algorithm>

namespace Platform::Services {
namespace {

struct BottomScreenBlockerState {
    bool exists = false;
    bool visible = false;
    int heightPixels = 0;
    std::vector<std::string> calls;
};

BottomScreenBlockerState& TheBottomScreenBlocker() {
    static BottomScreenBlockerState state;
    return state;
}

}  // namespace

void BottomScreenBlocker::Create(int heightPixels) {
    BottomScreenBlockerState& state = TheBottomScreenBlocker();
    state.calls.push_back("Create(" + std::to_string(heightPixels) + ")");
    state.exists = true;
    state.visible = true;
    state.heightPixels = std::max(heightPixels, 0);
}

void BottomScreenBlocker::Destroy() {
    BottomScreenBlockerState& state = TheBottomScreenBlocker();
    state.calls.emplace_back("Destroy");
    state.exists = false;
    state.visible = false;
    state.heightPixels = 0;
}

void BottomScreenBlocker::Show() {
    BottomScreenBlockerState& state = TheBottomScreenBlocker();
    state.calls.emplace_back("Show");
    state.visible = state.exists;
}

void BottomScreenBlocker::Hide() {
    BottomScreenBlockerState& state = TheBottomScreenBlocker();
    state.calls.emplace_back("Hide");
    state.visible = false;
}

bool BottomScreenBlocker::Exists() { return TheBottomScreenBlocker().exists; }
bool BottomScreenBlocker::Visible() { return TheBottomScreenBlocker().visible; }
int BottomScreenBlocker::HeightPixels() { return TheBottomScreenBlocker().heightPixels; }
const std::vector<std::string>& BottomScreenBlocker::Calls() { return TheBottomScreenBlocker().calls; }

void BottomScreenBlocker::ResetForTests() { TheBottomScreenBlocker() = BottomScreenBlockerState{}; }

}  // namespace Platform::Services
