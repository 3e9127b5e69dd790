/*
 * Keeps the commands by name and starts the game on first use.
 */
#include "drive/command.h"

namespace drive {
namespace {

std::map<std::string, Command>& Registry() {
  // Created on first use, because commands in other sources may register before this one's globals
  // are set up.
  static std::map<std::string, Command> commands;
  return commands;
}

}  // namespace

support::Harness& Session::Game() {
  if (!_harness.IsRunning()) _blank ? _harness.LaunchBlank() : _harness.Launch();
  return _harness;
}

Command::Command(std::string name, std::string usageText, std::string helpText, Body run)
    : usage(std::move(usageText)), help(std::move(helpText)), body(std::move(run)) {
  // The first command of a name stays.
  Registry().emplace(std::move(name), *this);
}

const std::map<std::string, Command>& Command::All() {
  return Registry();
}

}  // namespace drive
