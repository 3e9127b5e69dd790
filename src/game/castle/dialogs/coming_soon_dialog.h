#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {
class SubDialog;
}

namespace game::castle {

class PersonPhraseItem;

// The caretaker's word, after the last location, that there will be more.
class ComingSoonDialog : public ui::Dialog {
 public:
  static void Describe(Fields<ComingSoonDialog>& fields);

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  bool EmptyClickHandler() override;
  bool Hide(bool needRemove) override;

  // Until the phrase has come in, the dialog cannot be dismissed.
  bool _showComplete = false;

 private:
  void OnShownComplete() override;

  void InitButton();
  void CreatePersonPersonPhrase();
  void ShowPhrase();

  Ref<ui::SubDialog> _dialog;
  Ref<SceneObject> _dummyToPhrase;
  Ref<ui::AnimatedButton> _continueButton;
  Ref<PersonPhraseItem> _personPhraseItem;
};

}  // namespace game::castle
