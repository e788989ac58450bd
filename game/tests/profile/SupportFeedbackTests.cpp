/*
 * Pins down the exact text that goes with a support request. The snapshot test compares whole JSON
 * strings built from quest and fish records, so a changed key, order or number format shows up at
 * once. The mail test turns one model into labelled rows and a mailto link, then reads back what
 * the installed help desk recorded. The same SendFeedback call composes a mail or opens the FAQ,
 * depending on the help desk's ready flag and the network's reachability.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/profile/DailyQuestSupportSnapshot.h"
#include "game/profile/FeedbackMailSender.h"
#include "game/quest/DailyQuestData.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Network.h"
#include "platform/engine/WebRequest.h"
#include "platform/services/HelpDeskClient.h"
#include "sdk/device/HelpCenter.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Support::HelpCenter;
using Lanmere::Corvane::Tools::Support::MailInfo;
using Platform::Services::HelpDeskClient;

std::shared_ptr<DailyQuest> SnapshotQuest(std::int32_t current, std::int32_t target, bool completed, bool claimed) {
    auto quest = std::make_shared<DailyQuest>();
    BaseDailyQuestModel model;
    model.TargetProgress = target;
    quest->Initialize(model);
    quest->SetCurrentProgress(current);
    if (completed) quest->SetCompleted();
    if (claimed) quest->SetClaimed();
    // Written again last, so the quest holds the requested progress even if marking it completed
    // or claimed touched the count.
    quest->SetCurrentProgress(current);
    return quest;
}

TEST(DailyQuestSupportSnapshotTest, RecordsShapeTheSnapshotAndALongOneIsCut) {
    // The cast picks the overload that takes a service. A null service reads "null", while two
    // null records read "no_data".
    EXPECT_EQ(DailyQuestSupportSnapshot::Build(static_cast<const DailyQuestService*>(nullptr)), "null");
    EXPECT_EQ(DailyQuestSupportSnapshot::Build(nullptr, nullptr), "no_data");

    DailyQuestData quests;
    quests.CompletedQuestCount = 2;
    quests.TotalCompletedQuestCount = 40;
    quests.TokensEarned = 7;
    quests.HasClaimedToday = true;
    quests.MigrationVersion = 3;
    // A quest is written as progress, target, completed, claimed: 4 of 5 with neither flag gives
    // [4,5,0,0]. The empty middle slot stays in the list as null, so later quests keep their
    // position.
    quests.FindSpecificLengthWordQuests = DailyQuestRow{SnapshotQuest(4, 5, false, false), nullptr, SnapshotQuest(5, 5, true, true)};
    quests.Progress.reset();
    quests.WordLenghtTargets.reset();
    EXPECT_EQ(DailyQuestSupportSnapshot::Build(&quests, nullptr),
              R"({"cq":2,"tcq":40,"te":7,"ste":0,"scq":0,"mp":false,"hc":true,"dp":false,"mv":3,"qs":[[4,5,0,0],null,[5,5,1,1]]})");

    // Without a quest row the "qs" key stays, with an empty list, unlike "wt" and "pr", which
    // disappear when unset.
    quests.FindSpecificLengthWordQuests.reset();
    quests.WordLenghtTargets = std::vector<std::int32_t>{4, 5, 6};
    quests.Progress = DailyQuestProgress{};
    quests.Progress->WordCount = 9;
    quests.Progress->LevelCount = 2;
    FishCollectionData fish;
    fish.State = 2;
    fish.HasIntroSeen = true;
    fish.CurrentFishRuntimeData = std::make_shared<FishRuntimeDatum>();
    fish.CurrentFishRuntimeData->fishId = 3;
    fish.CurrentFishRuntimeData->currentProgress = 10;
    fish.CurrentFishRuntimeData->requiredProgress = 20;
    fish.CurrentFishRuntimeData->isOngoing = true;
    fish.CurrentFishRuntimeData->claimedGiftBoxSteps = std::vector<bool>{true, false};
    // A fish left at its defaults has id 0, which is where "cl":[0] in the expected text comes
    // from.
    fish.CollectedFishRuntimeData->push_back(std::make_shared<FishRuntimeDatum>());
    fish.SelectedFishIds = std::vector<std::int32_t>{0};
    EXPECT_EQ(DailyQuestSupportSnapshot::Build(&quests, &fish),
              R"({"cq":2,"tcq":40,"te":7,"ste":0,"scq":0,"mp":false,"hc":true,"dp":false,"mv":3,"qs":[],"wt":[4,5,6],"pr":[9,2,0,0,0],)"
              R"("fs":2,"fi":true,"cf":{"id":3,"p":10,"r":20,"o":0,"on":1,"gb":[1,0]},"cl":[0],"sf":[0]})");

    // A quest record without progress and targets names neither.
    DailyQuestData bare;
    bare.Progress.reset();
    bare.WordLenghtTargets.reset();
    const std::string text = DailyQuestSupportSnapshot::Build(&bare, nullptr);
    EXPECT_EQ(text.find("\"wt\""), std::string::npos);
    EXPECT_EQ(text.find("\"pr\""), std::string::npos);

    // Thirty collected koi make a text over 255 characters: its first 254 and "}".
    for (int i = 0; i < 60; ++i) {
        // Up to the first collected id the text is 193 characters long. Ids 100 to 159 add four
        // characters each with their comma, so 60 of them carry it far past 255.
        fish.CollectedFishRuntimeData->push_back(std::make_shared<FishRuntimeDatum>());
        fish.CollectedFishRuntimeData->back()->fishId = 100 + i;
    }
    {
        const std::string cut = DailyQuestSupportSnapshot::Build(&quests, &fish);
        // The cut falls inside the "cl" list, so the added brace ends the text without making it
        // parseable JSON.
        EXPECT_EQ(cut.size(), 255u);
        EXPECT_EQ(cut.back(), '}');
        EXPECT_TRUE(cut.starts_with(R"({"cq":2,"tcq":40,"te":7,)")) << cut;
    }
}

class SupportFeedbackTest : public Tests::GameFixture {
protected:
    SupportFeedbackTest() { HelpDeskClient::Install(DataFolder()); }
    // The help desk and the reachability are static state that outlives the fixture, so both are
    // put back for the tests that follow.
    ~SupportFeedbackTest() override {
        HelpDeskClient::Uninstall();
        Platform::Engine::Network::SetInternetReachability(std::nullopt);
    }
};

TEST_F(SupportFeedbackTest, TheFifteenRowsGoInOrderIntoAnEncodedSupportMail) {
    FeedbackExtraInfoModel model;
    model.Level = "12_b";
    model.Lang = "English";
    model.Coins = 250;
    model.HintCount = 3;
    model.AccuracySegment = 2;
    model.Screen = "DailyMeta";
    model.ActionSheetSelection = "3";
    model.IsSoundOn = false;
    model.IsAmbientOn = true;
    model.IsMusicOn = true;
    model.NotificationStatus = 1;
    model.GameMode = 1;
    model.TierIndex = -1;
    model.IsPurchaser = false;
    // The value holds an ampersand and an equals sign, which would begin another mail field if
    // they reached the link unescaped.
    model.DailyQuestSnapshot = "no_data&cc=evil@x.example";
    std::vector<std::string> rows;
    for (const MailInfo& row : FeedbackMailSender::Rows(model)) rows.push_back(row.ToString());
    // Flags are written as True or False, and a tier of -1 is kept as it is. Other tests pick rows
    // by index, so this order matters beyond the mail.
    EXPECT_EQ(rows, (std::vector<std::string>{"L: 12_b", "Lang: English", "H: 3", "C: 250", "Acc: 2", "Scr: DailyMeta", "Opt: 3",
                                              "S: False", "A: True", "M: True", "NS: 1", "GM: 1", "T: -1", "P: False",
                                              "DQ: no_data&cc=evil@x.example"}));

    FeedbackMailSender::SendFeedback(model);
    const auto links = HelpDeskClient::ComposedLinks();
    ASSERT_EQ(links.size(), 1u);
    const std::string& link = links[0];
    EXPECT_TRUE(link.starts_with("mailto:" + Platform::Engine::WebRequest::EscapeUrl(HelpCenter::DEFAULT_SUPPORT_ADDRESS) + "?subject="));
    // One "?" and one "&": no value can add a recipient or a header.
    EXPECT_EQ(std::count(link.begin(), link.end(), '?'), 1);
    EXPECT_EQ(std::count(link.begin(), link.end(), '&'), 1);
    EXPECT_NE(link.find("DQ%3A%20no_data%26cc%3Devil%40x.example"), std::string::npos);
    // Spaces must become %20: in a mailto link a plus sign is a literal plus and would show up in
    // the mail.
    EXPECT_EQ(link.find('+'), std::string::npos);
    // Sending also leaves the rows with HelpCenter, where the popup tests read them back.
    EXPECT_EQ(HelpCenter::ExtraContactUsInfo().size(), 15u);
    EXPECT_EQ(HelpDeskClient::FaqOpenings(), 0);

    // A ready help centre on a device that is online opens its FAQ instead.
    HelpDeskClient::SetReady(true);
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    FeedbackMailSender::SendFeedback(model);
    // The link count stays at 1 from the first send, which shows that the second one took the FAQ
    // route alone.
    EXPECT_EQ(HelpDeskClient::ComposedLinks().size(), 1u);
    EXPECT_EQ(HelpDeskClient::FaqOpenings(), 1);
}

}  // namespace
}  // namespace Game
