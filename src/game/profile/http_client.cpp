/*
 * Sends calls to the game server's scripts and repeats those that fail. Both public methods pack
 * their arguments into a `Request` for `Send`, which builds the address and starts the transfer.
 * When it ends, the handler passes on the body, calls `Send` again with one repeat fewer, or
 * reports the last error.
 */
#include "game/profile/http_client.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "game/shell/services/links.h"
#include "platform/config.h"
#include "platform/services.h"

namespace game::profile {
namespace {

using Method = platform::WebRequest::Method;

constexpr std::string_view kPhpVersion = "v5";
// Applies to each transfer, not to the whole request: with `attempt` 2 there can be three
// transfers, so `onFailed` may come only after about 45 seconds.
constexpr double kTimeoutSeconds = 15;
constexpr int kCacheBreakerLimit = 10'000'000;

}  // namespace

HttpClient& HttpClient::Instance() {
  return PerRun<HttpClient>();
}

bool HttpClient::IsEnabled() const {
  return platform::Get().web.IsEnabled();
}

void HttpClient::StartPostRequest(std::string url, platform::WebFields parameters, Reply onSuccessfully, Reply onFailed,
                                  int attempt) {
  Send({Method::Post, std::move(url), std::move(parameters), onSuccessfully, onFailed}, attempt);
}

void HttpClient::StartGetRequest(std::string url, platform::WebFields parameters, Reply onSuccessfully, Reply onFailed,
                                 int attempt) {
  Send({Method::Get, std::move(url), std::move(parameters), onSuccessfully, onFailed}, attempt);
}

void HttpClient::Send(const Request& request, int repeatsLeft) {
  platform::WebRequest transfer{.method = request.method, .timeoutSeconds = kTimeoutSeconds};
  // The number keeps caches from answering. The network's moods must not move the game's own random stream.
  transfer.url = fmt::format("{0}/{1}/{2}?{3}", platform::Get().config.serverAddress, kPhpVersion, request.script,
                             Random::Cosmetic().Range(0, kCacheBreakerLimit));
  if (request.method == Method::Post) {
    transfer.form = request.parameters;
  } else if (!request.parameters.empty()) {
    // The random number already follows the `?`, so the parameters are joined to it, as in
    // `?42&a=1`.
    transfer.url += '&' + platform::EncodeForm(request.parameters);
  }

  // Copies the whole request, because a repeat needs it after the caller's own has gone.
  const auto onDone = [this, request, repeatsLeft](const platform::WebResponse& response) {
    if (response.succeeded) return request.onSuccessfully(response.body);
    repeatsLeft > 0 ? Send(request, repeatsLeft - 1) : request.onFailed(response.error);
  };
  platform::Get().web.Send(std::move(transfer), {this, onDone});
}

void Browser::OpenWebsite(const std::string& url) {
  shell::Links::Open(url);
}

}  // namespace game::profile
