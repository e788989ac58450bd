/*
 * Exercises one domain's key-value table and the file behind it, from the first change to a
 * finished, failed or repeated save. A change puts the domain into Collecting; the write then
 * takes a snapshot, encodes it as JSON, compresses and enciphers it, writes a temp file and swaps
 * that in for the old file. A change made during the write is saved by a follow-up queued for the
 * main thread. Opening a second domain on the same path reads the file afresh, which is how the
 * tests tell what is on disk from what is in memory.
 */
#include "sdk/core/data/PersistentDataDomain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>

#include "platform/engine/DiskFaults.h"
#include "platform/engine/Files.h"
#include "platform/runtime/Base64.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/SafeParser.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/security/CorvaneEncryption.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/tests/support/PersistentDataFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::Engine::Files;
using Tools::BoxedValue;
using Tools::Misc::Internal::MainThreadDispatcher;

// Works on a folder of its own below the fixture's data folder, so most tests here bypass the
// store in PersistentData and see a single domain by itself.
class PersistentDataDomainTest : public Tests::PersistentDataFixture {
protected:
    // Builds a new instance at each call, which loads whatever file is there. It shares no memory
    // with other instances of the same name.
    std::shared_ptr<PersistentDataDomain> Open(const std::string& name) {
        return std::make_shared<PersistentDataDomain>(name, folder_);
    }
    // Waits for the background writes but does not run the main thread's queue, so a follow-up
    // save is still pending afterwards.
    static void Wait() { PersistentData::WaitForSaves(); }

    // The domain file's JSON text, read back through the file's layers.
    static std::string FileText(const PersistentDataDomain& domain) {
        const auto bytes = Files::ReadAllBytes(domain.FilePath());
        if (!bytes) return "<no file>";
        // Undoes the layers in reverse order of writing: decipher first, then decompress. A
        // missing or undecodable file gives a marker text, so a failed comparison shows which of
        // the two happened.
        const auto text = PersistentDataDomain::Decompress(Tools::CorvaneEncryption::Decrypt(*bytes, domain.Key()));
        return text ? *text : "<not readable>";
    }

    // The folder is not created here. A domain's first save makes it; tests that put files there
    // before any save create it themselves.
    const std::filesystem::path folder_ = DataFolder() / "domains";
};

TEST_F(PersistentDataDomainTest, FileHoldsTheCompactJsonObjectGzippedAndEnciphered) {
    auto domain = Open("LevelData");
    domain->Set("b", true);
    domain->Set("n", std::int32_t{5});
    domain->Set("s", std::string("x\"y"));
    Wait();
    EXPECT_EQ(domain->FilePath(), folder_ / "LevelData");
    const auto bytes = Files::ReadAllBytes(domain->FilePath());
    ASSERT_TRUE(bytes);
    // A gzip stream may have any length, so a size that is a multiple of four comes from the
    // enciphering layer.
    EXPECT_EQ(bytes->size() % 4, 0u);
    const Tools::JsonObject parsed = Tools::SafeParser::Execute(FileText(*domain));
    ASSERT_NE(parsed.AsMap(), nullptr);
    EXPECT_EQ(parsed.DictValue().size(), 3u);
    // Booleans are written with a capital T, which strict JSON parsers reject. The SDK's own
    // parser accepted this text just above, and has to keep doing so for existing files to load.
    EXPECT_NE(FileText(*domain).find("\"b\":True"), std::string::npos);
    EXPECT_EQ(parsed.Find("s")->StringValue(), "x\"y");
    EXPECT_FALSE(Files::Exists(domain->TempFilePath()));
}

TEST_F(PersistentDataDomainTest, KindsSurviveAsTheReaderGivesThem) {
    auto domain = Open("Kinds");
    domain->Set("int", std::int32_t{5});
    const int before = domain->CompletedSaves();
    domain->Set("int", std::int32_t{5});   // unchanged: nothing to save
    Wait();
    EXPECT_EQ(domain->CompletedSaves(), before + 1);

    auto reloaded = Open("Kinds");
    // The file holds plain digits without a width, and the reader gives integers as 64-bit. The
    // kind therefore differs from what was set, though the number is the same.
    EXPECT_EQ(reloaded->Get("int"), BoxedValue(std::int64_t{5}));
    reloaded->Set("int", std::int32_t{5});   // a 32-bit 5 over a 64-bit 5 is a change
    // Equality takes in the kind as well as the number, so this Set starts a new gathering wait
    // although the file's text would come out the same.
    EXPECT_EQ(reloaded->Status(), PersistentDataDomain::WriteStatus::Collecting);
}

