// What the running game costs, on a late save with a full board, five orders and events under way. It steps the real
// game on the make-believe device of the tests, draws with the software rasteriser when it counts draw calls, and
// prints one table; docs/performance.md says how to read it.
//
//   build/release/fennimark-game-bench [--quick] [--memory] [--reverse]
//
// --quick takes fewer frames and restarts, --memory measures only the memory, --reverse visits the locations from the
// last to the first.
//
//   build/release/fennimark-game-bench --save DIR [--finished-castle]
//
// writes the benchmark's saved game, with the board full, into DIR/save.db, a data folder that the real program opens
// with --data-dir DIR; with --finished-castle, a save whose castle has every building of its location built.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/named_enum.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "game/board/cell.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"
#include "game/support/board.h"
#include "game/support/castle.h"
#include "game/support/orders.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "platform/desktop/anchored_clock.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/sqlite_storage.h"
#include "platform/preferences.h"
#include "support/counting_new.h"
#include "support/harness.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;
using engine::Input;
using support::Harness;

constexpr int kCastleScreenId = 0;
constexpr int kBoardScreenId = 1;
constexpr int kLevel = 505;
// The last location with all its buildings built: the castle at its fullest, with no location to move on to.
constexpr int kFinishedLevel = 1699;
constexpr const char* kFiller = "01_tools_01";

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double Max(const std::vector<double>& values) {
  return values.empty() ? 0 : std::ranges::max(values);
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096 / (1 << 20);
}

void Row(const std::string& what, const std::string& figure, const std::string& target) {
  fmt::print("{:<58} {:>14}   {}\n", what, figure, target);
}

// The game's own work in one frame: everything the frame loop runs, and the sorted list that drawing walks.
struct FrameTimer {
  // The figures have their room from the start, so that keeping them allocates nothing in the frames they measure.
  explicit FrameTimer(Harness& game) : game(game) { frames.reserve(1 << 16); }

  double Step() {
    const Clock::time_point start = Clock::now();
    game.Step();
    list.Build();
    const double spent = Milliseconds(Clock::now() - start);
    frames.push_back(spent);
    return spent;
  }

  void Step(int count) {
    for (int frame = 0; frame < count; ++frame) Step();
  }

  Harness& game;
  engine::DrawList list;
  std::vector<double> frames;
};

void Prepare(Harness& game, int level) {
  support::Prepare(game, {.level = level,
                          .crystals = 2000,
                          .stars = 300,
                          .energy = 400,
                          .board = {{{"04_toolbox", 0, 0}, {"05_toolbox", 1, 0}, {"05_basket", 2, 0}}},
                          .hasDailies = true});
}

void CloseDialogs(Harness& game) {
  for (int round = 0; round < 8 && Dialogs().GetCountDialogs() > 0; ++round) {
    for (const engine::Ref<ui::Dialog>& dialog : Dialogs().GetActiveDialogs()) {
      if (dialog) dialog->HideImmediately(true);
    }
    game.Wait(0.5);
  }
}

// Launches the save and fills the board; leaves the board screen showing and settled.
support::Board OpenFullBoard(Harness& game) {
  Prepare(game, kLevel);
  game.Launch();
  support::Board board = support::Board::Open(game);
  board.Fill(kFiller);
  board.Settle();
  support::SettleOrders(game);
  game.Wait(2);
  // The daily tasks and the gift calendar open by themselves on such a save.
  CloseDialogs(game);
  return board;
}

// Drags one filler item onto the next, frame by frame, and returns the costliest frame and whether the game saved.
struct Merge {
  double worst = 0;
  int writes = 0;
  size_t frames = 0;
};

