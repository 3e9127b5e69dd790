/*
 * Puts the desktop game together, runs it and takes it down again. Play checks the settings and
 * assets, then opens the data folder, storage, preferences, clock and web client, and in an inner
 * scope the window, the services and the application. The order of declarations is the design:
 * objects are destroyed in reverse, so what others refer to is made first. After the inner scope
 * the last web transfers get a moment to end, and the result tells whether the final save
 * succeeded.
 */
#include "platform/desktop/desktop_game.h"

#include <fmt/core.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/assets/build_folders.h"
#include "engine/audio/mixer_output.h"
#include "engine/core/fatal.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "platform/application.h"
#include "platform/config.h"
#include "platform/desktop/anchored_clock.h"
#include "platform/desktop/curl_web.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/frame_loop.h"
#include "platform/desktop/journal_services.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/sqlite_storage.h"
#include "platform/desktop/start_failure.h"
#include "platform/preferences.h"
#include "platform/random_id.h"
#include "platform/simulation/absent_services.h"
#include "platform/simulation/local_game_services.h"
#include "platform/simulation/overlay_prompter.h"
#include "platform/simulation/simulated_advertising.h"
#include "platform/simulation/simulated_billing.h"

namespace platform::desktop {
namespace {

// How long the last upload of the cloud save may keep the process alive.
constexpr double kLastUploadSeconds = 2;
// The castle's medal, which the build draws from the same picture as the installed icons.
constexpr std::string_view kWindowIcon = "/window_icon.png";

Config LoadConfig(const std::filesystem::path& file) {
  try {
    if (!std::filesystem::exists(file)) return {};
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("it cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Config::Parse(text.str());
  } catch (const std::runtime_error& error) {
    throw StartFailure(fmt::format("{}: {}", file.string(), error.what()),
                       "This is the game's settings file. Mend it, or move it aside: the game starts without it.");
  }
}

void RequireAssets(const engine::RuntimeOptions& run) {
  for (const std::string& folder : {run.assetFolder + "/Data", run.bakedFolder + "/art"}) {
    if (!std::filesystem::is_directory(folder)) {
      throw StartFailure("the game's assets are missing: no " + folder, "Install the game again.");
    }
  }
}

// Starts from what the machine reports and then overrides it: the window's dpi wins when it has
// one, and a language given at launch wins over the machine's. The preferences must be open
// already, since the id is kept there.
Device DescribeDevice(const LaunchOptions& options, const DataFolder& folder, Preferences& preferences,
                      const Window& window) {
  Device device = DescribeMachine();
  device.id = StoredRandomId(preferences, "platform.device_id");
  device.dataFolder = folder.Path();
  device.dpi = window.Dpi().value_or(device.dpi);
  if (!options.language.empty()) device.language = LanguageOfLocale(options.language);
  return device;
}

}  // namespace

// Returns false when the progress could not be saved at quit. Throws when the game cannot start,
// or when the run ended in a fatal error.
bool Play(const LaunchOptions& options) {
  ReturnLargeBlocksWhenFreed();
  // Whatever can refuse comes first, so that no window flashes up for nothing.
  Config config = LoadConfig(DefaultConfigFile());
  engine::RuntimeOptions run = engine::OptionsForThisBuild();
  RequireAssets(run);
  // Declared before the storage so that the lock on the folder is released after the database
  // object is gone.
  const DataFolder folder(options.dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(options.dataFolder));
  SqliteStorage storage(folder.Path() / "save.db");
  Preferences preferences(storage);
  AnchoredClock clock(preferences);
  // Ties the anchor to the commit, as AnchoredClock asks, so that it is saved together with the
  // time stamps it has to match.
  preferences.SetBeforeCommit([&clock] { clock.StoreAnchor(); });
  CurlWeb web(!config.serverAddress.empty());

  {
    // This scope ends before the web client is drained. Leaving it destroys the application, which
    // saves and commits as it quits, and closes the window, so the player does not look at a dead
    // window during the wait. The storage, preferences, clock and web client stay alive outside,
    // because quitting still needs them.
    Window window(options.windowSize, run.bakedFolder + std::string(kWindowIcon));
    engine::Renderer renderer;
    engine::MixerOutput mixer;

    const Device device = DescribeDevice(options, folder, preferences, window);
    // Has to happen before the config is handed to the game services and the application.
    if (options.developer) config.developerDevices.push_back(device.id);

    simulation::OverlayPrompter prompter;
    simulation::SimulatedAdvertising advertising(prompter, config.fail);
    simulation::SimulatedBilling billing(prompter, config.fail);
    simulation::AbsentBilling regionalBilling;
    simulation::LocalGameServices gameServices(preferences, config);
    JournalAnalytics analytics(folder.Path() / "analytics.jsonl", clock, preferences);
    JournalNotifications notifications(folder.Path() / "notifications.jsonl", clock);
    simulation::AbsentUpdates updates;
    simulation::AbsentHaptics haptics;

    // The steady time has stood still since the clock was made. This takes in the time spent on
    // opening the window and setting up the services, before the application starts to use the
    // clock.
    clock.CatchUp();
    const WindowSize size = window.SizeInPixels();
    run.screenSize = ScreenSizeForWindow(size.width, size.height);
    run.seed = std::random_device()();
    // Made last in this scope and so destroyed first, as the application needs all that it is
    // given until its own end. The screen size and seed are set above because the constructor
    // takes the options by value.
    Application application({config, device, clock, preferences, window, web, advertising, billing, regionalBilling,
                             gameServices, analytics, notifications, updates, haptics},
                            mixer, run);
    options.scene.empty() ? application.LoadFirstScene() : application.LoadFirstScene(options.scene);
    FrameLoop(application, window, renderer, mixer, web, clock).Run();
    // Checked after the loop has returned. The throw unwinds through the application's destructor,
    // which is why the log is silenced first, and it skips the drain and the save check below.
    if (const std::optional<std::string>& reason = engine::FatalError()) {
      // What a half-started game complains of on its way out would only bury the reason.
      engine::SetLogSink([](engine::LogLevel, std::string_view) {});
      throw std::runtime_error(*reason);
    }
  }

  // The application may have sent an upload while quitting, and destroying the client would drop
  // it. With no transfers under way this returns at once.
  web.Drain(kLastUploadSeconds);
  // The last write was the last chance: whatever it could not write is lost now, so it is told even where the stretch
  // of failures was told long ago, to whoever started the game.
  if (const std::optional<SaveFailure>& failure = preferences.Failure()) {
    engine::LogError("The game could not be saved in {} as it quit, and the progress since the last save is lost: {}",
                     failure->folder, failure->words);
    return false;
  }
  return true;
}

}  // namespace platform::desktop