// Deleting moves the last key into the deleted one's place: every other key, short or long, keeps
// its value in memory and in the file.
TEST_F(PersistentDataDomainTest, DeletedKeysLeaveEveryOtherKeyAndValue) {
    auto domain = Open("Deletes");
    std::map<std::string, std::int32_t> expected;
    // Even keys are short enough to sit inside the string object in common libraries, odd ones
    // need the heap. Moving an entry has to work for both.
    const auto key = [](int i) { return i % 2 == 0 ? "k" + std::to_string(i) : "a key long enough for the heap " + std::to_string(i); };
    for (int i = 0; i < 60; ++i) {
        domain->Set(key(i), std::int32_t{i});
        expected[key(i)] = i;
    }
    // The order covers the edge cases. 59 is the last key, so nothing moves; 0 is then filled by
    // 58, 30 by 57 and 31 by 56. Deleting 58 next hits a key that has itself been moved, and 55
    // takes its place.
    for (const int gone : {59, 0, 30, 31, 58, 1}) {
        domain->Delete(key(gone));
        expected.erase(key(gone));
    }
    domain->Delete("never set");
    domain->Set(key(30), std::int32_t{-30});   // set again after its delete
    expected[key(30)] = -30;
    // 57 sits in the former place of 30 by now, so this checks that lookup follows a moved key.
    domain->Set(key(57), std::int32_t{-57});   // changed in place
    expected[key(57)] = -57;
    Wait();
    // The live domain and a freshly loaded one must agree, so a fault in memory and one in the
    // file both show.
    for (const auto& reader : {domain, Open("Deletes")}) {
        EXPECT_EQ(reader->Count(), expected.size());
        for (int i = 0; i < 60; ++i) {
            const auto found = expected.find(key(i));
            const auto value = reader->Get(key(i));
            if (found == expected.end()) {
                EXPECT_FALSE(value) << key(i);
            } else {
                ASSERT_TRUE(value) << key(i);
                // The live domain holds 32-bit numbers and the reloaded one 64-bit numbers;
                // converting lets one check serve both.
                EXPECT_EQ(Tools::CorvaneJson::ConvertTo<std::int32_t>(*value), found->second) << key(i);
            }
        }
    }
}

TEST_F(PersistentDataDomainTest, TenChangesWithinTheWaitGiveOneWrite) {
    auto domain = Open("Batch");
    // The first change starts the gathering wait and the other nine join it, so the save count is
    // 1 and not 10.
    for (int i = 0; i < 10; ++i) domain->Set("k" + std::to_string(i), std::int32_t{i});
    Wait();
    EXPECT_EQ(domain->CompletedSaves(), 1);
    EXPECT_EQ(Open("Batch")->Count(), 10u);
}

TEST_F(PersistentDataDomainTest, AChangeDuringTheWriteGivesExactlyOneFollowUpFromTheMainThreadQueue) {
    auto domain = Open("FollowUp");
    bool once = false;
    domain->SetBeforeWriteHookForTests([&] {
        // The follow-up write runs this hook as well. There the same two Sets would change
        // nothing, and the check for Pending would fail.
        if (once) return;
        once = true;
        EXPECT_EQ(domain->Status(), PersistentDataDomain::WriteStatus::Writing);
        domain->Set("late", std::int32_t{1});
        // A second change during the same write finds the status already Pending and must not
        // queue another follow-up.
        domain->Set("later", std::int32_t{2});
        EXPECT_EQ(domain->Status(), PersistentDataDomain::WriteStatus::Pending);
    });
    domain->Set("first", std::int32_t{0});
    Wait();
    EXPECT_EQ(domain->CompletedSaves(), 1);
    EXPECT_EQ(domain->Status(), PersistentDataDomain::WriteStatus::Idle);
    ASSERT_EQ(MainThreadDispatcher::PendingCount(), 1u);
    // The snapshot was taken before the hook ran, so the file holds "first" alone.
    EXPECT_EQ(Open("FollowUp")->Count(), 1u);   // the late changes are not on disk yet

    // Running the queue does not write directly: it puts the domain back into Collecting, and the
    // usual path makes the second save.
    MainThreadDispatcher::OnUpdate();
    EXPECT_EQ(domain->Status(), PersistentDataDomain::WriteStatus::Collecting);
    Wait();
    EXPECT_EQ(domain->CompletedSaves(), 2);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
    EXPECT_EQ(Open("FollowUp")->Count(), 3u);
}

