#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game::shell {

// Shows the player's id, and copies it to the clipboard when clicked, so that it can be sent to support.
class DeviceID : public Component {
 public:
  static void Describe(Fields<DeviceID>& fields);

  // The identifier of this device.
  static const std::string& Id();

 private:
  void WhenCreated() override;
  void ShowUserOrDeviceId();
  void CopyIdInBuffer();

  Ref<Button> _button;
  Ref<Text> _label;
};

}  // namespace game::shell
