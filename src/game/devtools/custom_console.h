#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/prelude.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace game::devtools {

// The latest lines of the log on the screen, coloured by how grave they are.
class CustomConsole : public Component {
 public:
  static void Describe(Fields<CustomConsole>& fields);

  void Log(LogLevel kind, std::string_view logString);
  void ClearLogs();
  void UpdateConsole();

 private:
  void WhenCreated() override;
  void Tick() override;

  Ref<Text> _consoleText;
  Ref<ScrollView> _scrollView;

  std::vector<std::string> logs;
  bool _wasAddLog = false;
};

}  // namespace game::devtools
