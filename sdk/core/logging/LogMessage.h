#pragma once

#include <concepts>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/NumberText.h"

namespace Lanmere::Corvane::Core::Internal {

// The text of a log message, made only when a line is written. Texts are taken as they are (a null
// C string and nullptr give the empty text), booleans as "True"/"False", numbers in the invariant
// form, exceptions as their what(), values with a ToString() member or a ToString(value) found by
// argument lookup through it, enumerations as their number. A callable is called and its result
// converted: that is how a caller builds an expensive message only when the level lets it through,
//     Log::Verbose(Tag::DATA, [&] { return "saved " + Describe(domain); });
template <class M>
std::string ToLogText(const M& message);

namespace detail {

template <class M>
concept HasToStringMember = requires(const M& m) {
    { m.ToString() } -> std::convertible_to<std::string>;
};
template <class M>
concept HasToStringFree = requires(const M& m) {
    { ToString(m) } -> std::convertible_to<std::string>;
};

}  // namespace detail

template <class M>
std::string ToLogText(const M& message) {
    using T = std::remove_cvref_t<M>;
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
        const char* text = message;
        return text == nullptr ? std::string() : std::string(text);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(message));
    } else if constexpr (std::is_same_v<T, bool>) {
        return message ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Platform::NumberText::ToString(message);
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        return message.what();
    } else if constexpr (detail::HasToStringMember<T>) {
        return std::string(message.ToString());
    } else if constexpr (detail::HasToStringFree<T>) {
        return std::string(ToString(message));
    } else if constexpr (std::is_enum_v<T>) {
        return Platform::NumberText::ToString(static_cast<std::underlying_type_t<T>>(message));
    } else if constexpr (std::is_invocable_v<const T&>) {
        return ToLogText(message());
    } else {
        static_assert(sizeof(T) == 0, "a log message must be a text, a number, or have a ToString");
    }
}

// A message handed to the logger: a reference to the caller's value and how to turn it into text.
// It refers to the value, so it lives no longer than the call that made it.
class LogMessage {
public:
    template <class M>
        requires(!std::is_same_v<std::remove_cvref_t<M>, LogMessage>)
    LogMessage(const M& message)  // NOLINT: any message converts
        : object_(static_cast<const void*>(&message)), render_(&Render<M>) {}

    std::string Text() const { return render_(object_); }

private:
    template <class M>
    static std::string Render(const void* object) {
        return ToLogText(*static_cast<const M*>(object));
    }

    const void* object_;
    std::string (*render_)(const void*);
};

}  // namespace Lanmere::Corvane::Core::Internal
