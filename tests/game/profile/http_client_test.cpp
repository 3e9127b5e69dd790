/*
 * Checks how the client builds addresses and forms, when it answers and how it repeats failures. A
 * fake server records the requests and returns whatever the fixture's answer holds, and Note turns
 * callbacks into lines of text that show which one ran and with what.
 */
#include "game/profile/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/harness.h"

namespace game::profile {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::Pair;

class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest() {
    game.Platform().config.serverAddress = "https://saves.example/game";
    // The answer is read at each request, so a test can change it before sending.
    game.Platform().web.server = [this](const platform::WebRequest&) { return answer; };
    game.LaunchBlank();
  }

  HttpClient::Reply Note(const char* outcome) {
    // The inner parentheses make a string first; two plain character pointers could not be added.
    return Unowned([this, outcome](const std::string& text) { calls.push_back(outcome + (": " + text)); });
  }

  const std::vector<platform::WebRequest>& Requests() { return game.Platform().web.requests; }

  support::Harness game;
  platform::WebResponse answer{.succeeded = true};
  std::vector<std::string> calls;
};

TEST_F(HttpClientTest, PostsTheFormAndGetsTheParametersIntoTheAddress) {
  HttpClient::Instance().StartPostRequest("save_mobile.php", {{"user_id", "abc"}, {"save_id", "7"}}, Note("ok"),
                                          Note("failed"), 3);
  HttpClient::Instance().StartGetRequest("news.php", {{"a", "1"}, {"b", "2"}}, {}, {}, 0);
  EXPECT_TRUE(calls.empty()) << "answered inside the call";
  game.Step();

  ASSERT_EQ(Requests().size(), 2u);
  EXPECT_EQ(Requests()[0].method, platform::WebRequest::Method::Post);
  // The number after the question mark varies, so a pattern is matched. Parameters of a GET
  // request follow it.
  EXPECT_THAT(Requests()[0].url, MatchesRegex(R"(https://saves\.example/game/v5/save_mobile\.php\?[0-9]{1,7})"));
  EXPECT_THAT(Requests()[0].form, ElementsAre(Pair("user_id", "abc"), Pair("save_id", "7")));
  EXPECT_EQ(Requests()[0].timeoutSeconds, 15);
  EXPECT_EQ(Requests()[1].method, platform::WebRequest::Method::Get);
  EXPECT_THAT(Requests()[1].url, MatchesRegex(R"(https://saves\.example/game/v5/news\.php\?[0-9]{1,7}&a=1&b=2)"));
  EXPECT_TRUE(Requests()[1].form.empty());
  // The answer's text is empty, and the GET request was given no callbacks, so one line is all
  // there is.
  EXPECT_THAT(calls, ElementsAre("ok: "));
}

TEST_F(HttpClientTest, RepeatsAFailureAtOnceAndReportsOnlyTheLast) {
  answer = {.error = "Couldn't connect to server"};
  HttpClient::Instance().StartPostRequest("load_mobile.php", {{"user_id", "abc"}}, Note("ok"), Note("failed"), 3);
  game.Step(10);
  // One attempt and three repeats make four requests, but just one callback. With 0 repeats the
  // next call adds a single request.
  EXPECT_EQ(Requests().size(), 4u);
  EXPECT_THAT(calls, ElementsAre("failed: Couldn't connect to server"));

  // A missing callback is skipped.
  HttpClient::Instance().StartPostRequest("load_mobile.php", {}, {}, {}, 0);
  game.Step(2);
  EXPECT_EQ(Requests().size(), 5u);
}

}  // namespace
}  // namespace game::profile
