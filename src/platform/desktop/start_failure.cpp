#include "platform/desktop/start_failure.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

namespace platform::desktop {
namespace {

constexpr const char* kTitle = "Fennimark could not start";
// A plain message box does not break its lines, and grows as wide as the longest.
constexpr size_t kLineLength = 72;

std::string Sentence(std::string_view text) {
  std::string sentence(text);
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') {
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  }
  if (!sentence.empty() && std::string_view(".!?").find(sentence.back()) == std::string_view::npos) sentence += '.';
  return sentence;
}

// Breaks between words only, so a long path stays whole on a line of its own.
std::string Wrapped(std::string_view text) {
  std::string wrapped;
  size_t lineStart = 0;
  size_t start = text.find_first_not_of(' ');
  while (start != std::string_view::npos) {
    const size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + word.size() > kLineLength) {
      wrapped += '\n';
      lineStart = wrapped.size();
    } else if (wrapped.size() > lineStart) {
      wrapped += ' ';
    }
    wrapped += word;
    start = text.find_first_not_of(' ', end);
  }
  return wrapped;
}

bool HasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = std::getenv(variable); value && *value) return true;
  }
  return false;
}

}  // namespace

StartFailure::StartFailure(const std::string& reason, std::string advice)
    : std::runtime_error(reason), _advice(std::move(advice)) {}

std::string StartFailureMessage(std::string_view reason, std::string_view advice) {
  std::string message = Wrapped(Sentence(reason));
  if (!advice.empty()) message += "\n\n" + Wrapped(advice);
  return message;
}

void ShowStartFailure(const std::exception& error) {
  // Without a display SDL would still try the desktop's dialog program, which complains on standard error below the
  // one line that there is to read.
  if (!HasDisplay()) return;
  const auto* failure = dynamic_cast<const StartFailure*>(&error);
  const std::string message = StartFailureMessage(error.what(), failure ? failure->Advice() : "");
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), nullptr);
}

}  // namespace platform::desktop
