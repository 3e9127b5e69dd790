/*
 * Holds the string keys by which avatar parts are chosen. The default person and the list of
 * available ones are built from the constants above them, so a changed string carries through to
 * both.
 */
#pragma once

#include <array>

// The names of the persons, backgrounds and frames that an avatar is made of.
namespace game::ui::UserAvatarsConstants {

inline constexpr const char* Caretaker = "caretaker";
inline constexpr const char* General = "general";
inline constexpr const char* Groom = "groom";
inline constexpr const char* Prince = "prince";
inline constexpr const char* Princess = "princess";
inline constexpr const char* Puppy = "puppy";
inline constexpr const char* Robin = "robin";
inline constexpr const char* Bishop = "bishop";
inline constexpr const char* Leila = "leila";
inline constexpr const char* PeasantFemale_1 = "peasantfemale_1";
inline constexpr const char* PeasantFemale_2 = "peasantfemale_2";
// The number is part of the name and need not run on: there is a 1 and a 3 here, but no 2. A new
// person is not in AvailablePersons until it is added there too.
inline constexpr const char* PeasantMale_1 = "peasantmale_1";
inline constexpr const char* PeasantMale_3 = "peasantmale_3";

inline constexpr const char* DefaultPersonName = General;

// In the order in which the player is offered them.
inline constexpr std::array AvailablePersons{Caretaker,       General,       Groom,        Prince, Princess,
                                             Puppy,           Robin,         Bishop,       Leila,  PeasantFemale_1,
                                             PeasantFemale_2, PeasantMale_1, PeasantMale_3};

// These and the frames begin with a capital, unlike the persons, which matters wherever strings
// are compared exactly.
inline constexpr const char* MainSubstrate = "Main";
inline constexpr const char* OtherSubstrate = "Other";

inline constexpr const char* DefaultFrame = "Default";
inline constexpr const char* WinFrame = "Win";
inline constexpr const char* YourFrame = "Your";

}  // namespace game::ui::UserAvatarsConstants
