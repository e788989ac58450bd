#pragma once

#include <string>
#include <vector>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform { class DateTime; }

namespace Game {

class MonoActionService;

// The local reminders' common part: while active, every pause of the application lets the manager
// schedule its notifications (OnPauseStatus) and every resume cancels all it scheduled since the
// last resume, so at most one batch is pending and a player who is playing never gets one. Texts
// alternate between two variants by an index kept in the preference store; emoji codes written as
// "[U+1F525]" become their characters. App-wide; the frame hub outlives it. Main thread only.
class BaseNotificationManager : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    void Dismiss() override;

    void OnApplicationPause(bool paused);

    // The last `count` ids scheduled, or all of them when there are no more.
    std::vector<int> GetLastNotificationIds(int count) const;
    const std::vector<int>& IdList() const { return _idList; }

    // Each "[U+hex]" piece becomes the character of that code point, the brackets dropped; when a
    // piece does not convert the text comes back unchanged.
    static std::string GetEmojiByUnicode(const std::string& text);

protected:
    BaseNotificationManager() = default;

    virtual void OnInitialize() = 0;
    virtual void OnPauseStatus() = 0;
    virtual void OnContinueStatus() {}

    void SetNotification(const std::string& title, const std::string& body, Platform::DateTime fireTime,
                         const std::string& reason);
    // Schedules one notification with the texts of headerKey + i and bodyKey + i, i the index stored
    // under prefKey (0 or 1), which moves on to the other one.
    void SetNextNotification(const char* prefKey, const char* headerKey, const char* bodyKey, Platform::DateTime fireTime,
                             const std::string& reason);

    MonoActionService* _monoActionService = nullptr;
    std::vector<int> _idList;
    bool _isActive = false;
};

}  // namespace Game
