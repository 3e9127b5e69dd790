#pragma once

#include "engine/core/runtime.h"
#include "game/profile/documents/timed_document.h"

namespace game::profile {

// The base of a controller that keeps one family of timed activities in a document of its own. There is one of each,
// loaded on first use. Unlike the profile it outlives a restart, and is loaded again only after `ChangeSave`.
class ActivityDocument : public TimedDocument {
 public:
  // Called by each new application controller. This is the place to subscribe to the profile, which a restart
  // replaces.
  virtual void Start() {}

  void ChangeSave(std::string saveStr) override;

 protected:
  using TimedDocument::TimedDocument;

  // The body of a controller's `Instance()`. Nothing is loaded while a restart is pending, so it may then be false.
  template <class T>
  static Ref<T> InstanceOf() {
    std::unique_ptr<ActivityDocument>& instance = PerRun<Slot<T>>().instance;
    if (NeedLoad(instance.get())) Install(instance, LoadDocument<T>());
    return static_cast<T*>(instance.get());
  }

  // Once after loading, when `Instance()` already gives this object. Applies the time since the last write.
  virtual void Init();

 private:
  template <class T>
  struct Slot {
    std::unique_ptr<ActivityDocument> instance;
  };

  static bool NeedLoad(const ActivityDocument* instance);
  static void Install(std::unique_ptr<ActivityDocument>& instance, std::unique_ptr<ActivityDocument> loaded);

  bool _wasReplaced = false;
};

}  // namespace game::profile
