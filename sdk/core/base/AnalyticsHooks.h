#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/Listener.h"

namespace Lanmere::Corvane::Core::Internal {

// What analytics asks of the services it reports about, without including them (they report through
// Reporting, so including them back would close a circle): the user's sampling group, the stored
// progress and its listeners, whether this start is the install's first open, and the stored social
// user id. Filled in once, when the SDK's types are registered (Lanmere::Corvane::RegisterTypes);
// until then the answers are neutral (group 0, progress 0, not a first open, no id). Main thread.
class AnalyticsHooks {
public:
    AnalyticsHooks() = delete;

    static inline bool (*GroupIncludes)(std::int32_t limit) = nullptr;
    static inline std::int32_t (*Progress)() = nullptr;
    static inline void (*AddProgressListener)(const Platform::Listener<void(std::int32_t)>& listener) = nullptr;
    static inline bool (*IsFirstOpen)() = nullptr;
    static inline std::string (*GetSocialId)() = nullptr;
    static inline void (*SetSocialId)(std::string_view id) = nullptr;

    static bool UserGroupIncludes(std::int32_t limit) { return GroupIncludes != nullptr ? GroupIncludes(limit) : 0 < limit; }
    static std::int32_t UserProgress() { return Progress != nullptr ? Progress() : 0; }
    static void FollowProgress(const Platform::Listener<void(std::int32_t)>& listener) {
        if (AddProgressListener != nullptr) AddProgressListener(listener);
    }
    static bool FirstOpen() { return IsFirstOpen != nullptr && IsFirstOpen(); }
    static std::string SocialId() { return GetSocialId != nullptr ? GetSocialId() : std::string(); }
    static void StoreSocialId(std::string_view id) {
        if (SetSocialId != nullptr) SetSocialId(id);
    }
};

}  // namespace Lanmere::Corvane::Core::Internal
