/*
 * Checks how documents are written, read back, timed and replaced, mostly with a small stopwatch
 * that records every time step it gets. Changes are noted first and written in the next update,
 * and each write raises the save id. Time away is measured from a mark set when focus is lost, or
 * from the stamp in the stored text after a relaunch. Tests move the fake clock by hand and read
 * the stored text directly, so memory and storage can be compared.
 */
#include "game/profile/documents/activity_document.h"

#include "engine/core/fields.h"
#include "game/profile/main_game_field.h"
#include "game/shell/main_controller.h"
#include "game/support/game_test.h"

namespace game::profile {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

// The least that an activity's controller can be.
class Stopwatch : public ActivityDocument {
 public:
  static void Describe(Fields<Stopwatch>& fields) {
    // The save id and time stamp in the stored text come from the base.
    fields.Base<TimedDocument>();
    fields.Optional("seconds", &Stopwatch::seconds);
    fields.Optional("laps", &Stopwatch::laps);
  }
  static Ref<Stopwatch> Instance() { return InstanceOf<Stopwatch>(); }

  Stopwatch() : ActivityDocument({.key = "stopwatch", .fields = FieldsOf<Stopwatch>()}) {}

  void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) override {
    seconds += deltaTime;
    // Not among the described fields, so the list starts empty after each load while seconds
    // carries on.
    steps.emplace_back(deltaTime, afterLoadGame, afterFocus);
  }

  double seconds = 0;
  int laps = 0;
  std::vector<std::tuple<double, bool, bool>> steps;
};

class SavedDocumentTest : public testing::Test {
 protected:
  // Looked up at each call, since a relaunch or a replaced save brings a new object. During a
  // restart there may be none to dereference.
  Stopwatch& Watch() { return *Stopwatch::Instance(); }
  std::string Stored() { return game.Platform().preferences.GetString("stopwatch"); }
  int StoredSaveId() { return Value::ParseJson(Stored()).At("saveId").AsInt(); }
  void Advance(double seconds) { game.Platform().clock.Advance(seconds); }

  support::Harness game;
};

TEST_F(SavedDocumentTest, AFreshOneAndABurstOfChangesEachCostOneWriteInTheNextUpdate) {
  game.LaunchBlank();
  EXPECT_FALSE(Watch().GetInvalidSave());
  EXPECT_EQ(Stored(), "");
  // The first update writes the fresh document and the second finds nothing to write, so the id
  // stops at 1.
  Watch().OnUpdate();
  Watch().OnUpdate();
  EXPECT_EQ(StoredSaveId(), 1);

  // Three requests are merged into one write, which raises the id from 1 to 2.
  for (int i = 0; i < 3; ++i) Watch().Save(true);
  EXPECT_EQ(StoredSaveId(), 1);
  Watch().OnUpdate();
  Watch().OnUpdate();
  EXPECT_EQ(StoredSaveId(), 2);

  // The cloud gets its text on one line and the stored text has line breaks. Making the copy is
  // not a write, so the id stays.
  const CloudCopy copy = Watch().GetSaveForCloud();
  EXPECT_EQ(copy.saveId, 2);
  EXPECT_THAT(copy.json, Not(HasSubstr("\n")));
  EXPECT_THAT(Stored(), HasSubstr("\n"));
  EXPECT_EQ(StoredSaveId(), 2);
}

TEST_F(SavedDocumentTest, NothingOfAnUnreadableTextIsKept) {
  // In the last text seconds is readable and laps is not; seconds must still end up 0, because a
  // document is taken whole or not at all.
  for (const char* text : {"{broken", "null", "[1]", R"({"seconds": 7, "laps": "many"})"}) {
    SCOPED_TRACE(text);
    game.SetSaved("stopwatch", text);
    game.LaunchBlank();
    EXPECT_TRUE(Watch().GetInvalidSave());
    EXPECT_EQ(Watch().seconds, 0);
    EXPECT_EQ(game.TakeErrors().size(), 1u);
    Watch().OnUpdate();
    EXPECT_EQ(StoredSaveId(), 1);
    game.Quit();
  }
  EXPECT_TRUE(game.Platform().analytics.Events("not_valid_save").empty()) << "it has no name to be reported under";
}

TEST_F(SavedDocumentTest, TimeAwayComesInOneStepAndOnlyOnce) {
  game.LaunchBlank();
  Watch().OnApplicationFocus(false);
  Advance(50);
  Watch().OnApplicationFocus(false);  // Still counts from the first loss.
  Advance(40);
  Watch().OnApplicationFocus(true);
  Watch().OnApplicationFocus(true);
  // The first entry is the load. The 50 and 40 seconds then arrive together as 90, and the second
  // return adds nothing.
  EXPECT_THAT(Watch().steps, ElementsAre(FieldsAre(0, true, false), FieldsAre(90, false, true)));

  Watch().OnGameQuit();
  game.Quit();
  Advance(600);
  game.LaunchBlank();
  // The new object sees one step, from the stored stamp to the launch, and adds it to the stored
  // 90.
  EXPECT_THAT(Watch().steps, ElementsAre(FieldsAre(600, true, false)));
  EXPECT_EQ(Watch().seconds, 690);
}

