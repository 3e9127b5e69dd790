#pragma once

#include "game/castle/interface/hud_panel.h"

namespace game::castle {

class NoteMarker;

// The crystal counter, which is also the way to the store. It wears a marker while the day's free gift waits there.
class CrystalsPanel : public CurrencyPanel {
 public:
  static void Describe(Fields<CrystalsPanel>& fields);

  void Init();
  Ref<SceneObject> CrystalDummy() const { return _crystalDummy; }
  void UpdateCountCrystals(bool smoothly);
  void UpdateNoteMarker(bool smoothly);

 private:
  Ref<SceneObject> _crystalDummy;
  Ref<NoteMarker> _noteMarker;
};

}  // namespace game::castle
