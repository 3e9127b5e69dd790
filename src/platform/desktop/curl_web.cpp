/*
 * Runs web requests side by side on the calling thread. Send prepares a Transfer and hands it to
 * the multi handle; Poll moves all of them along, and TakeEnded pulls out those that finished,
 * whose responses go to AnswerLater. Drain does the same work at quit but discards the results. A
 * disabled client has no multi handle, and answers each request with an error.
 */
#include "platform/desktop/curl_web.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/later.h"

namespace platform::desktop {
namespace {

// Far above any saved game, and low enough that a server gone wrong cannot fill the memory.
constexpr size_t kLargestBody = 16 << 20;
constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr int kDrainWaitMilliseconds = 20;

// Returning fewer bytes than were offered makes libcurl end the transfer with a write error, which
// End turns into the response's error. The unnamed parameter is the size of an item, which libcurl
// sets to 1, so count is in bytes.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

// One request on its way. libcurl holds a pointer to response.body, so a Transfer must stay where
// it is in memory; _transfers keeps unique_ptrs, which can shift while their targets do not.
struct CurlWeb::Transfer {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
  WebResponse response;
  engine::Callback<const WebResponse&> onDone;

  void Prepare(const WebRequest& request) {
    CURL* easy = handle.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // By default libcurl follows a 301 or 302 answer to a POST with a GET, which would lose the
    // form.
    curl_easy_setopt(easy, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    // A request that began over https may not be redirected to plain http.
    if (request.url.starts_with("https:")) curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a transfer waits for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    if (request.method == WebRequest::Method::Post) {
      // The copying option is needed because the encoded form is a temporary that is gone after
      // this statement.
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(request.form).c_str());
    }
  }

  void End(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      response.error = fmt::format("HTTP status {}", status);
    }
    response.succeeded = response.error.empty();
  }
};

CurlWeb::CurlWeb(bool enabled) {
  if (!enabled) return;
  if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
  if (!_multi) throw std::runtime_error("cannot start the web client");
}

CurlWeb::~CurlWeb() {
  if (!_multi) return;
  // The order matters to libcurl: easy handles leave the multi handle before they are freed, and
  // the global cleanup comes last. Requests still under way are dropped unanswered.
  for (const auto& transfer : _transfers) curl_multi_remove_handle(_multi, transfer->handle.get());
  _transfers.clear();
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

void CurlWeb::Send(WebRequest request, engine::Callback<const WebResponse&> onDone) {
  if (!_multi) return AnswerLater(onDone, WebResponse{.error = "No server address is set"});

  auto transfer = std::make_unique<Transfer>();
  transfer->onDone = std::move(onDone);
  transfer->Prepare(request);
  if (const CURLMcode added = curl_multi_add_handle(_multi, transfer->handle.get()); added != CURLM_OK) {
    return AnswerLater(transfer->onDone, WebResponse{.error = curl_multi_strerror(added)});
  }
  _transfers.push_back(std::move(transfer));
}

void CurlWeb::Poll() {
  for (const auto& transfer : TakeEnded()) AnswerLater(transfer->onDone, std::move(transfer->response));
}

void CurlWeb::Drain(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // TakeEnded runs before each test, so a transfer that is already complete costs no wait. A wait
  // lasts at most 20 ms, which bounds how far the polling can run past the deadline.
  for (TakeEnded(); !_transfers.empty() && std::chrono::steady_clock::now() < deadline; TakeEnded()) {
    curl_multi_poll(_multi, nullptr, 0, kDrainWaitMilliseconds, nullptr);
  }
}

std::vector<std::unique_ptr<CurlWeb::Transfer>> CurlWeb::TakeEnded() {
  std::vector<std::unique_ptr<Transfer>> ended;
  if (_transfers.empty()) return ended;

  int remaining = 0;
  curl_multi_perform(_multi, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    // There is a match for each handle, because Send puts a transfer in _transfers as soon as its
    // handle has joined the multi handle.
    const auto found =
        std::ranges::find_if(_transfers, [easy](const auto& each) { return each->handle.get() == easy; });
    (*found)->End(message->data.result);
    // This invalidates message, so the result had to be read first.
    curl_multi_remove_handle(_multi, easy);
    ended.push_back(std::move(*found));
    _transfers.erase(found);
  }
  return ended;
}

}  // namespace platform::desktop
