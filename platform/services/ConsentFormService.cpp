/*
 * Plays a consent form from request to dismissal. A request counts itself and fixes its outcome
 * from the configured settings under one lock, then hands its callback to a worker thread that
 * waits and calls it. Showing a form builds engine objects under the host and parks the dismissal
 * callback in the shared state; Answer, reached from a button or called directly, takes it out,
 * writes the consent preferences, destroys the form and queues the callback. A load that gives a
 * form has to come before a show. The lock is not recursive, so it is released before AnswerLater,
 * which takes it itself.
 */
#include "platform/services/ConsentFormService.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/WallClock.h"

namespace Platform::Services {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// A button of the stand-in form: runs its action when clicked.
class ConsentFormButton final : public Engine::Cloneable<ConsentFormButton>, public Engine::IPointerClickHandler {
public:
    std::function<void()> action;
    void OnPointerClick(const Engine::PointerEventData&) override {
        if (action) action();
    }
};

// Everything the service keeps between calls. The mutex guards all of it, since a callback on a
// worker thread may make the next request while the main thread reads.
struct ConsentFormServiceState {
    std::mutex mutex;
    ConsentFormService::Settings settings;
    bool formLoaded = false;
    bool answered = false;
    Engine::ObjectRef<GameObject> shown;  // none once the engine has destroyed it
    // Kept from a successful show until Answer or Reset takes it out, or a later show replaces it.
    ConsentFormService::Done dismissed;
    // Threads started and not yet joined. Destroying a joinable std::thread ends the program, so
    // WaitIdle has to empty this list before the static state goes away at exit.
    std::vector<std::thread> workers;
    int updates = 0;
    int loads = 0;
    int shows = 0;
};

ConsentFormServiceState& TheConsentFormServiceState() {
    static ConsentFormServiceState state;
    return state;
}

// Runs `answer` on a worker thread after the configured delay, as the form SDK answers.
void AnswerLater(std::function<void()> answer) {
    auto& state = TheConsentFormServiceState();
    std::lock_guard lock(state.mutex);
    // Copied into the thread, so a later Configure does not change the delay of an answer under
    // way. The answer itself runs without the lock and may therefore call the service again.
    const int delay = state.settings.answerMilliseconds;
    state.workers.emplace_back([delay, answer = std::move(answer)] {
        if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        answer();
    });
}

// Anchors are fractions of the parent's area, and zero offsets put the edges exactly on them.
// Anchors {0.06, 0.25} to {0.94, 0.75} thus give a box 88% as wide and 50% as high as its parent,
// at any screen size.
void Stretch(RectTransform& rect, Engine::Vector2 min, Engine::Vector2 max) {
    rect.SetAnchors(min, max);
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

GameObject& Child(GameObject& parent, const char* name, Engine::Vector2 min, Engine::Vector2 max) {
    GameObject& object = GameObject::Create(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetParent(&parent);
    Stretch(rect, min, max);
    return object;
}

void Label(GameObject& parent, const char* name, std::string text, Engine::Vector2 min, Engine::Vector2 max, int size,
           Engine::Color color) {
    auto& label = Child(parent, name, min, max).AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    // The form is laid out in screen pixels: on a narrow screen its texts take a smaller size
    // instead of losing their ends.
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMinSize(10);
    label.SetResizeTextMaxSize(size);
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    // Lets a tap on the text reach the button's image behind it instead of stopping at the label.
    label.SetRaycastTarget(false);
}

void Button(GameObject& panel, const char* name, const char* text, Engine::Vector2 min, Engine::Vector2 max,
            Engine::Color color, bool consent) {
    GameObject& object = Child(panel, name, min, max);
    object.AddComponent<Engine::Image>().SetColor(color);
    // Goes through the public Answer, so a click and a direct call take the same path. The choice
    // is captured by value because this function has returned long before the click.
    object.AddComponent<ConsentFormButton>().action = [consent] { ConsentFormService::Answer(consent); };
    Label(object, "Label", text, {0.05f, 0.1f}, {0.95f, 0.9f}, 40, {1, 1, 1, 1});
}

GameObject& BuildForm(RectTransform& host) {
    GameObject& root = GameObject::Create("ConsentForm");
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetParent(&host.GetGameObject());
    Stretch(rect, {0, 0}, {1, 1});
    root.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.6f});  // dims and catches taps

    GameObject& panel = Child(root, "Panel", {0.06f, 0.25f}, {0.94f, 0.75f});
    panel.AddComponent<Engine::Image>().SetColor({0.97f, 0.97f, 0.99f, 1});
    Label(panel, "Title", "We value your privacy", {0.05f, 0.78f}, {0.95f, 0.95f}, 52, {0.1f, 0.1f, 0.2f, 1});
    Label(panel, "Body",
          "We and our partners store and access information on your device and process personal data, "
          "such as unique identifiers, for personalised ads and content, ad and content measurement and "
          "product development.",
          {0.06f, 0.36f}, {0.94f, 0.76f}, 32, {0.2f, 0.2f, 0.3f, 1});
    Button(panel, "ConsentButton", "Consent", {0.08f, 0.18f}, {0.92f, 0.32f}, {0.1f, 0.35f, 0.85f, 1}, true);
    Button(panel, "DoNotConsentButton", "Do not consent", {0.08f, 0.03f}, {0.92f, 0.16f}, {0.45f, 0.47f, 0.55f, 1},
           false);
    return root;
}

// Both public show methods end here. A refused show still counts in `shows` and reports through
// the callback; an accepted one stays silent until Answer.
void Show(RectTransform& host, ConsentFormService::Done dismissed) {
    auto& state = TheConsentFormServiceState();
    std::optional<std::string> error;
    {
        std::lock_guard lock(state.mutex);
        ++state.shows;
        // The tests run in order of precedence: with no form loaded and a configured show error,
        // the caller hears "No form loaded". Showing does not clear `formLoaded`, so one load
        // serves for opening the form again later.
        if (!state.formLoaded) {
            error = "No form loaded";
        } else if (state.settings.showError) {
            error = state.settings.showError;
        } else if (state.shown.Get() != nullptr) {
            error = "A form is already shown";
        }
    }
    if (error) {
        // Has to stay outside the block above: AnswerLater locks the same mutex and would wait for
        // itself.
        AnswerLater([dismissed = std::move(dismissed), error] {
            if (dismissed) dismissed(error);
        });
        return;
    }
    // Built without the lock, so engine code run while the objects are made can call the service.
    // The form and its callback are then stored together, so that Answer finds both or neither.
    GameObject& form = BuildForm(host);
    std::lock_guard lock(state.mutex);
    state.shown = &form;
    state.dismissed = std::move(dismissed);
}

// Appends the lowest `length` bits of `value`, highest first, and drops any above them. The value
// 2 in 6 bits becomes 0, 0, 0, 0, 1, 0.
void AppendBits(std::vector<bool>& bits, std::uint64_t value, int length) {
    for (int i = length - 1; i >= 0; --i) bits.push_back(((value >> i) & 1u) != 0);
}

}  // namespace

