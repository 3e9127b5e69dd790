#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::desktop {

// A reason that the game cannot start, told on standard error as it stands, and to the player in a message box
// together with what they can do about it. Any other exception is told in the box too, without the advice.
class StartFailure : public std::runtime_error {
 public:
  StartFailure(const std::string& reason, std::string advice);

  const std::string& Advice() const { return _advice; }

 private:
  std::string _advice;
};

// The text of the message box: the reason as a sentence, and the advice below it, both broken into lines that fit a
// plain message box. The reasons come from before the game's texts are loaded, so they stay in English.
std::string StartFailureMessage(std::string_view reason, std::string_view advice);

// Tells the player why the game could not start, in a message box of its own that needs no window of the game's, and
// returns once it is closed. For a game started from the desktop's menu there is no terminal to read the reason in.
// Where there is no display it returns at once and shows nothing. It never throws, and a box that fails or crashes
// leaves the caller running, so that the game still ends with its own exit status.
void ShowStartFailure(const std::exception& error) noexcept;

}  // namespace platform::desktop
