#pragma once

#include <string>

#include "game/profile/user.h"
#include "game/support/game_test.h"
#include "platform/preferences.h"
#include "platform/storage.h"

namespace support {

// A test of the running game on a disk that refuses its writes when asked to, as a full one or a folder that the
// player may not write does, and of what the window says meanwhile.
class FailingDiskTest : public GameTest {
 protected:
  // The headings of the notice's two cards.
  static constexpr const char* kNotSaved = "Your progress is not being saved";
  static constexpr const char* kSavedAgain = "Your progress is saved again";

  FakeStorage& Storage() { return game.Platform().storage; }
  void Fail(platform::WriteFault fault = platform::WriteFault::kDiskFull,
            const char* words = "database or disk is full") {
    Storage().failure = platform::WriteError(fault, words);
    Storage().failWrites = true;
  }
  // A change, and the frame that tries to save it.
  void Play(int crystals) {
    game::Player().SetCountCrystals(crystals, true);
    game.Step(2);
  }

  bool NoticeIsShown() { return game.IsVisible("SaveNotice/NotSaved") || game.IsVisible("SaveNotice/SavedAgain"); }
  // The words of the notice in sight; the empty text when none is.
  std::string Notice() { return NoticeIsShown() ? game.TextOf("SaveNotice") : std::string(); }

  // Every document in the storage, and some there, as the game holds it.
  void ExpectAllWritten() {
    for (const auto& [key, text] : Storage().entries) {
      EXPECT_EQ(text, game.Platform().preferences.GetString(key)) << key;
    }
    EXPECT_FALSE(Storage().entries.empty());
  }
};

}  // namespace support
