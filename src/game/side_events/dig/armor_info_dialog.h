#pragma once

#include "game/ui/dialogs/dialog.h"

namespace engine {
class Text;
}

namespace game::ui {
class ActivityTimer;
}

namespace game::side_events {

class ArmorActivity;

// The notice at each end of a dig. The first leads to the board; the last puts the dig to rest.
class ArmorInfoDialog : public ui::Dialog {
 public:
  static void Describe(Fields<ArmorInfoDialog>& fields);

  void InitInfo(Ref<ArmorActivity> activity);
  void InitFinished(Ref<ArmorActivity> activity);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  bool Hide(bool needRemove) override;

 private:
  enum class Notice { Start, End };

  void Tick() override;
  void InitNotice(Notice notice, Ref<ArmorActivity> activity, int descriptionId, int buttonTextId);

  Ref<Text> _descriptionText;
  Ref<Text> _continueButtoText;
  Ref<ui::AnimatedButton> _continueButton;
  Ref<ui::ActivityTimer> _activityTimer;

  Notice _stateDialog = Notice::Start;
  bool _needBlinkIcon = false;
  Ref<ArmorActivity> _armorActivity;
};

}  // namespace game::side_events
