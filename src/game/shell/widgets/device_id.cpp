/*
 * Writes the user id into a label at creation and writes it afresh after each login and logout.
 * After these events the device's id stands in for an empty user id.
 */
#include "game/shell/widgets/device_id.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/profile/sign_in/authorization_manager.h"
#include "game/shell/main_controller.h"
#include "game/shell/text/text_extensions.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game::shell {

REGISTER_CLASS(DeviceID);

void DeviceID::Describe(Fields<DeviceID>& fields) {
  fields.Required("_button", &DeviceID::_button);
  fields.Required("_label", &DeviceID::_label);
}

const std::string& DeviceID::Id() {
  return platform::Get().device.id;
}

void DeviceID::WhenCreated() {
  profile::AuthorizationManager& authorization = App().AuthorizationManager();
  _label->SetText(authorization.GetUserId());
  _button->OnClick.Add({this, &DeviceID::CopyIdInBuffer});
  // One handler serves both events, since it asks for the current user id and does not depend on
  // which event came.
  authorization.OnLogin.Add({this, &DeviceID::ShowUserOrDeviceId});
  authorization.OnLogout.Add({this, &DeviceID::ShowUserOrDeviceId});
}

void DeviceID::ShowUserOrDeviceId() {
  const std::string userId = App().AuthorizationManager().GetUserId();
  _label->SetText(userId.empty() ? Id() : userId);
}

void DeviceID::CopyIdInBuffer() {
  // Copies from the label, so the clipboard gets the id that is on screen, the user's or the
  // device's.
  TextExtensions::CopyTextInBuffer(_label);
}

}  // namespace game::shell
