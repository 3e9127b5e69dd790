#include "platform/desktop/start_failure.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform::desktop {
namespace {

constexpr const char* kTitle = "Fennimark could not start";
// A plain message box does not break its lines, and grows as wide as the longest.
constexpr size_t kLineLength = 72;

// A path that ends the reason gets no full stop, which would read as part of its name.
std::string Sentence(std::string_view text) {
  std::string sentence(text);
  if (sentence.empty()) return sentence;
  if (sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  const size_t lastWord = sentence.find_last_of(" \n");
  const bool endsInPath = sentence.find('/', lastWord == std::string::npos ? 0 : lastWord) != std::string::npos;
  if (!endsInPath && std::string_view(".!?").find(sentence.back()) == std::string_view::npos) sentence += '.';
  return sentence;
}

// Turns a space into a line break wherever a line would grow too long, and changes nothing else, so that a path keeps
// each of its characters, its spaces too. A word longer than a line stays whole on a line of its own.
std::string Wrapped(std::string_view text) {
  std::string wrapped(text);
  size_t lineStart = 0;
  size_t lastSpace = std::string::npos;
  for (size_t i = 0; i <= wrapped.size(); ++i) {
    const bool lineEnds = i == wrapped.size() || wrapped[i] == '\n';
    if (!lineEnds && wrapped[i] != ' ') continue;
    // A word ends here.
    if (i - lineStart > kLineLength && lastSpace != std::string::npos) {
      wrapped[lastSpace] = '\n';
      lineStart = lastSpace + 1;
    }
    lastSpace = std::string::npos;
    if (lineEnds) {
      lineStart = i + 1;
    } else if (i - lineStart > kLineLength) {
      wrapped[i] = '\n';
      lineStart = i + 1;
    } else if (i > lineStart) {
      lastSpace = i;
    }
  }
  return wrapped;
}

bool HasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = std::getenv(variable); value && *value) return true;
  }
  return false;
}

// In a process of its own, so that a box that crashes or throws takes only itself down and the game still ends with
// its own exit status. What SDL or the desktop's dialog program complain of there would only bury the one line.
void ShowBox(const std::string& message) {
  std::fflush(stderr);
  const pid_t box = fork();
  if (box < 0) return;
  if (box == 0) {
    if (const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC); quiet >= 0) dup2(quiet, STDERR_FILENO);
    try {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), nullptr);
    } catch (...) {
    }
    _exit(EXIT_SUCCESS);
  }
  while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

StartFailure::StartFailure(const std::string& reason, std::string advice)
    : std::runtime_error(reason), _advice(std::move(advice)) {}

std::string StartFailureMessage(std::string_view reason, std::string_view advice) {
  std::string message = Wrapped(Sentence(reason));
  if (!advice.empty()) message += "\n\n" + Wrapped(advice);
  return message;
}

void ShowStartFailure(const std::exception& error) noexcept {
  // Without a display SDL would still try the desktop's dialog program, which would only fail.
  if (!HasDisplay()) return;
  try {
    const auto* failure = dynamic_cast<const StartFailure*>(&error);
    ShowBox(StartFailureMessage(error.what(), failure ? failure->Advice() : ""));
  } catch (...) {
    // The reason is on standard error already.
  }
}

}  // namespace platform::desktop
