/*
 * Runs an HTTP server on a loopback port with one save per user, and routes a game's web requests
 * to it. A request leaves through `State::Transfer` on the game's side, which waits for its end,
 * and is answered by `State::Answer` on a thread of the server. Both sides share the fault and the
 * copies. `Down` is played by the client alone, `Answers500` by the server alone, and `Hangs` by
 * both.
 */
#include "game/support/save_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/core/strings.h"
#include "game/shell/main_controller.h"
#include "game/support/saved_game.h"
#include "platform/desktop/curl_web.h"
#include "support/harness.h"

namespace support {
namespace {

using namespace std::chrono_literals;

// Used only for `Hangs`: the client gives up after 50 ms, so that a test need not sit through the
// game's own timeout.
constexpr double kShortTimeoutSeconds = 0.05;
// Nothing listens there.
constexpr const char* kDeadAddress = "http://127.0.0.1:1/";

}  // namespace

struct SaveServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // The wait lets go of the mutex, so `SetFault` can get in and end it. A request that hung
    // returns without reading or changing a copy, even after the fault is lifted.
    if (fault == Fault::Hangs) return released.wait(lock, [this] { return fault != Fault::Hangs; });
    if (fault == Fault::Answers500) {
      response.status = 500;
      return;
    }

    // The library's own reading of forms stops at 8 KB.
    httplib::Params form;
    httplib::detail::parse_query_text(request.body, form);
    const auto user = form.find("user_id");
    if (user == form.end()) {
      response.status = 400;
      return;
    }
    // A user who is not known yet gets an empty copy here, so a load for them is answered with an
    // empty body.
    std::string& copy = copies[user->second];
    if (request.path.ends_with("/load_mobile.php")) response.body = copy;
    if (request.path.ends_with("/remove_mobile_save.php")) copy.clear();
    if (request.path.ends_with("/save_mobile.php")) {
      engine::Value record = engine::Value::Record();
      for (const auto& [name, text] : form) record.Set(name, text);
      // Form fields arrive as text, and the id alone is turned into a number: "5001" is stored as
      // 5001.
      record.Set("save_id", record.At("save_id").AsInt());
      copy = record.ToJson();
    }
  }

  void Transfer(platform::WebRequest request, engine::Callback<const platform::WebResponse&> onDone) {
    // A refused connection gives the game a real network error from the client, not an imitated
    // one.
    if (fault == Fault::Down) request.url = kDeadAddress;
    if (fault == Fault::Hangs) request.timeoutSeconds = kShortTimeoutSeconds;
    curl.Send(std::move(request), std::move(onDone));
    for (curl.Poll(); curl.IsBusy(); curl.Poll()) std::this_thread::sleep_for(1ms);
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  platform::desktop::CurlWeb curl{true};

  // Guards `fault` and `copies` between the server's threads and the test's calls.
  std::mutex mutex;
  std::condition_variable released;
  Fault fault = Fault::None;
  std::map<std::string, std::string> copies;
};

SaveServer::SaveServer() : _state(std::make_unique<State>()) {
  // Keeps curl from sending loopback requests through a proxy named in the environment. It stays
  // set for the whole process.
  setenv("no_proxy", "127.0.0.1", 1);
  State& state = *_state;
  // Taking a content reader leaves the reading of the body to this handler. The request is taken
  // by value so that the body can be appended to it.
  state.server.Post(R"(/game/v5/\w+\.php)", [&state](httplib::Request request, httplib::Response& response,
                                                     const httplib::ContentReader& read) {
    read([&request](const char* bytes, size_t count) {
      request.body.append(bytes, count);
      return true;
    });
    state.Answer(request, response);
  });
  // One request per connection, so that no idle connection keeps a worker busy when the server
  // stops.
  state.server.set_keep_alive_max_count(1);
  // Bound before the thread starts, so the port is known to `Connect`. The system picks a free
  // one, and servers of parallel runs do not collide.
  state.port = state.server.bind_to_any_port("127.0.0.1");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

SaveServer::~SaveServer() {
  // Must come first: a handler still held by `Hangs` would never return, and the join would wait
  // for it forever.
  SetFault(Fault::None);
  _state->server.stop();
  _state->thread.join();
}

void SaveServer::Connect(Harness& game) {
  game.Platform().config.serverAddress = "http://127.0.0.1:" + std::to_string(_state->port) + "/game";
  // Binds a plain pointer to the state, so the server must outlive the game's last request.
  game.Platform().web.transport = std::bind_front(&State::Transfer, _state.get());
}

void SaveServer::SetFault(Fault fault) {
  const std::scoped_lock lock(_state->mutex);
  _state->fault = fault;
  _state->released.notify_all();
}

std::string SaveServer::Copy(const std::string& userId) const {
  const std::scoped_lock lock(_state->mutex);
  return _state->copies[userId];
}

void SaveServer::SetCopy(std::string reply, const std::string& userId) {
  const std::scoped_lock lock(_state->mutex);
  _state->copies[userId] = std::move(reply);
}

int CountRequests(Harness& game, const std::string& script) {
  return static_cast<int>(std::ranges::count_if(game.Platform().web.requests, [&](const platform::WebRequest& each) {
    // The slash and the question mark pin down the whole script name: "mobile_save.php" does not
    // count "/remove_mobile_save.php?".
    return engine::HasSubstring(each.url, "/" + script + "?");
  }));
}

void PlayOnAnotherDevice(SaveServer& server, const SavedGame& saved) {
  Harness other;
  // Connected before the launch, so that the device's first request already goes to this server.
  server.Connect(other);
  Prepare(other, saved);
  other.PatchSaved("profile", R"({"saveId": 5000})");
  other.Launch();
}

void WaitForRestart(Harness& game, double seconds) {
  // The reference turns empty when the controller it points to is destroyed, which marks the
  // restart. Call this before the restart happens: afterwards it would hold the new controller and
  // wait for a further restart.
  const engine::Ref<game::shell::MainController> before = game::shell::MainController::Instance();
  game.WaitUntil([&] { return !before; });
  game.Wait(seconds);
}

}  // namespace support
