#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "game/board/generators/game_screen.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/support/game_test.h"
#include "game/support/monkey.h"
#include "game/support/save_server.h"
#include "game/tournaments/tournaments_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

// Loops over seeds, in search of what no scenario has thought of. FENNIMARK_SEEDS=N makes them N times as long.
namespace game {
namespace {

constexpr int kActionsPerSeed = 150;
constexpr int kDamagesPerSeed = 12;

uint64_t CountSeeds() {
  const char* wish = std::getenv("FENNIMARK_SEEDS");
  return static_cast<uint64_t>(ParseInt(wish ? wish : "").value_or(1));
}

// A player with means, and with generators that are ready for use.
void Begin(support::Harness& game, int level) {
  support::Prepare(game, {.level = level,
                          .crystals = 2000,
                          .stars = 300,
                          .energy = 400,
                          .board = {{{"04_toolbox", 0, 0}, {"05_toolbox", 1, 0}, {"05_basket", 2, 0}}},
                          .hasDailies = true});
  game.Launch();
}

// Of all play in this run, so that a long run can say how far it went. A relaunch counts frames afresh.
int64_t framesPlayed = 0;

void Play(support::Harness& game, uint64_t seed) {
  support::Monkey monkey(game, seed);
  for (int action = 0; action < kActionsPerSeed; ++action) {
    const int64_t before = Time::FrameCount();
    monkey.Act();
    framesPlayed += Time::FrameCount() >= before ? Time::FrameCount() - before : Time::FrameCount();
    ASSERT_GE(std::min({Player().countEnergy, Player().countCrystals, Player().countStar}), 0);
  }
  EXPECT_TRUE(monkey.FindWayToBoard()) << Dialogs().GetCountActiveDialogs() << " of " << Dialogs().GetCountDialogs()
                                       << " dialogs are open\n"
                                       << support::DescribeScreen();
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, LogsNoErrorAndLeavesAWayBackToTheBoard) {
  for (uint64_t seed = 1; seed <= CountSeeds(); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    support::Harness game({.seed = seed});
    Begin(game, GetParam());
    Play(game, seed * 10'000 + static_cast<uint64_t>(GetParam()));
  }
  fmt::print("{} seeds, {} frames of play so far\n", CountSeeds(), framesPlayed);
}

INSTANTIATE_TEST_SUITE_P(FromLevel, RandomPlay, testing::Values(106, 505, 1405), testing::PrintToStringParamName());

platform::Storage::Entries SavedAfterPlaying(uint64_t seed = 1) {
  support::Harness game({.seed = seed});
  Begin(game, 305);
  Play(game, seed);
  game.Quit();
  return game.Platform().storage.entries;
}

// Every key of either, with what each holds under it; a document that only one of them has shows up as missing.
void ExpectSameDocuments(const platform::Storage::Entries& expected, const platform::Storage::Entries& actual,
                         const std::function<std::string(const std::string&)>& kept) {
  std::set<std::string, std::less<>> keys;
  for (const auto& entries : {expected, actual}) {
    for (const auto& [key, text] : entries) keys.insert(key);
  }
  for (const std::string& key : keys) {
    const auto was = expected.find(key);
    const auto is = actual.find(key);
    if (was == expected.end() || is == actual.end()) {
      ADD_FAILURE() << key << " is only in the documents " << (is == actual.end() ? "before" : "after");
    } else {
      EXPECT_TRUE(kept(is->second) == kept(was->second)) << key << ":\n" << is->second;
    }
  }
}

TEST(SameSeedAndInput, GiveTheSameDocuments) {
  for (uint64_t seed = 1; seed <= CountSeeds(); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    ExpectSameDocuments(SavedAfterPlaying(seed), SavedAfterPlaying(seed), [](const std::string& text) { return text; });
  }
}

// Lists within lists, deeper than any document the game writes.
Value Nested(int depth) {
  Value nested = Value::List();
  for (int level = 0; level < depth; ++level) {
    Value outer = Value::List();
    outer.Items().push_back(nested);
    nested = outer;
  }
  return nested;
}

// Writes every document from what the running game holds, not from what it read: the board, its orders, the storage
// and the bubbles are gathered from their objects, as any save during play would.
void SaveEveryDocument() {
  board::BoardScreen().Save(false);
  Player().Save(false);
  tournaments::TournamentsController::Instance()->Save(false);
  events::MergeActivitiesController::Instance()->Save(false);
  events::BattlePassActivitiesController::Instance()->Save(false);
  side_events::ArmorActivitiesController::Instance()->Save(false);
}

// A document without the counts of its saves and of the launches, which each write and each launch move on.
std::string WithoutCounts(const std::string& text) {
  std::optional<Value> document = Value::TryParseJson(text);
  if (!document || !document->IsRecord()) return text;
  std::erase_if(document->Items(),
                [](const Value& field) { return field.Key() == "saveId" || field.Key() == "countGameLaunches"; });
  return document->ToJson();
}

TEST(QuittingAndRelaunchingAtOnce, KeepsEveryDocument) {
  for (uint64_t seed = 1; seed <= CountSeeds(); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    support::Harness game({.seed = seed});
    Begin(game, 505);
    Play(game, seed);
    game.Quit();
    const platform::Storage::Entries before = game.Platform().storage.entries;
    game.Launch(0);
    game.Quit();
    ExpectSameDocuments(before, game.Platform().storage.entries, WithoutCounts);

    // A document that the game did not write again proves nothing of what it loaded. So the game comes up, in frames
    // in which no time passes and every timer stands, and writes all it holds.
    game.Launch(0);
    game.Step(30, 0);
    ASSERT_TRUE(board::BoardScreen().IsSaveAvailableForCloud());
    SaveEveryDocument();
    game.Quit();
    ExpectSameDocuments(before, game.Platform().storage.entries, WithoutCounts);
  }
}

// Spoils one value somewhere in the document, which may lie in a record that is kept as text.
void Damage(Value& value, RandomSource& random) {
  if (!value.Items().empty() && random.Range(0, 12) > 0) {
    const size_t index = static_cast<size_t>(random.Range(0, static_cast<int>(value.Items().size())));
    // Favours what has parts of its own over the many plain counters.
    const bool isPlain = value.Items()[index].Items().empty() && !value.Items()[index].IsText();
    if (isPlain && random.Range(0, 2) == 0) return Damage(value, random);

    Value part = value.Items()[index];
    Damage(part, random);
    value.IsRecord() ? value.Set(std::string(value.Items()[index].Key()), part) : value.Items()[index] = part;
    return;
  }
  if (std::optional<Value> record = value.IsText() ? Value::TryParseJson(value.AsText()) : std::nullopt;
      record && record->IsRecord()) {
    Damage(*record, random);
    value = record->ToJson();
    return;
  }
  const std::vector<Value> numbers = {0, -1, 7, 100'000, 2'000'000'000, -2'000'000'000, 1e300};
  const std::vector<Value> others = {
      "", "nonsense", "-1", "99_99", "2000000000", {}, Value::List(), Value::Record(), Nested(100)};
  const std::vector<Value>& odd = value.IsNumber() && random.Range(0, 8) > 0 ? numbers : others;
  value = odd[static_cast<size_t>(random.Range(0, static_cast<int>(odd.size())))];
}

// Launches on the documents of a sound game, damaged as the seed says, plays a little and relaunches.
void LaunchDamaged(const platform::Storage::Entries& sound, uint64_t seed) {
  SCOPED_TRACE(fmt::format("seed {}", seed));
  RandomSource random(seed);
  // The game may well complain of the damage, but nothing may be cut short by it.
  const auto judge = [](const std::string& problem) { EXPECT_FALSE(problem.starts_with("exception")) << problem; };
  support::Harness game({.onProblem = judge});
  // One seed in four damages a single document. The others are whole, and must not be started afresh for it.
  const bool damagesOne = seed % 4 == 0;
  const size_t damaged = (seed / 4) % sound.size();
  std::map<std::string, int> wholeSaves;
  for (size_t index = 0; const auto& [key, text] : sound) {
    std::optional<Value> document = Value::TryParseJson(text);
    const bool isRecord = document && document->IsRecord();
    if (damagesOne && index++ != damaged) {
      if (isRecord && document->Find("saveId")) wholeSaves[key] = document->At("saveId").AsInt();
      game.SetSaved(key, text);
      continue;
    }
    if (isRecord) Damage(*document, random);
    game.SetSaved(key, random.Range(0, 20) == 0 ? text.substr(0, text.size() / 2)
                       : isRecord               ? document->ToJson()
                                                : text);
  }

  game.Launch();
  ASSERT_TRUE(App().MainScene()->WasInitialize());
  for (const auto& [key, saveId] : wholeSaves) {
    EXPECT_GE(game.Saved(key).At("saveId").AsInt(), saveId) << key << " was whole, and has been started afresh";
  }
  support::Monkey monkey(game, seed);
  for (int action = 0; action < 5; ++action) monkey.Act();
  Player().SetFlag("survived");
  game.Relaunch();
  EXPECT_TRUE(Player().IsHaveFlag("survived"));
}

TEST(RandomDamage, LeavesAGameThatStartsAndSaves) {
  const platform::Storage::Entries sound = SavedAfterPlaying();
  for (uint64_t seed = 1; seed <= CountSeeds() * kDamagesPerSeed; ++seed) LaunchDamaged(sound, seed);
}

// This seed saved a storage of two billion cells, and the storage dialog tried to make every one of them.
TEST(RandomDamage, Seed2615) {
  LaunchDamaged(SavedAfterPlaying(), 2615);
}

// This seed saved an energy of minus two billion, whose time to refill overflowed.
TEST(RandomDamage, Seed171) {
  LaunchDamaged(SavedAfterPlaying(), 171);
}

// What the server keeps of a game that has been played for a while, marked newer than any on a device.
std::string CopyOnServerAfterPlaying() {
  support::SaveServer server;
  support::Harness game;
  server.Connect(game);
  Begin(game, 305);
  Play(game, 1);
  game.Quit();
  Value copy = Value::ParseJson(server.Copy());
  copy.Set("save_id", 1'000'000);
  return copy.ToJson();
}

TEST(RandomServerDamage, LeavesAGameThatStartsAndSaves) {
  const std::string sound = CopyOnServerAfterPlaying();
  support::SaveServer server;
  for (uint64_t seed = 1; seed <= CountSeeds() * kDamagesPerSeed; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    RandomSource random(seed);
    Value reply = Value::ParseJson(sound);
    Damage(reply, random);
    const std::string damaged = reply.ToJson();
    server.SetCopy(random.Range(0, 10) == 0 ? damaged.substr(0, damaged.size() / 2) : damaged);

    const auto judge = [](const std::string& problem) { EXPECT_FALSE(problem.starts_with("exception")) << problem; };
    support::Harness game({.onProblem = judge});
    server.Connect(game);
    Begin(game, 106);
    ASSERT_GT(support::CountRequests(game, "load_mobile.php"), 0) << "the game never asked for the damaged copy";
    if (game.IsVisible("CloudSave/OkButton")) {
      game.Tap("CloudSave/OkButton");
      game.Wait(4);
    }
    ASSERT_TRUE(App().MainScene() && App().MainScene()->WasInitialize());
    support::Monkey monkey(game, seed);
    for (int action = 0; action < 5; ++action) monkey.Act();
    ASSERT_GE(std::min({Player().countEnergy, Player().countCrystals, Player().countStar}), 0);
    // The copy may have been offered again and taken, which replaces the game in a few frames.
    game.Wait(4);
    Player().SetFlag("survived");
    game.Relaunch();
    EXPECT_TRUE(Player().IsHaveFlag("survived"));
  }
}

// The disk refuses every write for a stretch of play, and then takes them again. A read-only one refuses from the
// start, before the game has written anything: it must still come up on the save it finds, or on a first launch where
// there is none.
enum class Refusing { kDuringPlay, kFromTheStart, kFromTheFirstLaunch };

std::string PrintToString(Refusing refusing) {
  switch (refusing) {
    case Refusing::kDuringPlay:
      return "DuringPlay";
    case Refusing::kFromTheStart:
      return "FromTheStart";
    case Refusing::kFromTheFirstLaunch:
      return "FromTheFirstLaunch";
  }
  return "";
}

class RandomPlayOnAFailingDisk : public testing::TestWithParam<Refusing> {};

TEST_P(RandomPlayOnAFailingDisk, IsLoggedGoesOnAndTheNextWriteHoldsEverything) {
  for (uint64_t seed = 1; seed <= CountSeeds(); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    std::vector<std::string> problems;
    support::Harness game(
        {.seed = seed, .onProblem = [&](const std::string& problem) { problems.push_back(problem); }});
    platform::Storage::Entries saved;
    if (GetParam() == Refusing::kFromTheFirstLaunch) {
      game.Platform().storage.failWrites = true;
      game.Launch();
    } else {
      game.Platform().storage.failWrites = GetParam() == Refusing::kFromTheStart;
      Begin(game, 505);
      saved = game.Platform().storage.entries;
      EXPECT_GE(Player().countCrystals, 2000) << "the saved game was loaded";
    }
    support::Monkey monkey(game, seed);
    game.Platform().storage.failWrites = true;
    for (int action = 0; action < kActionsPerSeed / 3; ++action) {
      monkey.Act();
      ASSERT_GE(std::min({Player().countEnergy, Player().countCrystals, Player().countStar}), 0);
    }
    ASSERT_TRUE(App().MainScene() && App().MainScene()->WasInitialize());
    Player().SetFlag("played on a full disk");
    game.Step(30);
    ASSERT_FALSE(problems.empty());
    for (const std::string& problem : problems) EXPECT_THAT(problem, testing::HasSubstr("could not be saved"));
    if (GetParam() != Refusing::kDuringPlay) {
      EXPECT_EQ(game.Platform().storage.entries, saved) << "nothing was written";
    }

    game.Platform().storage.failWrites = false;
    game.Step(120);
    const platform::Storage::Entries& stored = game.Platform().storage.entries;
    for (const char* document : {"main_game_field", "profile", "tournaments", "merge_activities",
                                 "battle_pass_activities", "armor_activities"}) {
      const auto found = stored.find(document);
      ASSERT_NE(found, stored.end()) << document;
      EXPECT_EQ(found->second, game.Platform().preferences.GetString(document)) << document;
    }
    const int balance = Player().countCrystals;
    game.Kill();
    game.Launch();
    EXPECT_TRUE(Player().IsHaveFlag("played on a full disk"));
    EXPECT_EQ(Player().countCrystals, balance);
    if (GetParam() != Refusing::kFromTheFirstLaunch) {
      EXPECT_TRUE(monkey.FindWayToBoard()) << support::DescribeScreen();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Refusing, RandomPlayOnAFailingDisk,
                         testing::Values(Refusing::kDuringPlay, Refusing::kFromTheStart, Refusing::kFromTheFirstLaunch),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