Merge TimeMerge(Harness& game, support::Board& board, FrameTimer& timer, game::board::Coordinates from,
                game::board::Coordinates to) {
  const size_t first = timer.frames.size();
  const int writesBefore = game.Platform().storage.writes;
  const engine::Vec2 start = board.PositionOf(from);
  const engine::Vec2 end = board.PositionOf(to);
  Input::MovePointer(start);
  Input::PressPointer();
  timer.Step(2);
  constexpr int kMoveFrames = 15;
  for (int frame = 1; frame <= kMoveFrames; ++frame) {
    Input::MovePointer(start + (end - start) * (static_cast<float>(frame) / kMoveFrames));
    timer.Step();
  }
  timer.Step();
  Input::ReleasePointer();
  // The save may come some frames later; the costliest frame is sought until it has, and a little after.
  constexpr int kPatienceFrames = 60 * 30;
  for (int frame = 0; frame < kPatienceFrames && game.Platform().storage.writes == writesBefore; ++frame) timer.Step();
  timer.Step(60);
  const std::vector<double> frames(timer.frames.begin() + static_cast<long>(first), timer.frames.end());
  return {Max(frames), game.Platform().storage.writes - writesBefore, frames.size()};
}

// A dialog, opened as a button's click would open it inside a frame: the frame that opens it pays for building it.
// Gives the worst frame of the second and a half after, or nothing when the dialog does not open here.
std::optional<double> TimeOpening(FrameTimer& timer, ui::TypeDialog type) {
  const Clock::time_point start = Clock::now();
  if (type == ui::TypeDialog::EditUser) {
    // Opened alone it would be an empty card; this fills in the player and the avatars to choose from.
    Dialogs().OpenEditUserDialog(false, 0, ui::TypeDialog::None, {});
  } else if (!Dialogs().OpenDialog(type)) {
    return std::nullopt;
  }
  const double opening = Milliseconds(Clock::now() - start) + timer.Step();
  double worst = opening;
  for (int frame = 0; frame < 90; ++frame) worst = std::max(worst, timer.Step());
  return worst;
}

struct Opening {
  std::string dialog;
  double worst = 0;
};

struct Calls {
  std::string screen;
  int calls = 0;
};

struct Options {
  bool quick = false;
  bool onlyMemory = false;
  bool reverse = false;  // the locations from the last to the first
  std::filesystem::path saveFolder;
  bool finishedCastle = false;
};

struct Memory {
  std::vector<double> afterRestart;
  std::vector<double> afterLocation;
  std::vector<int> locations;
  std::vector<double> textureMegabytes;
};

// Resident memory after each relaunch, drawn once so that the textures are uploaded, and after launching a save in
// each location in turn.
Memory MeasureMemory(Harness& game, engine::Renderer& renderer, const Options& options) {
  Memory memory;
  const int restarts = options.quick ? 10 : 100;
  for (int launch = 0; launch < restarts; ++launch) {
    game.Relaunch();
    renderer.Draw(540, 1024);
    memory.afterRestart.push_back(ResidentMegabytes());
  }
  for (int turn = 1; turn <= 16; ++turn) {
    const int location = options.reverse ? 17 - turn : turn;
    game.Quit();
    Prepare(game, location * 100 + 5);
    game.Launch();
    renderer.Draw(540, 1024);
    memory.afterLocation.push_back(ResidentMegabytes());
    memory.locations.push_back(location);
    memory.textureMegabytes.push_back(static_cast<double>(renderer.Stats().textureBytes) / (1 << 20));
  }
  return memory;
}

void PrintMemory(const Memory& memory) {
  const std::vector<double>& restarts = memory.afterRestart;
  const std::vector<double>& locations = memory.afterLocation;
  Row("Resident memory after 2 restarts", fmt::format("{:.0f} MB", restarts.at(1)), "");
  Row(fmt::format("Resident memory after {} restarts", restarts.size()), fmt::format("{:.0f} MB", restarts.back()),
      fmt::format("<= {:.0f} MB", restarts.at(1) * 1.1));
  Row(fmt::format("Resident memory after locations {} and {}", memory.locations.at(0), memory.locations.at(1)),
      fmt::format("{:.0f} MB", locations.at(1)), "");
  std::string eachLocation;
  for (std::size_t turn = 0; turn < locations.size(); ++turn) {
    eachLocation +=
        fmt::format(" {}:{:.0f}/{:.0f}", memory.locations[turn], locations[turn], memory.textureMegabytes[turn]);
  }
  fmt::print("Resident memory / textures after each location, MB:{}\n", eachLocation);
  Row("Resident memory after all 16 locations", fmt::format("{:.0f} MB", locations.back()),
      fmt::format("<= {:.0f} MB", locations.at(1) * 1.1));
}

