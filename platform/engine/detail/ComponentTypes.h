#pragma once

#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Engine::detail {

// Answers "is this component a T?" (a component class or an interface) for the world's look-ups
// without a dynamic_cast once the pair has been asked about. dynamic_cast compares type names at
// every level of the hierarchy it passes, and a look-up passes every component of an object that is
// not the one wanted. Each concrete component type gets a small number when its first component is
// attached, each type asked for a row of answers by that number; the first question of a pair is
// answered by dynamic_cast and remembered. Owned by the world; main thread only, like the world.
class ComponentTypes {
public:
    // Numbers the concrete type of a component being attached.
    void Number(Component& component);

    // dynamic_cast<T*>(&component), remembered per concrete type.
    template <class T>
    T* As(Component& component) {
        const std::uint32_t type = component.typeNumber_;
        const std::size_t row = Row<T>();
        if (type != Component::kUnnumbered && row < answers_.size() && type < answers_[row].size()) {
            const Answer known = answers_[row][type];
            if (known == Answer::No) return nullptr;
            if (known == Answer::Yes) return Cast<T>(component);
        }
        T* found = dynamic_cast<T*>(&component);
        if (type != Component::kUnnumbered) Remember(row, type, found != nullptr);
        return found;
    }

private:
    enum class Answer : std::uint8_t { Unknown, Yes, No };

    // A row per type asked for, numbered in the order first asked (in the process: every world
    // shares the numbering, each keeps its own answers).
    template <class T>
    static std::size_t Row() {
        static const std::size_t row = NextRow();
        return row;
    }
    static std::size_t NextRow();

    // A known match: a class derived from Component is reached by a static_cast, an interface (a
    // cross cast) or a virtual base still by dynamic_cast.
    template <class T>
    static T* Cast(Component& component) {
        if constexpr (requires(Component* c) { static_cast<T*>(c); }) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    void Remember(std::size_t row, std::uint32_t type, bool matches);

    std::unordered_map<std::type_index, std::uint32_t> numbers_;
    std::vector<std::vector<Answer>> answers_;  // [row][concrete type number]
};

}  // namespace Platform::Engine::detail
