/*
 * Checks the typed store in front of the domains: how C++ values become stored kinds, how they are
 * converted back, and when the store saves, drops or reloads a domain. Set and Get pick a domain
 * by name, with the default domain when none is given, and open it on first use. Primitive values
 * keep their width in memory, others become JSON text, and a reload from disk widens integers to
 * 64 bits. Many tests therefore check a value twice, before and after a reload. The later tests
 * cover pause, exit and deletion while a write is running.
 */
#include "sdk/core/data/PersistentData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>

#include "platform/engine/Files.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/tests/support/JsonTestRecords.h"
#include "sdk/tests/support/PersistentDataFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::Engine::Files;
using Tools::BoxedValue;
using Tools::JsonTestRecords::Progress;
using Tools::JsonTestRecords::Suit;

class PersistentDataTest : public Tests::PersistentDataFixture {
protected:
    // Waiting comes first because reloading replaces memory with the file; a change not yet
    // written would be lost.
    static void Reload(std::string_view domain = {}) {
        PersistentData::WaitForSaves();
        PersistentData::ReloadDomain(domain);
    }
};

TEST_F(PersistentDataTest, DomainFilesLiveUnderTheDataFolder) {
    PersistentData::Set("k", 1, "LevelData");
    PersistentData::Set("k", 1);
    PersistentData::WaitForSaves();
    EXPECT_EQ(PersistentData::Folder(), DataFolder() / "CRV.Preferences");
    EXPECT_TRUE(Files::Exists(DataFolder() / "CRV.Preferences" / "LevelData"));
    EXPECT_TRUE(Files::Exists(DataFolder() / "CRV.Preferences" / "Default"));
}

TEST_F(PersistentDataTest, ValuesAreHeldByKindAndReadBackTyped) {
    PersistentData::Set("int", 5);
    PersistentData::Set("long", std::int64_t{5});
    PersistentData::Set("float", 2.0f);
    PersistentData::Set("text", "hello");
    PersistentData::Set("flag", true);
    PersistentData::Set("suit", Suit::Clubs);
    EXPECT_EQ(PersistentData::GetRaw("int"), BoxedValue(std::int32_t{5}));
    EXPECT_EQ(PersistentData::GetRaw("long"), BoxedValue(std::int64_t{5}));
    // An enum goes through the JSON writer and is held as the text of its number.
    EXPECT_EQ(PersistentData::GetRaw("suit"), BoxedValue(std::string("7")));   // non-primitives as JSON text

    Reload();
    // The width is lost in the file. Typed reads do not notice, since Get converts to the type of
    // its default.
    EXPECT_EQ(PersistentData::GetRaw("int"), BoxedValue(std::int64_t{5}));
    EXPECT_EQ(PersistentData::Get("int", 0), 5);
    EXPECT_EQ(PersistentData::Get("float", 0.0f), 2.0f);   // a whole number reads back as a 64-bit integer
    EXPECT_EQ(PersistentData::Get<std::string>("text", ""), "hello");
    EXPECT_TRUE(PersistentData::Get("flag", false));
    EXPECT_EQ(PersistentData::Get("suit", Suit::Hearts), Suit::Clubs);
    // Asking for a string converts too, so a stored number reads as its digits.
    EXPECT_EQ(PersistentData::Get<std::string>("int", ""), "5");
}

