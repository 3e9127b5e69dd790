#pragma once

// The small saved game that the player's account carries from device to device. It holds the user id under which the
// account first played, so that the cloud save stays under one id wherever the player signs in.
namespace game::shell::GooglePlayGamesSave {

// Hands the stored id to the sign-in provider or, when there is none that can be read, stores the present one. A step
// that fails ends the attempt.
void TryLoadSaveInfo();

}  // namespace game::shell::GooglePlayGamesSave
