/*
 * Turns the play events of one level into a text diary in the preferences and, from it, the
 * parameters of one analytics event. The event handlers check their switches and pass tokens to
 * LogEntry, which appends to both _entries and the stored text, so Initialize can rebuild the list
 * when the level is entered again. BuildParameters combines the entries with the stored letter
 * orders, the level and the injected services; LogWordList sends the result, while
 * BackButtonClicked hands it to the menu dispatcher. The level source has to be set and Initialize
 * run before events arrive, and Dismiss ends the listening without touching the stored diary.
 */
#include "game/telemetry/UserActionLogger.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/levels/Level.h"
#include "game/core/levels/Word.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/events/ShuffleUsedEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/shell/parameters/EventLogParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/telemetry/ILevelPlaySource.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/telemetry/MenuUserActionEventDispatcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/NumberText.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game {
namespace {

using Lanmere::Corvane::GameData::Analytics;
using Lanmere::Corvane::GameData::EventParam;

Platform::Engine::PreferenceStore& DiaryPreferences() { return Platform::Engine::Application::Current().Preferences(); }

// The characters of a UTF-8 text, each as its own text (a broken sequence counts byte by byte).
std::vector<std::string> DiaryCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence length: 0xC3 shifted right by 5 is
        // 0x6, so "É" (0xC3 0x89) is taken as one text of two bytes. A stray continuation byte
        // matches no pattern and counts as one, so the loop moves on by at least one byte each
        // time.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is taken one byte at a time, which keeps i
        // from passing the end.
        if (i + length > text.size()) length = 1;
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::size_t DiaryLength(std::string_view text) { return DiaryCharacters(text).size(); }

// The first `count` characters of a UTF-8 text, and the rest.
std::pair<std::string, std::string> DiarySplit(const std::string& text, std::size_t count) {
    // The character count is turned into a byte offset so that the cut falls between characters,
    // not inside one. With a count past the end the first part is the whole text and the rest is
    // empty.
    std::size_t bytes = 0;
    const std::vector<std::string> characters = DiaryCharacters(text);
    for (std::size_t i = 0; i < count && i < characters.size(); ++i) bytes += characters[i].size();
    return {text.substr(0, bytes), text.substr(bytes)};
}

// One more input, stopping at the largest count an int holds.
void DiaryCountInput(std::int32_t& count) {
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

// The time of an entry as the diary stores it: invariant, "." decimals, -1 for none.
std::string DiaryTimeText(float time) { return Platform::NumberText::RoundTrip(time + 0.0f); }

// Gives one piece more than there are separators, keeping empty ones: "CAT|3" gives "CAT" and "3",
// and an empty text gives a single empty piece. Callers may therefore read the first piece without
// a check, but must test for an empty stored text themselves or they would restore one blank
// entry.
std::vector<std::string> DiarySplitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return pieces;
}

// The reverse of DiarySplitAt with ','. A piece that held a comma itself would come back as two.
std::string DiaryJoin(const std::vector<std::string>& pieces) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += ',';
        joined += pieces[i];
    }
    return joined;
}

}  // namespace

UserActionLogger::UserActionLogger() = default;
UserActionLogger::~UserActionLogger() = default;

// The code below accepts null for these services: the level number falls back to 0, the language
// to English and the lifecycle values to neutral ones, and without the mono action service no
// pause or quit is heard.
void UserActionLogger::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in(_languageService, false);
    in(_lifecycleSegmentationService, false);
    in(_menuDispatcher, false);
    in(_monoActionService, false);
}

