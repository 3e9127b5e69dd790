#pragma once

#include "game/profile/documents/saved_document.h"

namespace game::profile {

// A saved document with timers. They run frame by frame while the game has focus, and the time in which it was closed
// or out of focus is made up in one step. Every write stamps the moment up to which the timers are current, so no
// second is lost and none counts twice.
class TimedDocument : public SavedDocument {
 public:
  static void Describe(Fields<TimedDocument>& fields);

  // Milliseconds on the clock that the player cannot set.
  static int64_t GetTimeStamp();

  int64_t timeStamp = 0;

  virtual void UpdateTime(double deltaTime, bool afterLoadGame, bool afterFocus) = 0;

  void OnUpdate() override;
  void OnApplicationFocus(bool hasFocus);
  void OnGameQuit() { Save(false); }

  // Seconds between the stored write and the loading of this object.
  double TimeFromLastSave() const { return _timeFromLastSave; }

 protected:
  using SavedDocument::SavedDocument;

  void CalculateTimeFromLastSave();
  void WhenWriting() override;

 private:
  void ApplyTimeWithoutFocus();

  double _timeFromLastSave = 0;
  // When focus was lost; 0 once that time has been made up.
  int64_t _timeFromLastFocus = 0;
  bool _hasFocus = true;
};

}  // namespace game::profile
