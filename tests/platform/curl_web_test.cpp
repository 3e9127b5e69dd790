/*
 * Runs the curl client against a real HTTP server on a loopback port, served from a thread of its
 * own. `Send` only starts a request; the answer needs `Poll` and further frames, which `Fetch`
 * drives until the callback has run. Handlers and tests share two atomics: a count of posts, and a
 * flag that lets hanging requests end.
 */
#include "platform/desktop/curl_web.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "support/harness.h"

namespace platform::desktop {
namespace {

using namespace std::chrono_literals;

struct CurlWebTest : testing::Test {
  CurlWebTest() {
    // Keeps curl from sending loopback requests through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      ++posts;
      response.body = request.body;
    });
    server.Get("/broken", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    server.Get("/hanging", [this](const httplib::Request&, httplib::Response&) { over.wait(false); });
    // The port is bound before the thread starts, so the address is known by then.
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    game.LaunchBlank();
  }

  ~CurlWebTest() override {
    // Must come first: a handler may still be blocked on `over`, and the server's thread could not
    // be joined while it waits.
    over = true;
    over.notify_all();
    web.reset();
    server.stop();
    thread.join();
  }

  // The callback writes to a local variable, so this may return only after the answer has come.
  WebResponse Fetch(WebRequest request) {
    std::optional<WebResponse> answer;
    web->Send(std::move(request), engine::Unowned([&answer](const WebResponse& response) { answer = response; }));
    EXPECT_FALSE(answer) << "answered inside the call";
    for (polls = 0; !answer; ++polls) {
      web->Poll();
      game.Step();
      std::this_thread::sleep_for(1ms);
    }
    return *answer;
  }

  httplib::Server server;
  std::thread thread;
  std::string address;
  std::atomic<int> posts = 0;
  std::atomic<bool> over = false;
  support::Harness game;
  std::optional<CurlWeb> web{std::in_place, true};
  int polls = 0;
};

TEST_F(CurlWebTest, PostsAFormEscapedAndInOrder) {
  const WebResponse response =
      Fetch({WebRequest::Method::Post, address + "/echo", {{"user_id", "a b&c=+"}, {"save", "{\"й\"}"}}});
  EXPECT_TRUE(response.succeeded) << response.error;
  // A space becomes a plus, reserved characters are percent-encoded, and "й" gives its two UTF-8
  // bytes, D0 B9.
  EXPECT_EQ(response.body, "user_id=a+b%26c%3D%2B&save=%7B%22%D0%B9%22%7D");
}

TEST_F(CurlWebTest, ReportsEveryKindOfFailure) {
  for (const std::string& url :
       {address + "/broken", std::string("http://127.0.0.1:1/"), std::string("file:///dev/null")}) {
    const WebResponse response = Fetch({.url = url});
    EXPECT_FALSE(response.succeeded) << url;
    EXPECT_NE(response.error, "") << url;
  }
}

TEST_F(CurlWebTest, FramesGoOnWhileTheServerHangs) {
  EXPECT_FALSE(Fetch({.url = address + "/hanging", .timeoutSeconds = 1}).succeeded);
  // The request lasts about a second, so few polls would mean that `Poll` blocks.
  EXPECT_GT(polls, 10);
}

TEST_F(CurlWebTest, FinishesALastUploadAtQuitButDoesNotWaitForever) {
  web->Send({WebRequest::Method::Post, address + "/echo"}, {});
  // No `Poll` follows, so `Drain` alone must get the post through.
  web->Drain(30);
  EXPECT_EQ(posts, 1);

  web->Send({.url = address + "/hanging", .timeoutSeconds = 600}, {});
  web->Drain(0.05);
}

TEST_F(CurlWebTest, SendsNothingWhileOff) {
  web.emplace(false);
  // Even a client that is off must answer, or `Fetch` would never return.
  EXPECT_FALSE(Fetch({WebRequest::Method::Post, address + "/echo"}).succeeded);
  EXPECT_EQ(posts, 0);
}

}  // namespace
}  // namespace platform::desktop