void Report(const Options& options) {
  const bool quick = options.quick;
  int problems = 0;
  Harness game({.onProblem = [&](const std::string& problem) {
    ++problems;
    fmt::print(stderr, "logged: {}\n", problem);
  }});

  // ---- Start up without a window
  const Clock::time_point launch = Clock::now();
  Prepare(game, kLevel);
  game.Launch(0);
  game.WaitFor("OptionsButton");
  const double startUp = Milliseconds(Clock::now() - launch);
  game.Quit();

  support::Board board = OpenFullBoard(game);
  FrameTimer timer(game);
  const int orders = static_cast<int>(support::PersonsOnStrip().size());
  const int width = board->GetWidthField();
  const int height = board->GetHeightField();

  // ---- A still board
  timer.Step(120);
  timer.frames.clear();
  const int stillFrames = quick ? 600 : 3600;
  const int writesBefore = game.Platform().storage.writes;
  int allocatingFrames = 0;
  long mostAllocations = 0;
  const Clock::time_point still = Clock::now();
  for (int frame = 0; frame < stillFrames; ++frame) {
    const long before = support::allocationCount;
    timer.Step();
    const long made = support::allocationCount - before;
    if (made > 0) ++allocatingFrames;
    mostAllocations = std::max(mostAllocations, made);
  }
  const double stillSeconds = std::chrono::duration<double>(Clock::now() - still).count();
  const std::vector<double> stillTimes = timer.frames;
  const int stillWrites = game.Platform().storage.writes - writesBefore;

  // ---- Merges and their saves
  std::vector<double> mergeWorst;
  int mergeWrites = 0;
  std::vector<double> mergeFrames;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x + 1 < width; x += 2) {
      if (board.NameAt({x, y}) != kFiller || board.NameAt({x + 1, y}) != kFiller) continue;
      const Merge merge = TimeMerge(game, board, timer, {x, y}, {x + 1, y});
      mergeWorst.push_back(merge.worst);
      mergeWrites += merge.writes;
      mergeFrames.push_back(static_cast<double>(merge.frames));
    }
  }

  // ---- Draw calls
  const engine::OffscreenContext context;
  engine::Renderer renderer;
  std::vector<Calls> calls;
  const auto count = [&](const std::string& screen) {
    renderer.Draw(540, 1024);
    calls.push_back({screen, renderer.Stats().drawCalls});
  };
  game.Step();
  count("board");
  std::vector<double> rasterising;
  for (int frame = 0; frame < 20; ++frame) {
    const Clock::time_point start = Clock::now();
    renderer.Screenshot(0.5f);
    rasterising.push_back(Milliseconds(Clock::now() - start));
  }

  // ---- Dialogs opened by a tap
  std::vector<double> dialogWorst;
  for (int round = 0; round < 3; ++round) {
    dialogWorst.push_back(TimeOpening(timer, ui::TypeDialog::Store).value_or(0));
    if (round == 0) count("board, store dialog");
    CloseDialogs(game);
  }

  App().MainScene()->ScreensController->ChangeScreenById(kCastleScreenId, true, false, {});
  game.Wait(2);
  game.Step();
  count("castle");

  // The dialogs with the most on them that a player reaches from the castle.
  using enum ui::TypeDialog;
  std::vector<Opening> openings;
  for (const ui::TypeDialog type :
       {Store, ViewLocations, DailyTasks, DailyRewards, Stickers, Storage, LocationBook, EditUser}) {
    const std::optional<double> worst = TimeOpening(timer, type);
    if (!worst) continue;
    openings.push_back({EnumName(type), *worst});
    count(EnumName(type) + " dialog");
    CloseDialogs(game);
  }
  const Opening slowest =
      *std::ranges::max_element(openings, std::less<>(), [](const Opening& opening) { return opening.worst; });
  App().MainScene()->ScreensController->ChangeScreenById(kBoardScreenId, true, false, {});
  game.Wait(2);
  problems = 0;

  const Memory memory = MeasureMemory(game, renderer, options);

  fmt::print("\nSave at level {}, {} orders on the strip, board {}x{} full; {} problems logged\n\n", kLevel, orders,
             width, height, problems);
  Row("Game's work in a still frame, median", fmt::format("{:.3f} ms", Median(stillTimes)), "<= 0.3 ms");
  Row("Game's work in a still frame, worst", fmt::format("{:.3f} ms", Max(stillTimes)), "");
  Row(fmt::format("Worst frame of a merge and its save, median of {}", mergeWorst.size()),
      fmt::format("{:.3f} ms", Median(mergeWorst)), "<= 4 ms");
  Row("Worst frame of a merge and its save, worst", fmt::format("{:.3f} ms", Max(mergeWorst)), "");
  Row("Writes during the merges", fmt::format("{}", mergeWrites), "at least one each");
  Row("Frames from pressing to the save, median", fmt::format("{:.0f}", Median(mergeFrames)), "");
  Row("Worst frame opening the store, median of 3", fmt::format("{:.3f} ms", Median(dialogWorst)), "<= 16 ms");
  Row(fmt::format("Worst frame opening a castle dialog, of {} ({})", openings.size(), slowest.dialog),
      fmt::format("{:.3f} ms", slowest.worst), "<= 16 ms");
  for (const Calls& screen : calls) {
    Row("Draw calls, " + screen.screen, fmt::format("{}", screen.calls), screen.screen == "board" ? "<= 20" : "<= 40");
  }
  Row("Drawing the board at half size and reading it back, median", fmt::format("{:.1f} ms", Median(rasterising)), "");
  Row(fmt::format("Still frames that allocate, of {}", stillFrames), fmt::format("{}", allocatingFrames), "0");
  Row("Most allocations in a still frame", fmt::format("{}", mostAllocations), "0");
  Row("Writes during the still frames", fmt::format("{}", stillWrites), "0");
  Row("Launch to the castle taking taps, without a window", fmt::format("{:.0f} ms", startUp), "");
  Row("Speed without a window, still board", fmt::format("{:.0f} x", stillFrames / 60.0 / stillSeconds), ">= 100 x");
  PrintMemory(memory);
}

