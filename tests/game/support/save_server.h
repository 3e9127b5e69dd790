#pragma once

#include <memory>
#include <string>

namespace support {

class Harness;
struct SavedGame;

// A cloud-save server on the loopback, which the game reaches through the real HTTP client. Each transfer is finished
// within the frame that started it, so a test stays the same from run to run.
class SaveServer {
 public:
  enum class Fault { None, Down, Hangs, Answers500 };

  SaveServer();
  ~SaveServer();

  // Makes this the server of that device.
  void Connect(Harness& game);
  void SetFault(Fault fault);

  // What a load of that user is answered with; empty when there is no copy.
  std::string Copy(const std::string& userId = "test-account") const;
  void SetCopy(std::string reply, const std::string& userId = "test-account");

 private:
  struct State;
  std::unique_ptr<State> _state;
};

// How many requests that device has made to the script, repeats included.
int CountRequests(Harness& game, const std::string& script);

// Plays that game on another device of the same account, which leaves its copy on the server, saved far more often
// than any game that a test plays on its own device.
void PlayOnAnotherDevice(SaveServer& server, const SavedGame& saved);

// Until the running game has restarted, and then so many seconds more.
void WaitForRestart(Harness& game, double seconds);

}  // namespace support
