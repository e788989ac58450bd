#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/profile/language/SoviLanguage.h"
#include "sdk/analytics/Analytics.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ILevelPlaySource;
class LanguageService;
class LifecycleSegmentationService;
class MenuUserActionEventDispatcher;
class MonoActionService;
class PlayerInventory;
struct EventLogParameters;
struct ExtraWordFoundEvent;
struct ExtraWordPopupOpenEvent;
struct HintUsedEvent;
struct InvalidInputEvent;
struct LastWordFoundEvent;
struct MultipleHintUsedEvent;
struct OfferPopupOpenEvent;
struct ShuffleUsedEvent;
struct WordFoundEvent;
struct WordNotFoundEvent;

// The diary of a level: every word tried on the wheel (found, extra or invalid), hints, shuffles,
// the shop and extra-word popups, backgrounding, back-outs and resumption in a new app session,
// with the seconds between found words. It lives in the preferences from the level's first entry to
// its end, so leaving the level or the app keeps it ("word_logger_last_data": "token|time" pieces
// joined by ","), and is sent once as "user_action_log_complete" when the level ends or the app is
// quit mid-level (then it is kept for the next start). A back-out hands the diary's parameters to
// MenuUserActionEventDispatcher, which sends them when the app is quit from the menu.
//
// It also counts the level's accurate (board words) and inaccurate inputs, stored at once; their
// ratio is the level accuracy the level end carries. Everything is switched by the remote record
// "user_action_logger"; without it (or without its input lengths) no word is written, and accuracy is
// still counted when the record is active. One per game or tutorial-level scene; main thread only.
class UserActionLogger final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    enum class EntryType : std::int32_t {
        ValidWord = 0,
        InvalidWord = 1,
        ExtraWord = 2,
        Hint = 3,
        MultipleHint = 4,
        Shuffle = 5,
        SessionRestart = 6,
        InitialLetterOrder = 7,
        Shop = 8,
        ExtraWordsPopup = 9,
        Interruption = 10,
        BackButton = 11,
    };
    // One written entry: its token and the seconds since the previous found word (-1: none).
    struct WordLogEntry {
        std::string word;
        float time = -1.0f;
    };

    static constexpr const char* CODY_HINT_NOTATION = "C";
    static constexpr const char* HINT_NOTATION = "?";
    static constexpr const char* MULTIPLE_HINT_NOTATION = "??";
    static constexpr const char* SHUFFLE_NOTATION = "%";
    static constexpr const char* SESSION_RESTART_NOTATION = "#";
    static constexpr const char* SHOP_NOTATION = "!";
    static constexpr const char* EXTRA_WORDS_POPUP_NOTATION = "~";
    static constexpr const char* LEVEL_INTERRUPT_NOTATION = "*";
    static constexpr const char* BACK_BUTTON_NOTATION = "<";
    static constexpr const char* SEPARATOR = ",";
    static constexpr const char* DATA_PAIR_SEPARATOR = "|";
    static constexpr const char* COMPLETE_LEVEL_EVENT_KEY = "user_action_log_complete";
    static constexpr const char* LAST_DATA_KEY = "word_logger_last_data";
    static constexpr const char* SESSION_COUNT_KEY = "word_logger_session_count";
    static constexpr const char* SHUFFLE_DATA_KEY = "word_logger_shuffle_data";
    static constexpr const char* ACCURATE_COUNT_KEY = "word_logger_accurate_count";
    static constexpr const char* INACCURATE_COUNT_KEY = "word_logger_inaccurate_count";
    // The words and durations texts are cut into a second parameter past this many characters.
    static constexpr std::size_t PARAMETER_TEXT_LIMIT = 100;
    // Entries are put into the event while their tokens and durations stay below this many characters.
    static constexpr std::size_t ENTRY_TEXT_BUDGET = 201;

    UserActionLogger();
    ~UserActionLogger() override;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // Accurate / (accurate + inaccurate) inputs of the level; 0 when there are none.
    float GetAccuracy() const;
    // The wheel's letters in wheel order, each time it is made.
    void SetInitialLetterOrder(const std::string& letterOrder);
    // The player backs out of the level: a "<" entry, and the diary's parameters go to the menu.
    void BackButtonClicked();
    // The scene's level logic, which gives the level and its play time (it outlives this logger's use).
    void SetLevelSource(ILevelPlaySource* source) { _levelSource = source; }

    const std::vector<WordLogEntry>& Entries() const { return _entries; }

    // The words and durations texts of `entries` for at most max(1, maxCount) entries within the
    // text budget (a negative count is 0): "CAT,#,DOG" and "3,-1,2".
    static std::pair<std::string, std::string> WordsAndDurations(const std::vector<WordLogEntry>& entries, std::int32_t maxCount);
    // The level's seed: its longest board word, then the letters the board words need beyond it.
    static std::string Seed(const std::string& letters, const std::vector<std::string>& boardWords);
    // The daily table index of a daily level id ("1234_..." → 88); 0 when it does not start with a number.
    static std::int32_t TableIndex(const std::string& levelId);

    int backButtonClicks = 0;   // BackButtonClicked calls

private:
    void OnWordFound(const WordFoundEvent& e);
    void OnExtraWordFound(const ExtraWordFoundEvent& e);
    void OnInvalidInput(const InvalidInputEvent& e);
    void OnWordNotFound(const WordNotFoundEvent& e);
    void OnHintUsed(const HintUsedEvent& e);
    void OnMultipleHintUsed(const MultipleHintUsedEvent& e);
    void OnShuffleUsed(const ShuffleUsedEvent& e);
    void OnOfferPopupOpen(const OfferPopupOpenEvent& e);
    void OnExtraWordPopupOpen(const ExtraWordPopupOpenEvent& e);
    void OnLastWordFound(const LastWordFoundEvent& e);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    bool IsActive() const;
    // A word entry when the input's length is one of the record's input lengths.
    void AddWord(const std::string& word, EntryType type);
    void LogEntry(const std::string& token, EntryType type);
    void LogWordList();
    void BuildParameters();
    void StoreAccuracyCounts() const;
    void StoreLetterOrders() const;
    float PlayTime() const;

    PlayerInventory* _playerInventory = nullptr;
    LanguageService* _languageService = nullptr;
    LifecycleSegmentationService* _lifecycleSegmentationService = nullptr;
    MenuUserActionEventDispatcher* _menuDispatcher = nullptr;
    MonoActionService* _monoActionService = nullptr;
    ILevelPlaySource* _levelSource = nullptr;
    std::shared_ptr<EventLogParameters> _parameters;
    std::vector<WordLogEntry> _entries;
    std::vector<std::string> _letterOrders;
    Lanmere::Corvane::GameData::Analytics::Parameters _eventParameters;
    float _lastWordLogTime = 0.0f;
    std::int32_t _levelNumber = 0;
    SoviLanguage _language = SoviLanguage::English;
    bool _levelEnd = false;
    bool _appKilled = false;
    std::int32_t _accurateInputs = 0;
    std::int32_t _inaccurateInputs = 0;
    bool _following = false;
};

}  // namespace Game