// Only the memory figures: on a fresh game, drawn by a renderer of its own.
void ReportMemory(const Options& options) {
  Harness game;
  Prepare(game, kLevel);
  game.Launch();
  const engine::OffscreenContext context;
  engine::Renderer renderer;
  renderer.Draw(540, 1024);
  PrintMemory(MeasureMemory(game, renderer, options));
}

// Taps what a player taps to be done with the dialogs that open by themselves: a gift is taken, anything else closed.
void TakeDialogs(Harness& game) {
  constexpr double kQuietSeconds = 4;
  constexpr int kMostDialogs = 12;
  double quiet = 0;
  for (int taken = 0; quiet < kQuietSeconds && taken < kMostDialogs;) {
    game.Wait(0.5);
    if (Dialogs().GetCountDialogs() == 0) {
      quiet += 0.5;
      continue;
    }
    quiet = 0;
    ++taken;
    const engine::Ref<ui::Dialog> dialog = Dialogs().GetActiveDialogs().front();
    support::WaitForDialog(game, dialog->Type());
    constexpr const char* kWaysOut[] = {"TapToGet", "TakeButton", "ContinueButton", "CloseButton"};
    const auto wayOut = [&] {
      return std::ranges::find_if(kWaysOut, [&](const char* name) { return game.IsVisible(name); });
    };
    game.WaitUntil([&] { return wayOut() != std::end(kWaysOut); }, 5);
    game.Wait(0.5);
    const std::string name = *wayOut();
    fmt::print("{}: {}\n", EnumName(dialog->Type()), name);
    if (name == "CloseButton" || name == "ContinueButton") {
      game.Tap(name);
    } else {
      // The first tap may only hurry its animation along.
      game.DoubleTap(game.Get(name)->WorldPosition());
    }
    game.WaitUntil([&] { return !dialog; }, 5);
  }
}