std::string ConsentFormService::MakeTCString(long long deciseconds, int cmpId) {
    std::vector<bool> bits;
    AppendBits(bits, 2, 6);                                        // version
    // Both times are the same moment, as the string is made anew with each answer rather than
    // updated.
    AppendBits(bits, static_cast<std::uint64_t>(deciseconds), 36);  // created
    AppendBits(bits, static_cast<std::uint64_t>(deciseconds), 36);  // last updated
    AppendBits(bits, static_cast<std::uint64_t>(cmpId), 12);
    AppendBits(bits, 1, 12);      // CMP version
    AppendBits(bits, 1, 6);       // consent screen
    AppendBits(bits, 4 * 26 + 13, 12);  // consent language "EN"
    AppendBits(bits, 150, 12);    // vendor list version
    AppendBits(bits, 4, 6);       // policy version
    AppendBits(bits, 1, 1);       // service specific
    AppendBits(bits, 0, 1);       // non-standard texts
    AppendBits(bits, 0, 12);      // special feature opt-ins
    AppendBits(bits, 0, 24);      // purposes consent (kept in the purpose consents text)
    AppendBits(bits, 0, 24);      // purposes legitimate interest
    AppendBits(bits, 0, 1);       // purpose one treatment
    AppendBits(bits, 0, 12);      // publisher country code
    AppendBits(bits, 0, 16);      // max vendor id: no vendors
    AppendBits(bits, 0, 1);
    AppendBits(bits, 0, 16);
    AppendBits(bits, 0, 1);
    AppendBits(bits, 0, 12);      // no publisher restrictions
    while (bits.size() % 8 != 0) bits.push_back(false);
    // Real strings seldom end on a whole Base64 group; neither does this one, so readers must pad.
    if ((bits.size() / 8) % 3 == 0) bits.insert(bits.end(), 8, false);
    // The fields come to 259 bits, filled up to 264, which is 33 bytes. As 33 divides by 3, one
    // more zero byte is added, making 34; these encode to 46 characters once the two padding signs
    // are removed.
    std::vector<std::uint8_t> bytes(bits.size() / 8, 0);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // The first bit of each group of eight is the byte's highest. Bit 10 goes into byte 1 with
        // the mask 0x80 >> 2, which is 0x20.
        if (bits[i]) bytes[i / 8] = static_cast<std::uint8_t>(bytes[i / 8] | (0x80u >> (i % 8)));
    }
    // The standard alphabet is turned into the URL-safe one by swapping its two special
    // characters; the padding goes last.
    std::string text = Base64::Encode(bytes);
    for (char& c : text) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    while (!text.empty() && text.back() == '=') text.pop_back();
    return text;
}

void ConsentFormService::RequestConsentInfoUpdate(Done done) {
    std::optional<std::string> error;
    {
        std::lock_guard lock(TheConsentFormServiceState().mutex);
        ++TheConsentFormServiceState().updates;
        // Taken at the time of the request, so settings changed while the answer is under way do
        // not affect it.
        error = TheConsentFormServiceState().settings.updateError;
    }
    AnswerLater([done = std::move(done), error] {
        if (done) done(error);
    });
}

