#pragma once

#include "game/prelude.h"
#include "platform/web.h"

namespace game::profile {

// The client of the game's own web server. It outlives a restart, and so does a request in flight. Each request ends in
// at most one of its callbacks, in a later frame.
class HttpClient : public Object {
 public:
  // Gets the answer's body, or the last error.
  using Reply = Callback<const std::string&>;

  static HttpClient& Instance();

  // False while no server address is set.
  bool IsEnabled() const;

  // `url` is the name of a script. A request that fails is repeated at once, up to `attempt` more times.
  void StartPostRequest(std::string url, platform::WebFields parameters, Reply onSuccessfully, Reply onFailed,
                        int attempt);
  void StartGetRequest(std::string url, platform::WebFields parameters, Reply onSuccessfully, Reply onFailed,
                       int attempt);

 private:
  struct Request {
    platform::WebRequest::Method method;
    std::string script;
    platform::WebFields parameters;
    Reply onSuccessfully;
    Reply onFailed;
  };

  void Send(const Request& request, int repeatsLeft);
};

// The device's web browser.
struct Browser {
  static void OpenWebsite(const std::string& url);
};

}  // namespace game::profile