TEST_F(PersistentDataTest, EveryIntegerTypeIsHeldAsTheNumberOfItsWidthAndKind) {
    // `long long` and `long` are distinct types of one width: both must be numbers, never texts.
    PersistentData::Set("ll", -1LL);
    // The largest unsigned 64-bit number does not fit a signed one, so it shows that unsigned
    // values keep a kind of their own.
    PersistentData::Set("ull", 18446744073709551615ULL);
    PersistentData::Set("l", -2L);
    PersistentData::Set("ul", 3UL);
    PersistentData::Set("s", short{-4});
    PersistentData::Set("uc", static_cast<unsigned char>(5));
    PersistentData::Set("sc", static_cast<signed char>(-6));
    PersistentData::Set("u", 7U);
    EXPECT_EQ(PersistentData::GetRaw("ll"), BoxedValue(std::int64_t{-1}));
    EXPECT_EQ(PersistentData::GetRaw("ull"), BoxedValue(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_EQ(PersistentData::GetRaw("l"), BoxedValue(std::int64_t{-2}));
    EXPECT_EQ(PersistentData::GetRaw("ul"), BoxedValue(std::uint64_t{3}));
    EXPECT_EQ(PersistentData::GetRaw("s"), BoxedValue(std::int16_t{-4}));
    EXPECT_EQ(PersistentData::GetRaw("uc"), BoxedValue(std::uint8_t{5}));
    EXPECT_EQ(PersistentData::GetRaw("sc"), BoxedValue(std::int8_t{-6}));
    EXPECT_EQ(PersistentData::GetRaw("u"), BoxedValue(std::uint32_t{7}));
    EXPECT_EQ(PersistentData::Get("ll", 0LL), -1LL);
    EXPECT_EQ(PersistentData::Get("ull", 0ULL), 18446744073709551615ULL);

    // The same number under another spelling of the same width and kind is no change.
    PersistentData::WaitForSaves();
    const auto domain = PersistentData::GetDomainData({});
    const int saves = domain->CompletedSaves();
    PersistentData::Set("ll", std::int64_t{-1});
    PersistentData::Set("l", -2LL);
    PersistentData::WaitForSaves();
    // Both spellings map to the kind already held, so no save is started.
    EXPECT_EQ(domain->CompletedSaves(), saves);

    Reload();
    EXPECT_EQ(PersistentData::GetRaw("ll"), BoxedValue(std::int64_t{-1}));
    // An unsigned 3 comes back as a signed 64-bit 3, because the digits in the file do not say
    // which it was.
    EXPECT_EQ(PersistentData::GetRaw("ul"), BoxedValue(std::int64_t{3}));
    EXPECT_EQ(PersistentData::Get("ll", 0LL), -1LL);
    EXPECT_EQ(PersistentData::Get("s", short{0}), -4);
    EXPECT_EQ(PersistentData::Get<std::string>("l", ""), "-2");
}

TEST_F(PersistentDataTest, RecordsReadBackBeforeAndAfterAReload) {
    Progress progress;
    progress.targetProgress = 3;
    progress.Id = 9;
    PersistentData::Set("progress", progress, "CRVPD.CloudSave");
    // The first pass reads the record from memory and the second from the file, as the reload
    // stands at the end of the loop body.
    for (int pass = 0; pass < 2; ++pass) {
        const auto back = PersistentData::Get("progress", Progress(), "CRVPD.CloudSave");
        EXPECT_EQ(back.targetProgress, 3);
        EXPECT_EQ(back.Id, 9);
        // A record is held as its JSON text, and reading it as a string gives that text, with
        // targetProgress under its JSON name "Target".
        EXPECT_EQ(PersistentData::Get<std::string>("progress", "", "CRVPD.CloudSave"), R"({"Target":3,"Id":9})");
        Reload("CRVPD.CloudSave");
    }
    // A map value is JSON text too; after a reload it is still a text, not an object.
    PersistentData::Set("scores", std::map<std::string, int>{{"a", 1}});
    Reload();
    // The text was written as a JSON string with its quotes escaped, so the reader does not turn
    // it into a nested object.
    EXPECT_EQ(PersistentData::GetRaw("scores"), BoxedValue(std::string(R"({"a":1})")));
    EXPECT_EQ((PersistentData::Get("scores", std::map<std::string, int>())), (std::map<std::string, int>{{"a", 1}}));
}

TEST_F(PersistentDataTest, DefaultsAndPresence) {
    int calls = 0;
    // The default may be a function, which runs when the key is missing: calls becomes 1, and 1 +
    // 41 gives 42. For a present key it is not run, so calls stays at 1.
    EXPECT_EQ(PersistentData::Get<int>("absent", [&] { return ++calls + 41; }), 42);
    PersistentData::Set("present", 1);
    EXPECT_EQ(PersistentData::Get<int>("present", [&] { return ++calls; }), 1);
    EXPECT_EQ(calls, 1);

    int value = -1;
    EXPECT_FALSE(PersistentData::TryGet("absent", value));
    // A miss overwrites the output with the type's zero value, so a caller cannot keep its own
    // fallback in that variable.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(PersistentData::TryGet("present", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(PersistentData::Has("present"));
    EXPECT_TRUE(PersistentData::Has("present", PersistentData::DEFAULT_DOMAIN));
}

TEST_F(PersistentDataTest, SettingNothingDeletes) {
    PersistentData::Set("k", 1);
    // Lets the first save finish, so that the count taken below is settled before the deletion.
    PersistentData::WaitForSaves();
    const auto domain = PersistentData::GetDomainData("");
    const int saves = domain->CompletedSaves();
    PersistentData::Set("k", nullptr);
    EXPECT_FALSE(PersistentData::Has("k"));
    PersistentData::Set("absent", std::optional<int>());   // absent already: no save
    PersistentData::WaitForSaves();
    // Deleting "k" accounts for the one extra save, though it removes the file instead of writing
    // it; the empty optional for a missing key adds none.
    EXPECT_EQ(domain->CompletedSaves(), saves + 1);

    // A record pointer that holds no record is nothing too, not the text "null".
    PersistentData::Set("record", std::make_shared<Progress>());
    ASSERT_TRUE(PersistentData::Has("record"));
    PersistentData::Set("record", std::shared_ptr<Progress>());
    EXPECT_FALSE(PersistentData::Has("record"));
    PersistentData::Set("text", "x");
    // A null text pointer has to be recognised before a std::string is built from it, because that
    // construction is undefined behaviour.
    PersistentData::Set("text", static_cast<const char*>(nullptr));
    EXPECT_FALSE(PersistentData::Has("text"));
}

TEST_F(PersistentDataTest, NonFiniteFloatsAreRefusedAndChangeNothing) {
    PersistentData::Set("f", 1.5f);
    // JSON has no form for NaN or infinity, so such a value must be stopped before it reaches the
    // file. The refusal leaves the earlier 1.5 in place and does not delete the key.
    PersistentData::Set("f", std::numeric_limits<float>::quiet_NaN());
    PersistentData::Set("d", std::numeric_limits<double>::infinity());
    // An already boxed value takes another way into the store and has to pass the same check.
    PersistentData::Set("b", BoxedValue(-std::numeric_limits<float>::infinity()));
    EXPECT_EQ(PersistentData::Get("f", 0.0f), 1.5f);
    EXPECT_FALSE(PersistentData::Has("d"));
    EXPECT_FALSE(PersistentData::Has("b"));
    const auto errors = SdkLines(Platform::Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "CORVANE/DATA: PersistentData refused a value that is not a finite number for key f of domain Default");
    Reload();
    EXPECT_EQ(PersistentData::Get("f", 0.0f), 1.5f);   // the domain still reads
}

TEST_F(PersistentDataTest, DeleteDomainEmptiesDropsAndDeletesTheFile) {
    PersistentData::Set("k", 1);
    PersistentData::WaitForSaves();
    // The path is taken beforehand, because asking the store for the domain after the deletion
    // would open it again.
    const auto file = PersistentData::GetDomainData("")->FilePath();
    ASSERT_TRUE(Files::Exists(file));
    PersistentData::DeleteDomain("");
    PersistentData::WaitForSaves();
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(PersistentData::Has("k"));
}

TEST_F(PersistentDataTest, ADomainDroppedWhileItWritesStillSavesWhatChangedMeanwhile) {
    PersistentData::Set("k", 1, "Dropped");
    auto domain = PersistentData::GetDomainData("Dropped");
    bool once = false;
    // Set while the first save is still gathering, so that this very write runs the hook.
    domain->SetBeforeWriteHookForTests([&once] {
        if (once) return;
        once = true;
        PersistentData::DeleteDomain("Dropped");   // empties the domain while its first write runs
    });
    // Gives up the test's own reference. Once DeleteDomain has dropped the store's as well, the
    // running write and its follow-up have to keep the domain alive.
    domain.reset();
    PersistentData::WaitForSaves();
    // The write took its snapshot before the emptying and put the file down; the follow-up save,
    // queued for the main thread, removes it again.
    Tools::Misc::Internal::MainThreadDispatcher::OnUpdate();
    PersistentData::WaitForSaves();
    // If the follow-up were lost along with the domain, the file from the first write would remain
    // and the deleted value would come back at the next launch.
    EXPECT_FALSE(Files::Exists(PersistentData::Folder() / "Dropped"));
    EXPECT_FALSE(PersistentData::Has("k", "Dropped"));
}

// At exit no frame comes for the follow-up save that a write queues when its domain changed
// meanwhile: the shutdown's save writes that change itself.
TEST_F(PersistentDataTest, AChangeMadeWhileItsDomainIsWrittenIsSavedAtExit) {
    PersistentData::Set("k", 1, "Busy");
    auto domain = PersistentData::GetDomainData("Busy");
    bool once = false;
    domain->SetBeforeWriteHookForTests([&once] {
        if (once) return;
        once = true;
        // Too late for the snapshot, which holds 1. The new 2 depends on a follow-up save that
        // waits for a frame, and none is stepped here.
        PersistentData::Set("k", 2, "Busy");   // changes the domain while its write runs
    });
    domain.reset();
    PersistentData::SaveAll();
    PersistentData::WaitForSaves();
    EXPECT_EQ(PersistentData::UnsavedDomains(), std::vector<std::string>{"Busy"}) << "a plain SaveAll leaves it";
    PersistentData::SaveAllForExit();
    // Checked without another wait or a run of the queue: SaveAllForExit must itself have finished
    // both by the time it returns.
    EXPECT_TRUE(PersistentData::UnsavedDomains().empty());
    // Drops the copy in memory, so the 2 read next comes from the file.
    PersistentData::ReloadDomain("Busy");
    EXPECT_EQ(PersistentData::Get<int>("k", 0, "Busy"), 2);
}

TEST_F(PersistentDataTest, DeleteAllRemovesTheFolderAndALaterSetMakesItAgain) {
    PersistentData::Set("a", 1, "One");
    PersistentData::Set("b", 2, "Two");
    PersistentData::WaitForSaves();
    PersistentData::DeleteAll();
    PersistentData::WaitForSaves();
    // The saves started by emptying the domains may make the folder again, but nothing is in it.
    EXPECT_TRUE(Files::ListFiles(PersistentData::Folder()).empty());
    // Looking up a key opens the domain again, now with no file to load.
    EXPECT_FALSE(PersistentData::Has("a", "One"));
    PersistentData::Set("c", 3, "One");
    PersistentData::WaitForSaves();
    EXPECT_TRUE(Files::Exists(PersistentData::Folder() / "One"));
}

TEST_F(PersistentDataTest, APauseWritesEveryWaitingDomainAtOnce) {
    // A gathering wait far longer than any disk takes: only a save made at once ends within it.
    PersistentDataDomain::SetSaveDelayForTests(std::chrono::minutes(1));
    PersistentData::Set("a", 1, "One");
    PersistentData::Set("b", 2, "Two");
    // The tracker is set up before the store, whose Init makes it listen for the pause sent below.
    AppPauseTracker::Init();
    PersistentData::Init();
    PersistentData::OnApplicationPause(false);   // resuming does nothing
    const auto start = std::chrono::steady_clock::now();
    // Any pause will do, here one for an interstitial and not the user leaving. It must end the
    // one-minute wait in both domains, not just in the first.
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    PersistentData::WaitForSaves();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_TRUE(Files::Exists(PersistentData::Folder() / "One"));
    EXPECT_TRUE(Files::Exists(PersistentData::Folder() / "Two"));
}

TEST_F(PersistentDataTest, ReloadReadsTheFileAgain) {
    PersistentData::Set("k", 1);
    PersistentData::WaitForSaves();
    {
        // Another writer of the same file (as a second process would be).
        auto other = std::make_shared<PersistentDataDomain>("Default", PersistentData::Folder());
        other->Set("k", BoxedValue(std::int32_t{2}));
        // Waiting covers this domain too, although it was made outside the store.
        PersistentData::WaitForSaves();
    }
    EXPECT_EQ(PersistentData::Get("k", 0), 1);   // reads come from memory
    // Replaces what is in memory with the file's contents, so the other writer's 2 appears.
    PersistentData::ReloadDomain("");
    EXPECT_EQ(PersistentData::Get("k", 0), 2);
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
