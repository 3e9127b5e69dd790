#pragma once

#include <functional>
#include <map>
#include <string>

#include "drive/arguments.h"
#include "support/harness.h"

namespace drive {

// What a command works on. The game starts when a command first needs it, so that a script can begin by setting the
// date or a saved document.
class Session {
 public:
  // A blank session starts the engine without the game's first scene.
  Session(support::Harness::Options options, bool blank) : _harness(std::move(options)), _blank(blank) {}

  // The game, running.
  support::Harness& Game();
  // The game as it is, running or not.
  support::Harness& Device() { return _harness; }

 private:
  support::Harness _harness;
  bool _blank;
};

// One command of the tool. Defining one at namespace scope, in any source of this folder, adds it:
//
//   const Command kStep("step", "[FRAMES]", "Run frames", [](Session& session, Arguments& arguments) { ... });
//
// It prints its answer to standard output, and throws to report a failure.
struct Command {
  using Body = std::function<void(Session&, Arguments&)>;

  Command(std::string name, std::string usage, std::string help, Body body);

  static const std::map<std::string, Command>& All();

  std::string usage;
  std::string help;
  Body body;
};

}  // namespace drive