TEST_F(PersistentDataDomainTest, TheSwapReplacesKeepsOrDropsByWhatHappenedToTheOldFile) {
    auto domain = Open("Swap");
    domain->Set("v", std::int32_t{1});   // no old file: the temp file is renamed
    Wait();
    ASSERT_TRUE(Files::Exists(domain->FilePath()));

    domain->Set("v", std::int32_t{2});   // old file still there: replaced in one step
    Wait();
    EXPECT_EQ(Open("Swap")->Get("v"), BoxedValue(std::int64_t{2}));

    // Removes the old file after the save has begun but before the swap, which is the moment the
    // swap must notice.
    domain->SetBeforeWriteHookForTests([&] { Files::Delete(domain->FilePath()); });
    domain->Set("v", std::int32_t{3});   // old file gone meanwhile: nothing of this save is kept
    Wait();
    EXPECT_FALSE(Files::Exists(domain->FilePath()));
    EXPECT_FALSE(Files::Exists(domain->TempFilePath()));
    // A save dropped this way still counts as completed, unlike a failed write, which leaves the
    // count unchanged.
    EXPECT_EQ(domain->CompletedSaves(), 3);
}

TEST_F(PersistentDataDomainTest, AnEmptiedDomainDeletesItsFileAndTempFile) {
    auto domain = Open("Emptied");
    domain->Set("only", std::string("x"));
    Wait();
    // Plants a leftover temp file, to show that emptying the domain clears that too and not just
    // the main file.
    ASSERT_TRUE(Files::WriteAllText(domain->TempFilePath(), "stale"));
    // Deleting the last key leaves no empty object on disk; the save removes the file instead.
    domain->Delete("only");
    Wait();
    EXPECT_FALSE(Files::Exists(domain->FilePath()));
    EXPECT_FALSE(Files::Exists(domain->TempFilePath()));

    auto never = Open("Never");
    never->Delete("absent");   // no value was ever given: nothing to save, no file
    never->Clear();
    Wait();
    EXPECT_EQ(never->CompletedSaves(), 0);
    EXPECT_FALSE(Files::Exists(never->FilePath()));
}

TEST_F(PersistentDataDomainTest, AFailedSaveKeepsTheValuesForTheNextSave) {
    auto domain = Open("Failing");
    // A folder where the temp file must go makes the write fail.
    std::filesystem::create_directories(domain->TempFilePath());
    domain->Set("kept", std::int32_t{7});
    Wait();
    EXPECT_EQ(domain->CompletedSaves(), 0);
    EXPECT_FALSE(Files::Exists(domain->FilePath()));
    // A failed write must return to Idle. If it stayed in Writing, later changes would wait for a
    // write that has already ended.
    EXPECT_EQ(domain->Status(), PersistentDataDomain::WriteStatus::Idle);

    std::filesystem::remove(domain->TempFilePath());
    // No value has changed since the failure, yet this must write, because the earlier change is
    // still unsaved. On a domain that is idle and fully written the same call does nothing.
    domain->SaveImmediate();
    Wait();
    EXPECT_EQ(domain->CompletedSaves(), 1);
    EXPECT_EQ(Open("Failing")->Get("kept"), BoxedValue(std::int64_t{7}));
}