void UserActionLogger::Initialize() {
    _parameters = RemoteConfigController::GetWordLogParameters();
    // The lists are emptied before the stored diary is read, so running this again on the same
    // object does not double the entries.
    _entries.clear();
    _letterOrders.clear();
    _eventParameters.clear();
    _lastWordLogTime = 0.0f;
    auto& preferences = DiaryPreferences();
    const std::string diary = preferences.GetString(LAST_DATA_KEY, "");
    if (!diary.empty()) {
        for (const std::string& piece : DiarySplitAt(diary, ',')) {
            const std::vector<std::string> parts = DiarySplitAt(piece, '|');
            // A piece with no time, or with one that cannot be parsed, is kept as an entry without
            // a duration.
            float time = -1.0f;
            if (parts.size() >= 2) time = Platform::NumberText::TryParseSingle(parts[1]).value_or(-1.0f);
            // The durations of found words add up to the play time of the last one, which is not
            // stored itself. From "CAT|3,#|-1,DOG|2" the sum is 5, so a word found at play time 9
            // gets 4 seconds. Entries at -1 are left out because they measure nothing.
            if (time > -1.0f) _lastWordLogTime += time;
            _entries.push_back({parts[0], time});
        }
    }
    // Only a diary that already has entries gets the restart mark, so a fresh level never opens
    // with it. LogEntry stores the current session count along with the mark, so entering the
    // level again in the same session adds no second one.
    if (!_entries.empty() &&
        Lanmere::Corvane::Core::SessionTracker::GetSessionCount() != preferences.GetInt(SESSION_COUNT_KEY, 0)) {
        LogEntry(SESSION_RESTART_NOTATION, EntryType::SessionRestart);
    }
    // A damaged preference (a negative count) starts its count afresh.
    _accurateInputs = std::max(0, preferences.GetInt(ACCURATE_COUNT_KEY, 0));
    _inaccurateInputs = std::max(0, preferences.GetInt(INACCURATE_COUNT_KEY, 0));
    // Level number and language are read once here, so the event reports the values the scene
    // started with even if the inventory or the language changes before it is sent.
    _levelNumber = _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
    _language = _languageService != nullptr ? _languageService->Language() : SoviLanguage::English;
    _levelEnd = false;
    _appKilled = false;

    // Each listener added here needs its counterpart in Dismiss; a new event has to be added in
    // both places.
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnWordFound));
    FollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnExtraWordFound));
    FollowEvent<InvalidInputEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnInvalidInput));
    FollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnWordNotFound));
    FollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnHintUsed));
    FollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnMultipleHintUsed));
    FollowEvent<ShuffleUsedEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnShuffleUsed));
    FollowEvent<OfferPopupOpenEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnOfferPopupOpen));
    FollowEvent<ExtraWordPopupOpenEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnExtraWordPopupOpen));
    FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnLastWordFound));
    if (_monoActionService != nullptr) {
        _monoActionService->AddApplicationPauseListener(TANDREL_LISTENER(this, &UserActionLogger::OnApplicationPause));
        _monoActionService->AddApplicationQuitListener(TANDREL_LISTENER(this, &UserActionLogger::OnApplicationQuit));
    }
    _following = true;
}

void UserActionLogger::Dismiss() {
    // Makes a second call, or a call without a preceding Initialize, do nothing.
    if (!_following) return;
    _following = false;
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnWordFound));
    UnfollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnExtraWordFound));
    UnfollowEvent<InvalidInputEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnInvalidInput));
    UnfollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnWordNotFound));
    UnfollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnHintUsed));
    UnfollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnMultipleHintUsed));
    UnfollowEvent<ShuffleUsedEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnShuffleUsed));
    UnfollowEvent<OfferPopupOpenEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnOfferPopupOpen));
    UnfollowEvent<ExtraWordPopupOpenEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnExtraWordPopupOpen));
    UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &UserActionLogger::OnLastWordFound));
    if (_monoActionService != nullptr) {
        _monoActionService->RemoveApplicationPauseListener(TANDREL_LISTENER(this, &UserActionLogger::OnApplicationPause));
        _monoActionService->RemoveApplicationQuitListener(TANDREL_LISTENER(this, &UserActionLogger::OnApplicationQuit));
    }
}

bool UserActionLogger::IsActive() const { return _parameters != nullptr && _parameters->isActive; }

float UserActionLogger::GetAccuracy() const {
    // Summed wide: stored counts may be as large as an int holds.
    const double all = static_cast<double>(_accurateInputs) + static_cast<double>(_inaccurateInputs);
    // Three accurate inputs and one inaccurate give 0.75. The test for 0 avoids dividing by zero
    // before the first counted input.
    return all == 0 ? 0.0f : static_cast<float>(static_cast<double>(_accurateInputs) / all);
}

