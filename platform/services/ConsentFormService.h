#pragma once

// Stand-in for the client of a consent-management form SDK (the consent form of the IAB
// Transparency and Consent Framework). Nothing leaves the machine. Like the real client it answers
// each request later, from a worker thread of its own: updating the consent information, loading
// the form, and, once the person has answered a shown form, its dismissal. The form is drawn under
// the screen object the caller names (its host), as a dimmed screen with a panel and two buttons,
// "Consent" and "Do not consent"; pressing one (or Answer, for tests and headless runs) writes the
// TC string under "IABTCF_TCString" and the purpose consents under "IABTCF_PurposeConsents" into
// the preference store, on the main thread, removes the form and then reports its dismissal.
//
// What tests can set (Configure): the consent status the update finds, an error for the update,
// the load or the show, and the delay of the answers. WaitIdle waits for the answers under way and
// for those they ask for in turn (the update's answer loads the form); the program's automation
// channel waits so before every frame, so that on its manual clock an answer comes in the next frame
// as on a device it comes long before any time-out. Reset waits for them and goes back to the
// defaults. Requests are counted. Guarded by a lock: the requests and the answer on the main
// thread, the callbacks on the worker threads.

#include <functional>
#include <optional>
#include <string>

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace Platform::Services {

class ConsentFormService {
public:
    ConsentFormService() = delete;

    // As the form SDK numbers them.
    enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

    // An error text, or none.
    using Done = std::function<void(std::optional<std::string> error)>;
    // Whether a form was loaded, or the error.
    using Loaded = std::function<void(bool formLoaded, std::optional<std::string> error)>;

    struct Settings {
        ConsentStatus status = ConsentStatus::Required;
        std::optional<std::string> updateError;
        std::optional<std::string> loadError;
        bool loadGivesNoForm = false;
        std::optional<std::string> showError;
        int answerMilliseconds = 20;
    };

    static void RequestConsentInfoUpdate(Done done);
    static void LoadForm(Loaded loaded);
    // Shows the loaded form under `host`; `dismissed` follows the person's answer (or at once the
    // show error). Without a loaded form it answers the error "No form loaded".
    static void ShowForm(Platform::Engine::RectTransform& host, Done dismissed);
    // The privacy-options form: the same form, opened again.
    static void ShowPrivacyOptionsForm(Platform::Engine::RectTransform& host, Done dismissed);
    static ConsentStatus GetConsentStatus();

    // The form on screen, or nullptr.
    static Platform::Engine::GameObject* ShownForm();
    // Answers the form on screen as its buttons do; false when none is shown. Main thread.
    static bool Answer(bool consent);

    // Tests.
    static void Configure(const Settings& settings);
    static void WaitIdle();
    static void Reset();
    static int UpdateCount();
    static int LoadCount();
    static int ShowCount();
    // The TC string the answer writes: core segment with LastUpdated = `deciseconds` since 1970 and
    // CmpId = `cmpId`, URL-safe Base64 without padding.
    static std::string MakeTCString(long long deciseconds, int cmpId);
};

}  // namespace Platform::Services