// A full disk: the failed save leaves no temp file, says so once in every build and is tried again
// while the game runs; once there is room, the retry writes everything and says so.
TEST_F(PersistentDataDomainTest, ASaveAFullDiskRefusedIsToldAndTriedAgainUntilItIsWritten) {
    // With the SDK's log rate at Suppress, the error and the recovery line checked below must
    // still come through.
    Log::SetLogRate(LogLevel::Suppress);
    PersistentDataDomain::SetRetryDelayForTests(std::chrono::milliseconds(0));
    // Taken from the store instead of Open, since SaveAll and UnsavedDomains work on the domains
    // registered there.
    auto domain = PersistentData::GetDomainData("Progress");
    domain->Set("level", std::int32_t{12});
    Wait();
    ASSERT_EQ(domain->CompletedSaves(), 1);
    Platform::Engine::DiskFaults::SetFull(true);
    domain->Set("level", std::int32_t{13});
    Wait();
    // A second change and a second failed save, followed by a third attempt through SaveAll. The
    // error count below must stay at 1 all the same.
    domain->Set("words", std::string("ABLE"));
    Wait();
    EXPECT_FALSE(Files::Exists(domain->TempFilePath()));
    // The failure happens at the temp file, before the swap, so the last good file is untouched.
    EXPECT_EQ(FileText(*domain), R"({"level":12})");
    EXPECT_TRUE(domain->HasUnsavedChanges());
    PersistentData::SaveAll();
    Wait();
    EXPECT_EQ(PersistentData::UnsavedDomains(), (std::vector<std::string>{"Progress"}));
    const auto errors = SdkLines(Platform::Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Compares just the start of the line, because the path of the temp file follows and differs
    // from run to run.
    EXPECT_EQ(errors[0].rfind("CORVANE/DATA: Domain Progress could not be saved (writing the temp file: cannot write '", 0), 0u)
        << errors[0];
    EXPECT_NE(errors[0].find("No space left on device"), std::string::npos) << errors[0];

    Platform::Engine::DiskFaults::SetFull(false);
    MainThreadDispatcher::OnUpdate();   // the retries start from the main thread's routines
    Step();
    Wait();
    // One save before the disk was full and one retry after it: refused attempts are not counted.
    EXPECT_EQ(domain->CompletedSaves(), 2);
    EXPECT_FALSE(domain->HasUnsavedChanges());
    EXPECT_TRUE(PersistentData::UnsavedDomains().empty());
    // Comparing lengths leaves the order of the two keys open while still showing that both values
    // arrived.
    EXPECT_EQ(FileText(*domain).size(), std::string(R"({"level":13,"words":"ABLE"})").size());
    const auto infos = SdkLines(Platform::Engine::LogType::Info);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "CORVANE/DATA: Domain Progress is saved again"), 1);
}

TEST_F(PersistentDataDomainTest, AnUnreadableFileIsSetAsideAndTheDomainStartsEmpty) {
    {
        // This save also creates the folder into which the loop below writes its files directly.
        auto other = Open("Other");
        other->Set("secret", std::int32_t{1});
        Wait();
    }
    const auto otherFile = folder_ / "Other";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> content;
    };
    // Each case fails at a different layer. The first is no valid cipher text, the second is a
    // sound file whose key belongs to another domain name, and the third deciphers and
    // decompresses well but holds an array where an object is needed.
    for (const Case& c : {Case{"Garbage", {1, 2, 3, 4, 5, 6, 7, 8}},
                          Case{"ForeignKey", *Files::ReadAllBytes(otherFile)},   // enciphered under another name
                          Case{"NotAnObject",
                               Tools::CorvaneEncryption::Encrypt(PersistentDataDomain::Compress("[1,2]"),
                                                                 PersistentDataDomain::KeyText("NotAnObject"))}}) {
        const auto path = folder_ / c.name;
        ASSERT_TRUE(Files::WriteAllBytes(path, c.content));
        auto domain = Open(c.name);
        EXPECT_EQ(domain->Count(), 0u) << c.name;
        EXPECT_FALSE(Files::Exists(path)) << c.name;
        // The bytes are moved aside unchanged, so the player's data can still be examined or
        // recovered.
        EXPECT_EQ(*Files::ReadAllBytes(path.string() + ".corrupt"), c.content) << c.name;
        // The domain must stay usable after a bad file and save under its normal name again.
        domain->Set("fresh", std::int32_t{1});
        Wait();
        EXPECT_EQ(Open(c.name)->Count(), 1u) << c.name;
    }
    // Each report also writes its own "EXEC" exception line; the domain's lines are under "DATA".
    std::vector<std::string> errors;
    for (const std::string& line : SdkLines(Platform::Engine::LogType::Error)) {
        if (line.rfind("CORVANE/DATA: ", 0) == 0) errors.push_back(line);
    }
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("CORVANE/DATA: Domain Garbage could not be read and starts empty (the file is kept as "
                              "Garbage.corrupt): ", 0), 0u);
    // The cast to a reference throws if another analytics implementation is installed, so the test
    // cannot pass by looking at the wrong one.
    auto& analytics = dynamic_cast<GameData::Internal::AnalyticsManagerPlaceholder&>(GameData::Analytics::Instance());
    EXPECT_EQ(analytics.Exceptions().size(), 3u);
}