// Without a level source the time is 0, and LogEntry would then subtract the last word's time from
// it: after a restored total of 5 the next found word would get -5. The source must therefore be
// set before words are found.
float UserActionLogger::PlayTime() const { return _levelSource != nullptr ? _levelSource->GetPlayTime() : 0.0f; }

void UserActionLogger::StoreAccuracyCounts() const {
    DiaryPreferences().SetInt(ACCURATE_COUNT_KEY, _accurateInputs);
    DiaryPreferences().SetInt(INACCURATE_COUNT_KEY, _inaccurateInputs);
}

// Rewrites the whole stored list from memory, so _letterOrders must already hold the earlier
// orders; SetInitialLetterOrder loads them.
void UserActionLogger::StoreLetterOrders() const { DiaryPreferences().SetString(SHUFFLE_DATA_KEY, DiaryJoin(_letterOrders)); }

// ---- Entries ----

void UserActionLogger::AddWord(const std::string& word, EntryType type) {
    // Without the record's input lengths no word is written (the counts are kept by the callers).
    if (_parameters == nullptr) return;
    // The length is in characters, not bytes, so an accented letter counts as one when compared
    // with the record's lengths.
    const auto length = static_cast<std::int32_t>(DiaryLength(word));
    const auto& lengths = _parameters->inputLengths;
    if (std::find(lengths.begin(), lengths.end(), length) == lengths.end()) return;
    LogEntry(word, type);
}

// Tokens must contain neither "," nor "|", since Initialize splits the stored text at both.
void UserActionLogger::LogEntry(const std::string& token, EntryType type) {
    float time = -1.0f;
    // Only a found word is timed and moves _lastWordLogTime. Words found at play times 3 and 5 get
    // 3 and 2 seconds; a hint or shuffle between them gets -1 and leaves the second word's
    // duration as it is. A found word that AddWord turns away for its length does not move the
    // time either, so the next one covers both gaps.
    if (type == EntryType::ValidWord) {
        const float playTime = PlayTime();
        time = playTime - _lastWordLogTime;
        _lastWordLogTime = playTime;
    }
    _entries.push_back({token, time});
    auto& preferences = DiaryPreferences();
    // The stored text is extended rather than rebuilt: "CAT|3" followed by a restart mark becomes
    // "CAT|3,#|-1". It thus stays in step with _entries after every entry, not just at the level's
    // end.
    std::string diary = preferences.GetString(LAST_DATA_KEY, "");
    if (!diary.empty()) diary += SEPARATOR;
    diary += token + DATA_PAIR_SEPARATOR + DiaryTimeText(time);
    preferences.SetString(LAST_DATA_KEY, diary);
    // Records which session wrote last; Initialize compares it to detect a resumption.
    preferences.SetInt(SESSION_COUNT_KEY, Lanmere::Corvane::Core::SessionTracker::GetSessionCount());
}

// The accurate count rises for every found word while the record is active, even when AddWord
// writes no entry because of the word's length.
void UserActionLogger::OnWordFound(const WordFoundEvent& e) {
    if (!IsActive()) return;
    AddWord(e.Word != nullptr ? e.Word->V : std::string(), EntryType::ValidWord);
    DiaryCountInput(_accurateInputs);
    StoreAccuracyCounts();
}

void UserActionLogger::OnExtraWordFound(const ExtraWordFoundEvent& e) {
    if (IsActive() && _parameters->logExtraWord) AddWord(e.Value, EntryType::ExtraWord);
}

// Writes an entry but leaves the accuracy counts alone; OnWordNotFound is the handler that raises
// the inaccurate count.
void UserActionLogger::OnInvalidInput(const InvalidInputEvent& e) {
    if (IsActive() && _parameters->logInvalidInput) AddWord(e.Value, EntryType::InvalidWord);
}

void UserActionLogger::OnWordNotFound(const WordNotFoundEvent& e) {
    // This switch governs the count as well as the entry: with logInvalidInput off, no inaccurate
    // input is added and the accuracy can only rise.
    if (!IsActive() || !_parameters->logInvalidInput) return;
    AddWord(e.Value, EntryType::InvalidWord);
    // Such an input stays in the diary but does not lower the accuracy.
    if (e.NoThreeLetterExtra) return;
    DiaryCountInput(_inaccurateInputs);
    StoreAccuracyCounts();
}

