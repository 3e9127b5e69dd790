// Loaded into the real program in place of SDL's message box, to show that a box that crashes, or throws, changes
// nothing of how a game that cannot start ends.
#include <cstdlib>
#include <stdexcept>

extern "C" int SDL_ShowSimpleMessageBox(unsigned /*flags*/, const char* /*title*/, const char* /*message*/,
                                        void* /*window*/) {
  if (std::getenv("FENNIMARK_BOX_THROWS")) throw std::runtime_error("the box failed");
  std::abort();
}