TEST_F(PersistentDataDomainTest, EveryUndecodableFileKeepsACopyOfItsOwn) {
    const auto path = folder_ / "Repeat";
    std::filesystem::create_directories(folder_);
    std::vector<std::vector<std::uint8_t>> contents;
    for (std::uint8_t round = 1; round <= 3; ++round) {
        // A different first byte in each round tells the three copies apart.
        contents.push_back({round, 2, 3, 4, 5, 6, 7, 8});
        ASSERT_TRUE(Files::WriteAllBytes(path, contents.back()));
        EXPECT_EQ(Open("Repeat")->Count(), 0u);
        EXPECT_FALSE(Files::Exists(path));
    }
    EXPECT_EQ(*Files::ReadAllBytes(path.string() + ".corrupt"), contents[0]);
    // The first copy takes the plain suffix and later ones count up from 2, so an earlier copy is
    // not overwritten.
    EXPECT_EQ(*Files::ReadAllBytes(path.string() + ".corrupt.2"), contents[1]);
    EXPECT_EQ(*Files::ReadAllBytes(path.string() + ".corrupt.3"), contents[2]);
    const auto lines = SdkLines(Platform::Engine::LogType::Error);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("kept as Repeat.corrupt.3)") != std::string::npos; }),
              lines.end());
}

TEST_F(PersistentDataDomainTest, AFileThatCannotBeReadFailsTheOperationAndIsLeftAsItIs) {
    // A link to a file whose every read fails with an I/O error (/proc/self/mem at offset 0).
    const auto path = folder_ / "Unreadable";
    std::filesystem::create_directories(folder_);
    std::filesystem::create_symlink("/proc/self/mem", path);
    // A read error says nothing about the contents, unlike a file that was read and could not be
    // decoded. Starting empty here would let the next save replace data that may be intact, so
    // opening throws instead.
    EXPECT_THROW(Open("Unreadable"), std::runtime_error);
    // Looks at the link itself; exists() would follow it to the target.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".corrupt"));

    // Through the store: the operation fails, nothing is registered, and the next one tries again.
    const auto inStore = PersistentData::Folder() / "Unreadable";
    std::filesystem::create_directories(PersistentData::Folder());
    std::filesystem::create_symlink("/proc/self/mem", inStore);
    EXPECT_THROW(PersistentData::Set("k", 1, "Unreadable"), std::runtime_error);
    EXPECT_THROW(PersistentData::Has("k", "Unreadable"), std::runtime_error);
    // Removes the link and not its target. The next Set then opens the domain anew, which works
    // because the failed attempts left nothing registered.
    std::filesystem::remove(inStore);
    PersistentData::Set("k", 1, "Unreadable");
    EXPECT_EQ(PersistentData::Get("k", 0, "Unreadable"), 1);
}

TEST_F(PersistentDataDomainTest, AKeyThatIsNotValidUtf8IsRefusedAndChangesNothing) {
    auto domain = Open("Keys");
    domain->Set("kept", std::int32_t{1});
    Wait();
    const int saves = domain->CompletedSaves();
    // Both would have become U+FFFD in the file and merged into one key on reload.
    for (const std::string& key : {std::string("\xFF"), std::string("\xFE"), std::string("ok\xC3"), std::string("kept\x80")}) {
        // FF and FE cannot occur in UTF-8 at all, C3 at the end lacks its second byte, and 80 is a
        // continuation byte with no lead. The last key also begins with the name of a stored key,
        // which must stay unaffected.
        domain->Set(key, std::int32_t{2});
        EXPECT_FALSE(domain->Has(key));
    }
    EXPECT_EQ(domain->Count(), 1u);
    // Checked before waiting, as a refusal must not even begin to gather for a save.
    EXPECT_EQ(domain->Status(), PersistentDataDomain::WriteStatus::Idle);
    Wait();
    EXPECT_EQ(domain->CompletedSaves(), saves);
    std::size_t refused = 0;
    for (const std::string& line : SdkLines(Platform::Engine::LogType::Error)) {
        if (line.rfind("CORVANE/DATA: PersistentData refused a key that is not valid UTF-8", 0) == 0) ++refused;
    }
    EXPECT_EQ(refused, 4u);
    domain->Set("\xC3\xA9t\xC3\xA9", std::int32_t{3});   // valid UTF-8 beyond ASCII is a key like any other
    EXPECT_EQ(domain->Count(), 2u);
}

