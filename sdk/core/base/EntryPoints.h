#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Corvane::Core::Internal {

// The calls made so far of the SDK's start-up entry points whose services are not part of this
// build yet: each such entry point (an Init that starts nothing, with its neutral answers) notes its
// full name here ("Lanmere.Corvane.Tools.PlayPassManager.Init"), so that the start-up order can be
// checked and the admin panel can show what ran. The real services replace those entry points and
// stop noting. Process-wide, main thread.
class EntryPoints {
public:
    EntryPoints() = delete;

    static void Record(std::string fullName);
    // T's full name, ".", the method.
    template <class T>
    static void Record(std::string_view method) {
        std::string name = Platform::TypeOf<T>().FullName();
        name += '.';
        name += method;
        Record(std::move(name));
    }

    static const std::vector<std::string>& Calls();
    // How many times that entry point was called.
    static int Count(std::string_view fullName);

    // Test fixtures: forgets every call.
    static void Clear();
};

}  // namespace Lanmere::Corvane::Core::Internal
