#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

// The steps of a frame, in order.
enum class Phase {
  Input,
  Update,
  Routines,
  Animation,
  LateUpdate,
  Layout,
  BeforeDraw,
  Draw,
  Destruction,
  SceneChange,
  Commit,
};

struct RuntimeOptions {
  std::string assetFolder;
  // Where the build put the pictures and sounds that it made from the assets.
  std::string bakedFolder;
  Vec2 screenSize{1080, 2048};
  uint64_t seed = 1;
};

// One run of the engine, from start to quit. It steps the frames and owns everything that would otherwise be a global,
// so that a test can quit the game and start it afresh within one process. Only one exists at a time.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current() { return *_current; }
  static bool Exists() { return _current != nullptr; }

  const RuntimeOptions& Options() const { return _options; }
  Event<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }

  // Runs one frame that took `seconds` of real time.
  void Step(double seconds);

  // The window's focus. Raises `OnFocusChanged` when it changes.
  void SetFocus(bool hasFocus);
  bool HasFocus() const { return _hasFocus; }

  // Asks whoever runs the frames to stop after this one.
  void RequestQuit() { _isQuitRequested = true; }
  bool IsQuitRequested() const { return _isQuitRequested; }
  // The player closes the window. That quits, unless something listens to `OnCloseAsked`: then the listener decides,
  // and quits or not.
  void RequestClose() { OnCloseAsked.IsEmpty() ? RequestQuit() : OnCloseAsked.Raise(); }

  // Destroys the scene, objects that outlive scene loads first, and runs a last commit. The destructor does it too.
  void Shutdown();

  // Frees an object once no callback of this frame can be running inside it.
  void DeleteAfterFrame(std::unique_ptr<Object> object);

  // The one `T` of this run, made on first use; see `PerRun`.
  template <class T>
  T& Single() {
    static const size_t index = NextSingleIndex();
    void* const found = index < _singles.size() ? _singles[index] : nullptr;
    return *static_cast<T*>(found ? found : AddSingle(index, new T(), [](void* p) { delete static_cast<T*>(p); }));
  }

  Event<bool> OnFocusChanged;
  Event<> OnCloseAsked;
  Event<> OnShutdown;

 private:
  struct OwnedSingle {
    size_t index;
    void (*destroy)(void*);
  };

  static size_t NextSingleIndex();
  void* AddSingle(size_t index, void* single, void (*destroy)(void*));
  void FreeDeleted();

  static Runtime* _current;

  RuntimeOptions _options;
  std::array<Event<>, static_cast<size_t>(Phase::Commit) + 1> _phases;
  std::vector<void*> _singles;
  std::vector<OwnedSingle> _singlesInOrder;
  std::vector<std::unique_ptr<Object>> _deleted;
  bool _hasFocus = true;
  bool _isQuitRequested = false;
  bool _isShutDown = false;
};

// Use this in place of any mutable static: the object is made on first use, survives scene loads, and is deleted with
// the runtime, in the reverse order of making.
template <class T>
T& PerRun() {
  return Runtime::Current().Single<T>();
}

}  // namespace engine