TEST_F(SavedDocumentTest, AWriteWithoutFocusStampsTheMomentTheTimersStopped) {
  game.LaunchBlank();
  Watch().OnApplicationFocus(false);
  Advance(100);
  // The stamp written is the moment of the loss, 100 seconds ago. The load 20 seconds later
  // therefore counts 120; a stamp of the quit itself would lose the first 100.
  Watch().OnGameQuit();
  game.Quit();
  Advance(20);
  game.LaunchBlank();
  EXPECT_EQ(Watch().seconds, 120);
}

// The clock has not passed the mark, which stays until the next loss sets it anew: no time counts twice.
TEST_F(SavedDocumentTest, FocusThatReturnsAtOnceCountsNoTimeTwice) {
  game.LaunchBlank();
  Watch().OnApplicationFocus(false);
  Watch().OnApplicationFocus(true);
  Advance(50);
  Watch().Save(false);
  EXPECT_EQ(Watch().timeStamp, TimedDocument::GetTimeStamp());
  // The 50 seconds passed with focus, so this repeated return must not count them as time away.
  // The zero step expected below is the frame's, from OnUpdate.
  Watch().OnApplicationFocus(true);
  Watch().OnUpdate();

  Watch().OnApplicationFocus(false);
  Advance(30);
  Watch().OnApplicationFocus(true);
  EXPECT_THAT(Watch().steps,
              ElementsAre(FieldsAre(0, true, false), FieldsAre(0, false, false), FieldsAre(30, false, true)));
}

TEST_F(SavedDocumentTest, AStampFromTheFutureCountsAsNoTimeAndAStallAsOneSecond) {
  // The stamp lies far ahead of the clock, and the negative difference must not turn the timers
  // back.
  game.SetSaved("stopwatch", R"({"timeStamp": 900000000000000})");
  game.LaunchBlank();
  EXPECT_EQ(Watch().seconds, 0);
  game.Step(1, 3);
  Watch().OnUpdate();
  EXPECT_EQ(Watch().seconds, 1);
}

TEST_F(SavedDocumentTest, AReplacedActivityIsLockedAndLoadedAgainOnceTheRestartIsOver) {
  game.LaunchBlank();
  shell::RestartGame::needRestartGame() = true;
  // No object exists yet, and none is created while a restart is under way.
  EXPECT_FALSE(Stopwatch::Instance());
  shell::RestartGame::needRestartGame() = false;

  const Ref<Stopwatch> old = Stopwatch::Instance();
  const std::string replacement = R"({"saveId": 40, "laps": 3, "unknown": true})";
  old->ChangeSave(replacement);
  shell::RestartGame::needRestartGame() = true;
  EXPECT_EQ(Stopwatch::Instance(), old);
  // Neither the update nor the quit may write the old state over the replacement.
  old->OnUpdate();
  old->OnGameQuit();
  EXPECT_EQ(Stored(), replacement);

  shell::RestartGame::needRestartGame() = false;
  EXPECT_EQ(Watch().laps, 3);
  Watch().Save(false);
  // The count goes on from the replacement's 40. Its unknown field did not prevent the load.
  EXPECT_EQ(StoredSaveId(), 41);
  game.Step();
  EXPECT_FALSE(old);
}

TEST_F(SavedDocumentTest, TheBoardRecordRemembersEachKindAndStickerOnce) {
  game.LaunchBlank();
  auto record = GameFields::MainGameField::Load();
  int news = 0;
  record->OnAddCreatedItem.Add({&game, [&] { ++news; }});
  record->OnTakeSticker.Add({&game, [&] { ++news; }});
  EXPECT_TRUE(record->TryAddCreatedItem("Chip_a_b"));
  EXPECT_FALSE(record->TryAddCreatedItem("Chip_a_b"));
  EXPECT_FALSE(record->CheckContainsSticker("Chip_a_b"));
  record->TakeSticker("Chip_a_b");
  record->TakeSticker("Chip_a_b");
  EXPECT_EQ(game.TakeErrors().size(), 1u);
  // One new kind and one new sticker; the repeats tell nobody, and the repeated sticker logs an
  // error.
  EXPECT_EQ(news, 2);

  record->SetGameFieldData({R"({"typeItem":"Chip"})"});
  record->IncrementCountMergeActions();
  record->OnUpdate();
  record = GameFields::MainGameField::Load();
  EXPECT_THAT(record->createdItems, ElementsAre("Chip_a_b"));
  EXPECT_THAT(record->stickers, ElementsAre("Chip_a_b"));
  EXPECT_THAT(record->GetGameFieldData(), ElementsAre(R"({"typeItem":"Chip"})"));
  // Unlike the lists, this counter starts from 0 after a load.
  EXPECT_EQ(record->GetCountMergeActions(), 0);
}

}  // namespace
}  // namespace game::profile
