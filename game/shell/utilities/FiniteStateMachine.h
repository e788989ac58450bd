#pragma once

#include <map>

namespace Game {

// A table-driven state machine over two enumerations: a current state and, per state, the state
// each trigger leads to. Fire moves the machine only when the table has an entry for the current
// state and the trigger, and says whether it moved (a transition to the same state counts). No
// entry or exit actions, guards or history. Not synchronised: main thread only.
template <class TState, class TTrigger>
class FiniteStateMachine {
public:
    explicit FiniteStateMachine(TState initialState) : _currentState(initialState) {}

    TState CurrentState() const { return _currentState; }

    // Sets the target of (fromState, trigger), replacing an earlier one.
    void AddTransition(TState fromState, TTrigger trigger, TState toState) { _transitions[fromState][trigger] = toState; }

    bool Fire(TTrigger trigger) {
        const auto state = _transitions.find(_currentState);
        if (state == _transitions.end()) return false;
        const auto next = state->second.find(trigger);
        if (next == state->second.end()) return false;
        _currentState = next->second;
        return true;
    }

private:
    std::map<TState, std::map<TTrigger, TState>> _transitions;
    TState _currentState;
};

}  // namespace Game
