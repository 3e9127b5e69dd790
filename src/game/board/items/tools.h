#pragma once

#include "game/board/items/movable_item.h"

namespace game::board {

class FillerSettings;

// An item that acts on the one it is dropped on. It says which targets it takes, and the board carries the action out.
// While it is held, whatever it can neither act on nor merge with is dimmed.
class Tool : public MovableItem {
 public:
  virtual bool Accepts(Ref<Item> target) = 0;

  bool IsAvailableForTask() const override { return false; }
  // Sends a tool that was won on an event board to the main board.
  void OnDoubleClick() override;
  void OnCaptured() override;
  void OnReleased() override;

 protected:
  virtual bool DimsLockers() const { return false; }

 private:
  // An event board may close with the tool still held.
  void WhenDestroyed() override { OnReleased(); }

  std::vector<Ref<Item>> _dimmedItems;
};

// Cuts a chip into three of the level below.
class Scissors : public Tool {
 public:
  static bool CheckAvailableForScissors(Ref<Item> tool, Ref<Item> target);
  static std::vector<Ref<board::ItemSettings>> GetScissorsItems(Ref<Item> target);
  // The highest through level of a chip that these scissors cut.
  static int GetAvailableLevelItem(Ref<board::ItemSettings> toolSettings);

  bool Accepts(Ref<Item> target) override { return CheckAvailableForScissors(this, target); }
};

// Copies a chip.
class Duplicator : public Tool {
 public:
  static bool CheckAvailableForDuplicator(Ref<Item> tool, Ref<Item> target);
  // The highest through level of a chip that this duplicator copies.
  static int GetAvailableLevelItem(Ref<board::ItemSettings> toolSettings);

  bool Accepts(Ref<Item> target) override { return CheckAvailableForDuplicator(this, target); }
};

// Charges a generator with taps that cost no energy.
class Filler : public Tool {
 public:
  static bool CheckAvailableForFiller(Ref<Item> tool, Ref<Item> target);

  Ref<board::FillerSettings> FillerSettings() const;
  bool Accepts(Ref<Item> target) override { return CheckAvailableForFiller(this, target); }

 private:
  bool DimsLockers() const override { return true; }
};

}  // namespace game::board
