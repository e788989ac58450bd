/*
 * Ties the scheduling of local notifications to the application's pause and resume, leaving what
 * to schedule to a derived class. Initialize hooks OnApplicationPause to the action service; a
 * pause calls the derived OnPauseStatus, which can schedule through SetNotification or
 * SetNextNotification. Both record the id in _idList, and the next resume cancels from that list.
 * Inject has to come first, as the service pointer is used without a null test.
 */
#include "game/menu/BaseNotificationManager.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/shell/MonoActionService.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Utf.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/device/NotificationManager.h"

namespace Game {
namespace {

constexpr std::string_view UNICODE_PREFIX = "U+";
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

}  // namespace

void BaseNotificationManager::Inject(Lanmere::Tandrel::Injector& in) { in(_monoActionService); }

void BaseNotificationManager::Initialize() {
    // The listener is in place before OnInitialize, but it does nothing until _isActive, which
    // starts false and isn't set in this class, has been turned on.
    _monoActionService->AddApplicationPauseListener(TANDREL_LISTENER(this, &BaseNotificationManager::OnApplicationPause));
    OnInitialize();
}

void BaseNotificationManager::Dismiss() {
    // Removal names the same object and method as Initialize did, which is what identifies the
    // listener.
    _monoActionService->RemoveApplicationPauseListener(TANDREL_LISTENER(this, &BaseNotificationManager::OnApplicationPause));
}

void BaseNotificationManager::OnApplicationPause(bool paused) {
    if (!_isActive) return;
    if (paused) {
        OnPauseStatus();
        return;
    }
    // Cancel first, then clear, then the hook: OnContinueStatus sees an empty list, and an id it
    // adds belongs to the next batch.
    for (int id : _idList) Lanmere::Corvane::Tools::NotificationManager::CancelNotification(id);
    _idList.clear();
    OnContinueStatus();
}

std::vector<int> BaseNotificationManager::GetLastNotificationIds(int count) const {
    // Guards the iterator arithmetic below, which would otherwise step before the beginning. With
    // ids 4, 7, 9 a count of 2 gives 7, 9 and 0 gives an empty list; 3, 8 or a negative count
    // gives the whole list.
    if (count < 0 || static_cast<std::size_t>(count) >= _idList.size()) return _idList;
    return {_idList.end() - count, _idList.end()};
}

void BaseNotificationManager::SetNotification(const std::string& title, const std::string& body,
                                              Platform::DateTime fireTime, const std::string& reason) {
    // Keeping the returned id is what lets the resume cancel this notification.
    _idList.push_back(Lanmere::Corvane::Tools::NotificationManager::CreateSingleNotification(title, body, fireTime, reason));
}

void BaseNotificationManager::SetNextNotification(const char* prefKey, const char* headerKey, const char* bodyKey,
                                                  Platform::DateTime fireTime, const std::string& reason) {
    auto& preferences = Platform::Engine::Application::Current().Preferences();
    // A key not stored yet reads as 0, so the first call takes the texts ending in "0" and stores
    // 1; the second takes "1" and stores 0 again. Title and body share the index and so stay a
    // matching pair.
    const int index = preferences.GetInt(prefKey, 0);
    preferences.SetInt(prefKey, (index + 1) % 2);
    using Lanmere::Corvane::Tools::Localization;
    const std::string suffix = std::to_string(index);
    SetNotification(GetEmojiByUnicode(Localization::GetText(std::string(headerKey) + suffix)),
                    GetEmojiByUnicode(Localization::GetText(std::string(bodyKey) + suffix)), fireTime, reason);
}

std::string BaseNotificationManager::GetEmojiByUnicode(const std::string& text) {
    std::string result;
    std::size_t start = 0;
    // "Hi [U+1F525]!" is cut at the brackets into "Hi ", "U+1F525" and "!". The brackets are
    // skipped even around plain words, so "[a]" gives "a". The "<=" allows one last empty piece
    // when the text ends in a bracket.
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("[]", start);
        std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (const std::size_t at = piece.find(UNICODE_PREFIX); at != std::string::npos) {
            piece.erase(at, UNICODE_PREFIX.size());
            std::uint32_t codePoint = 0;
            const auto [next, error] = std::from_chars(piece.data(), piece.data() + piece.size(), codePoint, 16);
            const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
            // The whole rest of the piece must be hexadecimal: "U+1F5ZZ" stops early at "Z", and
            // "x U+41" fails on the "x". Surrogates are refused because they have no UTF-8 form.
            // One bad piece gives up the whole conversion, including pieces already appended to
            // result.
            if (piece.empty() || error != std::errc{} || next != piece.data() + piece.size() || codePoint > LAST_CODE_POINT ||
                surrogate) {
                return text;
            }
            Platform::Utf::AppendUtf8(result, static_cast<char32_t>(codePoint));
        } else {
            result += piece;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

}  // namespace Game