// Hints and popups depend on their own switch alone and not on IsActive. Their entries can
// therefore be stored while the record is inactive, but LogWordList sends nothing until it is
// active.
void UserActionLogger::OnHintUsed(const HintUsedEvent& e) {
    if (_parameters == nullptr || !_parameters->logHint) return;
    LogEntry(e.source == HintUsageSource::CellFound ? CODY_HINT_NOTATION : HINT_NOTATION, EntryType::Hint);
}

void UserActionLogger::OnMultipleHintUsed(const MultipleHintUsedEvent& /*e*/) {
    if (_parameters != nullptr && _parameters->logHint) LogEntry(MULTIPLE_HINT_NOTATION, EntryType::MultipleHint);
}

// Shuffles are written whatever the record says. The new order is stored as well, because
// BuildParameters takes the "shuffle" value from the preferences and not from _letterOrders.
void UserActionLogger::OnShuffleUsed(const ShuffleUsedEvent& e) {
    _letterOrders.push_back(e.LetterOrder);
    LogEntry(SHUFFLE_NOTATION, EntryType::Shuffle);
    StoreLetterOrders();
}

void UserActionLogger::OnOfferPopupOpen(const OfferPopupOpenEvent& /*e*/) {
    if (_parameters != nullptr && _parameters->logSettingsPopup) LogEntry(SHOP_NOTATION, EntryType::Shop);
}

void UserActionLogger::OnExtraWordPopupOpen(const ExtraWordPopupOpenEvent& /*e*/) {
    if (_parameters != nullptr && _parameters->logExtraWordsPopup) LogEntry(EXTRA_WORDS_POPUP_NOTATION, EntryType::ExtraWordsPopup);
}

// Appends the wheel's order to those already stored for this level and takes the joined list into
// memory. It has to come after Initialize, which empties _letterOrders, and before the first
// shuffle, which would otherwise overwrite the stored orders with its own.
void UserActionLogger::SetInitialLetterOrder(const std::string& letterOrder) {
    std::string letters;
    for (const std::string& character : DiaryCharacters(letterOrder)) letters += character;
    std::vector<std::string> orders;
    const std::string stored = DiaryPreferences().GetString(SHUFFLE_DATA_KEY, "");
    if (!stored.empty()) orders = DiarySplitAt(stored, ',');
    orders.push_back(letters);
    _letterOrders = std::move(orders);
    StoreLetterOrders();
}

// ---- Level end, back-out, background and quit ----

void UserActionLogger::OnLastWordFound(const LastWordFoundEvent& /*e*/) {
    // From here on, pausing adds no interruption entry and quitting sends nothing, so the level is
    // not reported a second time.
    _levelEnd = true;
    _appKilled = false;
    // Must come before the clearing below, since the event is built from _entries and from the
    // stored letter orders.
    LogWordList();
    _letterOrders.clear();
    DiaryPreferences().SetString(SHUFFLE_DATA_KEY, "");
    _entries.clear();
    DiaryPreferences().SetString(LAST_DATA_KEY, "");
    // GetAccuracy answers 0 after this, so whoever needs the level's accuracy has to read it
    // before this handler runs.
    _accurateInputs = 0;
    _inaccurateInputs = 0;
    StoreAccuracyCounts();
}

void UserActionLogger::BackButtonClicked() {
    // Counted before the switch is tested, so clicks are counted even when the record is off.
    ++backButtonClicks;
    if (!IsActive()) return;
    LogEntry(BACK_BUTTON_NOTATION, EntryType::BackButton);
    // Built after the entry is logged so that the parameters include the back-out itself. Nothing
    // is sent from here.
    BuildParameters();
    if (_menuDispatcher != nullptr) _menuDispatcher->SetLastEventParams(_eventParameters);
}

void UserActionLogger::OnApplicationPause(bool paused) {
    // Only going to the background is marked; the return leaves no entry.
    if (paused && !_levelEnd && IsActive()) LogEntry(LEVEL_INTERRUPT_NOTATION, EntryType::Interruption);
}

