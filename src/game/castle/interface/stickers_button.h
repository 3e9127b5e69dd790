#pragma once

#include "engine/animation/tween.h"
#include "game/board/settings/item_settings.h"
#include "game/side_events/stickers/type_mode.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace game::merge {
class MergeSettings;
}

namespace game::castle {

// The way to a sticker album, with a badge that counts the stickers waiting to be taken. The castle has one for the
// main board, and each merge activity one for its own. The owner handles the click.
class StickersButton : public Component {
 public:
  using TypeMode = side_events::Stickers::TypeMode;

  static void Describe(Fields<StickersButton>& fields);

  void Init(TypeMode mode);
  Ref<engine::Button> Button() const { return _button; }
  void OnEnableScreen();

  // Without `force`, the castle's button counts only while the castle is in view.
  void UpdateCount(bool smoothly, bool force);
  // The items that have been made, and whose stickers have not been taken.
  board::ItemSettingsList GetAvailableItemSettingsForStickers(const merge::MergeSettings& group) const;

  void Show(bool smoothly);
  void Hide(bool smoothly);
  void ShowCounter(bool smoothly);
  void HideCounter(bool smoothly);

 private:
  Ref<engine::Button> _button;
  Ref<SceneObject> _counter;
  Ref<Text> _countText;

  TypeMode _typeMode = TypeMode::Default;
  Tween _scaleLtd;
  Tween _counterScaleLtd;
};

}  // namespace game::castle