TEST_F(PersistentDataDomainTest, NamesThatCleanAlikeKeepFilesOfTheirOwn) {
    // The domain returned by Open is released at the end of the statement while its save is still
    // waiting, so the pending save has to keep the domain alive. Each stored value is the name
    // itself, so two names sharing one file would show up as a wrong value.
    for (const char* name : {"ab", "a/b", " ab", "Default", ""}) Open(name)->Set("name", std::string(name));
    Wait();
    for (const char* name : {"ab", "a/b", " ab", "Default", ""}) {
        EXPECT_EQ(Open(name)->Get("name"), BoxedValue(std::string(name))) << name;
    }
}

TEST_F(PersistentDataDomainTest, SaveImmediateCutsTheWaitShort) {
    // A gathering wait far longer than any disk takes: only a save made at once ends within it.
    PersistentDataDomain::SetSaveDelayForTests(std::chrono::minutes(1));
    auto domain = Open("Immediate");
    domain->Set("v", std::int32_t{1});
    // The clock starts after the Set, so the 30 s limit measures the save alone against a wait of
    // one minute.
    const auto start = std::chrono::steady_clock::now();
    domain->SaveImmediate();
    Wait();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(domain->CompletedSaves(), 1);
    domain->SaveImmediate();   // idle and written: nothing to do
    Wait();
    EXPECT_EQ(domain->CompletedSaves(), 1);
}

TEST(PersistentDataDomainNames, FileNamesKeepTheMappingAndNeverCollide) {
    struct Case {
        const char* name;
        const char* cleaned;
        bool ownFile;   // cleaning changed the name: it gets "_" and a hash
    };
    // The rows "." and ".." come through cleaning unchanged and still get a suffix, since on their
    // own they name directories. An empty or blank name falls back to "Default" with a suffix,
    // which keeps it apart from the real Default domain.
    for (const Case& c : {Case{"Default", "Default", false}, Case{"LevelData", "LevelData", false},
                          Case{"CRVPD.SuperUser", "CRVPD.SuperUser", false}, Case{"ab", "ab", false},
                          Case{"a/b", "ab", true}, Case{" ab\t", "ab", true}, Case{"", "Default", true},
                          Case{"  ", "Default", true}, Case{"/", "Default", true}, Case{".", ".", true},
                          Case{"..", "..", true}}) {
        EXPECT_EQ(PersistentDataDomain::FormatFileName(c.name), c.cleaned) << c.name;
        const std::string file = PersistentDataDomain::FileNameFor(c.name);
        if (c.ownFile) {
            // The suffix is 9 characters long: the underscore and 8 of hash. "a/b" cleans to "ab"
            // and so gives a file name of 11.
            EXPECT_EQ(file.size(), std::string(c.cleaned).size() + 9) << c.name;
            EXPECT_EQ(file.substr(0, file.size() - 9), c.cleaned) << c.name;
        } else {
            EXPECT_EQ(file, c.cleaned) << c.name;
        }
    }
    // The explicit length keeps the zero byte in the name; made from a plain literal, the view
    // would end after "a".
    EXPECT_NE(PersistentDataDomain::FileNameFor("a/b"), PersistentDataDomain::FileNameFor(std::string_view("a\0b", 3)));
    const std::string longName(150, 'x');
    EXPECT_EQ(PersistentDataDomain::FormatFileName(longName), std::string(100, 'x'));
    // Cutting to 100 characters counts as a change too, so a long name gets the suffix after the
    // cut.
    EXPECT_EQ(PersistentDataDomain::FileNameFor(longName).substr(0, 101), std::string(100, 'x') + "_");
}

TEST(PersistentDataDomainNames, KeyTextIsTheBase64OfTheNameAndTheFixedNumber) {
    // The cipher key is derived from the domain's name, so changing this text in any way would
    // make existing files undecipherable.
    EXPECT_EQ(PersistentDataDomain::KeyText("Default"), Platform::Base64::Encode(std::string_view("Default7316")));
    for (const std::string name : {"a", "LevelData", "CRVPD.CloudSave", "\xC3\xA9t\xC3\xA9"}) {
        // Base64 gives 4 characters for every 3 bytes begun. "a" plus the four digits is 5 bytes,
        // and (1 + 4 + 2) / 3 = 2 groups make 8 characters. The size counts bytes, so the last
        // name with its 3 letters counts as 5.
        EXPECT_EQ(PersistentDataDomain::KeyText(name).size(), 4 * ((name.size() + 4 + 2) / 3)) << name;
    }
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
