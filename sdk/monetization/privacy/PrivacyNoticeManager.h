#pragma once

#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Platform::Engine {
class GameObject;
}

namespace Lanmere::Corvane::Privacy {

// The privacy notice of builds without ads: shown once per installation ("CRV.Privacy.InfoPopupSeen"
// = 1 once it was closed) unless forced. Main thread.
class PrivacyNoticeManager {
public:
    PrivacyNoticeManager() = delete;

    static constexpr std::string_view INFO_POPUP_SEEN_KEY = "CRV.Privacy.InfoPopupSeen";

    static Platform::Engine::RoutineHandle AskConsentAsync(bool forced);
    // Opens the notice when it was not seen before, or when forced, and waits until it is closed.
    static Platform::Engine::Routine AskConsentIEnumerator(bool forced);
    static void OpenPopup();
    static void ClosePopup();
    static bool InfoPopupSeen();
    static void SetInfoPopupSeen(bool seen);

    // The open notice, or none.
    static Platform::Engine::GameObject* InfoPopup();
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Privacy
