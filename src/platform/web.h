#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace platform {

using WebFields = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  // The body of a post, sent URL-encoded in this order.
  WebFields form;
  double timeoutSeconds = 15;
};

struct WebResponse {
  // The transfer completed, with a status below 400.
  bool succeeded = false;
  std::string body;
  std::string error;
};

// HTTP and HTTPS requests that never block a frame.
class Web {
 public:
  virtual ~Web() = default;

  // False while no server address is set; the game should then neither send nor wait. A request made anyway fails.
  virtual bool IsEnabled() const = 0;

  // The answer comes exactly once, in a later frame.
  virtual void Send(WebRequest request, engine::Callback<const WebResponse&> onDone) = 0;
};

// Percent-escapes text for a query or a form. A blank becomes "+".
std::string EscapeForUrl(std::string_view text);

// "a=1&b=2", escaped.
std::string EncodeForm(const WebFields& fields);

}  // namespace platform