void ConsentFormService::LoadForm(Loaded loaded) {
    auto& state = TheConsentFormServiceState();
    bool formLoaded = false;
    std::optional<std::string> error;
    {
        std::lock_guard lock(state.mutex);
        ++state.loads;
        error = state.settings.loadError;
        // Three outcomes are possible: an error, no error but no form, or a form.
        formLoaded = !error && !state.settings.loadGivesNoForm;
        // Set with the request, not when the answer arrives. A load that fails or gives no form
        // also takes back a form loaded earlier.
        state.formLoaded = formLoaded;
    }
    AnswerLater([loaded = std::move(loaded), formLoaded, error] {
        if (loaded) loaded(formLoaded, error);
    });
}

void ConsentFormService::ShowForm(RectTransform& host, Done dismissed) { Show(host, std::move(dismissed)); }

void ConsentFormService::ShowPrivacyOptionsForm(RectTransform& host, Done dismissed) { Show(host, std::move(dismissed)); }

ConsentFormService::ConsentStatus ConsentFormService::GetConsentStatus() {
    std::lock_guard lock(TheConsentFormServiceState().mutex);
    auto& state = TheConsentFormServiceState();
    // Either answer counts as Obtained, refusal included; what the person chose is found only in
    // the purpose consents. The configured status shows again after Reset.
    return state.answered ? ConsentStatus::Obtained : state.settings.status;
}

GameObject* ConsentFormService::ShownForm() {
    std::lock_guard lock(TheConsentFormServiceState().mutex);
    return TheConsentFormServiceState().shown.Get();
}

// Closes the form in a fixed order: forget it, write the preferences, destroy it, then queue the
// dismissal.
bool ConsentFormService::Answer(bool consent) {
    auto& state = TheConsentFormServiceState();
    GameObject* form = nullptr;
    Done dismissed;
    {
        std::lock_guard lock(state.mutex);
        form = state.shown.Get();
        if (form == nullptr) return false;
        // Clearing the reference under the lock lets only one answer through per form: a second
        // press finds none and returns false.
        state.shown.Reset();
        dismissed = std::move(state.dismissed);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        state.dismissed = nullptr;
        state.answered = true;
    }
    // A tick is 100 nanoseconds, so dividing by 1,000,000 gives tenths of a second: one second is
    // 10,000,000 ticks and becomes 10.
    const auto sinceEpoch = WallClock::UtcNow().Ticks() - DateTime::UnixEpochTicks;
    Engine::Prefs().SetString("IABTCF_TCString", MakeTCString(sinceEpoch / 1'000'000, 300));
    // Written before the dismissal is queued, so its handler already reads the new choice. One
    // digit stands for each of ten purposes, all granted or all refused.
    Engine::Prefs().SetString("IABTCF_PurposeConsents", consent ? "1111111111" : "0000000000");
    GameObject::Destroy(*form);
    AnswerLater([dismissed = std::move(dismissed)] {
        if (dismissed) dismissed(std::nullopt);
    });
    return true;
}

void ConsentFormService::Configure(const Settings& settings) {
    std::lock_guard lock(TheConsentFormServiceState().mutex);
    // Replaces the settings as a whole: a field the caller leaves alone goes back to its default.
    // The counters, the loaded form and a given answer stay.
    TheConsentFormServiceState().settings = settings;
}

// Must not be called from an answer's own callback, whose thread would then have to join itself.
void ConsentFormService::WaitIdle() {
    // An answer may ask for the next step (the update's answer loads the form): those are waited
    // for too.
    for (;;) {
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(TheConsentFormServiceState().mutex);
            // The list is taken out under the lock but joined without it, because an answer that
            // makes another request needs the lock to add its thread. The next round picks that
            // thread up.
            workers = std::move(TheConsentFormServiceState().workers);
            TheConsentFormServiceState().workers.clear();
        }
        if (workers.empty()) return;
        for (auto& worker : workers) worker.join();
    }
}

void ConsentFormService::Reset() {
    // Comes before the lock, which WaitIdle takes too, and before the clearing, so that no late
    // answer changes the fresh state.
    WaitIdle();
    std::lock_guard lock(TheConsentFormServiceState().mutex);
    auto& state = TheConsentFormServiceState();
    state.settings = Settings{};
    state.formLoaded = false;
    state.answered = false;
    state.shown.Reset();
    state.dismissed = nullptr;
    state.updates = state.loads = state.shows = 0;
}

int ConsentFormService::UpdateCount() {
    std::lock_guard lock(TheConsentFormServiceState().mutex);
    return TheConsentFormServiceState().updates;
}

int ConsentFormService::LoadCount() {
    std::lock_guard lock(TheConsentFormServiceState().mutex);
    return TheConsentFormServiceState().loads;
}

int ConsentFormService::ShowCount() {
    std::lock_guard lock(TheConsentFormServiceState().mutex);
    return TheConsentFormServiceState().shows;
}

}  // namespace Platform::Services