// The save as the game on the test device committed it, in the real program's storage. The steady time goes on from the
// test device's, so that the program finds its timers where they stood and not months away; the test device keeps
// today's date, so that what opens once a day has been seen today.
void WriteSave(const Options& options) {
  std::filesystem::create_directories(options.saveFolder);
  const std::filesystem::path file = options.saveFolder / "save.db";
  std::filesystem::remove(file);
  platform::desktop::SqliteStorage storage(file);
  platform::Preferences preferences(storage);

  Harness game({.onProblem = [](const std::string& problem) { fmt::print(stderr, "logged: {}\n", problem); }});
  game.SetDate(platform::desktop::AnchoredClock(preferences).LocalNow());
  if (options.finishedCastle) {
    Prepare(game, kFinishedLevel);
    game.Launch();
  } else {
    // The benchmark only hides what opens by itself, which the real program would show again.
    OpenFullBoard(game);
    game.Relaunch();
  }
  // What opens by itself is taken as a player would take it, and a launch after that must find nothing left to open.
  TakeDialogs(game);
  game.Relaunch(5);
  if (Dialogs().GetCountDialogs() > 0) {
    throw std::runtime_error(
        fmt::format("the save still opens {} on a launch", EnumName(Dialogs().GetActiveDialogs().front()->Type())));
  }
  game.Quit();

  for (const auto& [key, text] : game.Platform().storage.entries) preferences.SetString(key, text);
  // The first reading sets the steady time; the anchor then records the machine's wall clock beside it. With no boot
  // to go by, the program counts the time since from the wall clock.
  const int64_t steady = game.Platform().clock.SteadyMilliseconds();
  bool isFirstReading = true;
  platform::desktop::AnchoredClock clock(preferences, "", [&] {
    const auto wall =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    const int64_t now = platform::DateTime::FromUnixMilliseconds(wall.count()).Milliseconds();
    return platform::desktop::AnchoredClock::Reading{.sinceBoot = 0,
                                                     .wall = std::exchange(isFirstReading, false) ? steady : now};
  });
  clock.StoreAnchor();
  preferences.Commit();
  fmt::print("Wrote {}\n", file.string());
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  // As the game does when it starts.
  platform::desktop::ReturnLargeBlocksWhenFreed();
  game::Options options;
  for (int arg = 1; arg < argc; ++arg) {
    if (std::strcmp(argv[arg], "--quick") == 0) {
      options.quick = true;
    } else if (std::strcmp(argv[arg], "--memory") == 0) {
      options.onlyMemory = true;
    } else if (std::strcmp(argv[arg], "--reverse") == 0) {
      options.reverse = true;
    } else if (std::strcmp(argv[arg], "--save") == 0 && arg + 1 < argc) {
      options.saveFolder = argv[++arg];
    } else if (std::strcmp(argv[arg], "--finished-castle") == 0) {
      options.finishedCastle = true;
    } else {
      fmt::print(stderr, "usage: {} [--quick] [--memory] [--reverse] | --save DIR [--finished-castle]\n", argv[0]);
      return 2;
    }
  }
  if (!options.saveFolder.empty()) {
    game::WriteSave(options);
  } else if (options.onlyMemory) {
    game::ReportMemory(options);
  } else {
    game::Report(options);
  }
  return 0;
}
