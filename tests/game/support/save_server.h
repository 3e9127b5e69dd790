#pragma once

#include <memory>
#include <string>

namespace support {

class Harness;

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

}  // namespace support