void UserActionLogger::OnApplicationQuit() {
    if (_levelEnd || !IsActive()) return;
    // Makes BuildParameters add "app_close". The stored diary is not cleared, so the level goes on
    // with it at the next start, and its later event contains these entries again.
    _appKilled = true;
    LogWordList();
}

void UserActionLogger::LogWordList() {
    // A level without entries sends no event, even when it was completed.
    if (!IsActive() || _entries.empty()) return;
    BuildParameters();
    Analytics::LogEvent(COMPLETE_LEVEL_EVENT_KEY, _eventParameters);
}

// ---- The event's parameters ----

std::pair<std::string, std::string> UserActionLogger::WordsAndDurations(const std::vector<WordLogEntry>& entries, std::int32_t maxCount) {
    // At least one entry is allowed, so a count of 0 or below still reports the first one.
    const std::size_t limit = static_cast<std::size_t>(std::max<std::int32_t>(1, std::max<std::int32_t>(0, maxCount)));
    std::string words;
    std::string durations;
    std::size_t total = 0;
    std::size_t appended = 0;
    for (const WordLogEntry& entry : entries) {
        // Positive times are rounded to whole seconds; 0 and the -1 of untimed entries are written
        // as they are.
        const std::string duration = entry.time > 0.0f ? Platform::NumberText::Fixed(static_cast<double>(entry.time), 0)
                                                       : Platform::NumberText::ToString(entry.time + 0.0f);
        // Each entry costs its token, its duration and one separator: "CAT" with "3" costs 5, "#"
        // with "-1" costs 4. The entry that brings the sum to the budget is dropped along with all
        // after it, so both texts keep the same number of pieces. As the sum stays at 200 or less,
        // neither text exceeds 199 characters, which fits in the two parameters of 100 that
        // BuildParameters can give it.
        total += DiaryLength(entry.word) + duration.size() + 1;
        if (total >= ENTRY_TEXT_BUDGET) break;
        words += entry.word + SEPARATOR;
        durations += duration + SEPARATOR;
        if (++appended >= limit) break;
    }
    // Only a text that has something loses its trailing separator.
    if (!words.empty()) words.pop_back();
    if (!durations.empty()) durations.pop_back();
    return {words, durations};
}

std::string UserActionLogger::Seed(const std::string& letters, const std::vector<std::string>& boardWords) {
    // A list rather than a map, because the order in which characters are first seen decides the
    // order of the seed's tail.
    std::vector<std::pair<std::string, int>> counts;
    // The returned pointer is valid only until the next emplace_back on counts, so it is used at
    // once and not kept.
    const auto countOf = [&counts](const std::string& character) -> int* {
        for (auto& [known, count] : counts) {
            if (known == character) return &count;
        }
        return nullptr;
    };
    // The wheel's letters are counted first, so one that no board word uses still ends up in the
    // seed.
    for (const std::string& character : DiaryCharacters(letters)) {
        if (int* count = countOf(character)) {
            ++*count;
        } else {
            counts.emplace_back(character, 1);
        }
    }
    std::vector<std::string> longest;
    for (const std::string& word : boardWords) {
        const std::vector<std::string> characters = DiaryCharacters(word);
        // Only a strictly longer word replaces the current one, so among equals the first on the
        // board wins.
        if (characters.size() > longest.size()) longest = characters;
        std::vector<std::pair<std::string, int>> inWord;
        for (const std::string& character : characters) {
            auto found = std::find_if(inWord.begin(), inWord.end(), [&character](const auto& p) { return p.first == character; });
            if (found != inWord.end()) {
                ++found->second;
            } else {
                inWord.emplace_back(character, 1);
            }
        }
        // A character's count becomes the highest number that any single word or the wheel needs,
        // not the sum over the words, because words can share letters.
        for (const auto& [character, count] : inWord) {
            if (int* known = countOf(character)) {
                *known = std::max(*known, count);
            } else {
                counts.emplace_back(character, count);
            }
        }
    }
    // Letters "CATS" with the words CAT, SAT and TOSS give C1 A1 T1 S2 O1. The longest word TOSS
    // comes first and uses up T, O and both S, and the remaining C and A follow: "TOSSCA". Without
    // board words the seed is just the wheel's letters, with repeats grouped.
    std::string seed;
    for (const std::string& character : longest) {
        seed += character;
        // Cannot go below zero, since the longest word was itself counted above.
        if (int* count = countOf(character)) --*count;
    }
    for (const auto& [character, count] : counts) {
        for (int i = 0; i < count; ++i) seed += character;
    }
    return seed;
}

