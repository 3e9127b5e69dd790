#pragma once

#include "game/prelude.h"
#include "game/ui/dialogs/dialog.h"

namespace game::board {
class ItemSettings;
}  // namespace game::board

namespace game::hud {

namespace storage {
class Field;
class Item;
}  // namespace storage

// Shows the storage in a field that pops up over its button. It has no close button: a tap outside the field, or on
// the storage button, which it lifts above its dimming, closes it.
class StorageDialog : public ui::Dialog {
 public:
  static void Describe(Fields<StorageDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

  // For the tutorial's hand. Both give none when there is no such item.
  Ref<storage::Item> GetFirstItem() const;
  Ref<storage::Item> GetItem(Ref<board::ItemSettings> settings) const;

 private:
  void Tick() override;
  void OnShownComplete() override;

  void AttachOpenStorageButton();

  Ref<storage::Field> _field;

  Ref<ui::AnimatedButton> _openStorageButton;
  // While the field is at its full size.
  bool _shownComplete = false;
};

}  // namespace game::hud
