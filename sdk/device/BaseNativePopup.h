#pragma once

#include <utility>

#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/device/MessageState.h"

namespace Lanmere::Corvane::Tools::Internal {

// The platform's native dialogs. This build shows none; what the SDK shares of them is the three-way
// dispatch of a dialog's outcome (ActionPack). Main thread.
class BaseNativePopup {
public:
    // The callbacks of one dialog, by outcome: the first for Accepted, the second for Remind, the
    // third for Declined (each may be empty). Invoke calls the chosen one with the value through
    // SafeInvoke; any other outcome calls nothing.
    template <class T>
    class ActionPack {
    public:
        using Action = Listener<void(T)>;

        ActionPack(Action firstAction, Action secondAction, Action thirdAction)
            : _firstAction(std::move(firstAction)),
              _secondAction(std::move(secondAction)),
              _thirdAction(std::move(thirdAction)) {}

        void Invoke(MessageState messageState, T value) const {
            const Action* chosen = nullptr;
            switch (messageState) {
                case MessageState::Accepted: chosen = &_firstAction; break;
                case MessageState::Remind: chosen = &_secondAction; break;
                case MessageState::Declined: chosen = &_thirdAction; break;
            }
            if (chosen != nullptr && !chosen->IsEmpty()) SafeInvoke(*chosen, value);
        }

    private:
        Action _firstAction;
        Action _secondAction;
        Action _thirdAction;
    };

    virtual ~BaseNativePopup() = default;
};

}  // namespace Lanmere::Corvane::Tools::Internal