std::int32_t UserActionLogger::TableIndex(const std::string& levelId) {
    // Without an underscore the whole id is taken as the number.
    const std::string number = levelId.substr(0, levelId.find('_'));
    std::int32_t n = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    // The part before the underscore must be a number in full: "12a_1", an empty id or a value too
    // large for an int all give 0.
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) return 0;
    // Each full hundred is worth seven places and the tens digit is added to them, starting at 1.
    // For 1234 that is 3 + 12 * 7 + 1 = 88; the last digit has no effect.
    return (n % 100) / 10 + (n / 100) * 7 + 1;
}

void UserActionLogger::BuildParameters() {
    // One level may build the parameters several times, for example at a back-out and again at
    // quit, so the previous set is dropped first.
    _eventParameters.clear();
    if (_appKilled) _eventParameters.emplace_back("app_close", std::int32_t{1});
    _eventParameters.emplace_back("lang", std::string(SoviLanguageName(_language)));
    // The stored level number counts from 0 and the reported one from 1.
    _eventParameters.emplace_back("level", _levelNumber + 1);
    const Level* level = _levelSource != nullptr ? _levelSource->CurrentLevel() : nullptr;
    std::vector<std::string> boardWords;
    if (level != nullptr) {
        for (const Word& word : level->Words) boardWords.push_back(word.V);
    }
    _eventParameters.emplace_back("seed", level != nullptr ? Seed(level->L, boardWords) : std::string());
    const auto [words, durations] = WordsAndDurations(_entries, _parameters != nullptr ? _parameters->maxUserActionCount : 0);
    for (const auto& [key, text] : {std::pair{std::string("words"), words}, std::pair{std::string("durations"), durations}}) {
        // The second parameter appears only when needed: a text of 150 characters becomes "words"
        // with 100 and "words2" with 50. The cut ignores entry boundaries, so the two must be
        // joined again before splitting at the commas.
        if (DiaryLength(text) <= PARAMETER_TEXT_LIMIT) {
            _eventParameters.emplace_back(key, text);
        } else {
            auto [first, rest] = DiarySplit(text, PARAMETER_TEXT_LIMIT);
            _eventParameters.emplace_back(key, first);
            _eventParameters.emplace_back(key + "2", rest);
        }
    }
    _eventParameters.emplace_back("shuffle", DiaryPreferences().GetString(SHUFFLE_DATA_KEY, ""));
    const GameMode mode = LevelInfo::GetGameMode();
    _eventParameters.emplace_back("mode", static_cast<std::int32_t>(mode));
    const std::string levelId = level != nullptr ? level->Id : std::string();
    _eventParameters.emplace_back("ingame_id", levelId);
    // Sent for daily levels only; with no level at hand the empty id gives 0.
    if (mode == GameMode::DailyMeta) _eventParameters.emplace_back("table_index", TableIndex(levelId));
    const LifecycleSegmentationService* lifecycle = _lifecycleSegmentationService;
    // Without the lifecycle service the event still carries all its fields: inactive, both
    // difficulties 1 and both averages 0.
    _eventParameters.emplace_back("lifecycle_active", std::int32_t{lifecycle != nullptr && lifecycle->IsActive() ? 1 : 0});
    _eventParameters.emplace_back("level_diff", std::int32_t{lifecycle != nullptr ? lifecycle->GetLevelDifficulty() : 1});
    _eventParameters.emplace_back("economy_diff", std::int32_t{lifecycle != nullptr ? lifecycle->GetEconomyDifficulty() : 1});
    _eventParameters.emplace_back("rolling_avg_acc",
                                  LanguageService::FormatNumber(_languageService, lifecycle != nullptr ? lifecycle->GetRollingAverageAccuracy() : 0.0, 2));
    _eventParameters.emplace_back("rolling_avg_dur",
                                  LanguageService::FormatNumber(_languageService, lifecycle != nullptr ? lifecycle->GetRollingAverageDuration() : 0.0, 0));
}

}  // namespace Game
