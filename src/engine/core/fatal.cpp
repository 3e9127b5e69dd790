#include "engine/core/fatal.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

struct Fatal {
  std::optional<std::string> reason;
};

}  // namespace

void QuitWithError(std::string reason) {
  // As an assertion it fails a test, and the player is not told twice.
  WriteLog(LogLevel::Assertion, reason);
  if (!FatalError()) PerRun<Fatal>().reason = std::move(reason);
  Runtime::Current().RequestQuit();
}

const std::optional<std::string>& FatalError() {
  return PerRun<Fatal>().reason;
}

}  // namespace engine
