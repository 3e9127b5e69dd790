#pragma once

#include "game/board/game_field.h"

namespace game::board {
class ArmorLocker;
}

namespace game::side_events {

class ArmorActivity;
class ArmorDialog;
struct ArmorItemData;

// The board of the dig: a shield on every cell, until a move breaks it. It tells its dialog when a piece lies free, and
// writes itself back to the dig at every change.
//
// The dialog sets it up in this order: `ResizeBoard`, `SetArmorDialog`, `Init`, `OnReadyForInteraction`.
class ArmorGameField : public board::GameField {
 public:
  using Lockers = std::vector<Ref<board::ArmorLocker>>;

  void SetArmorDialog(Ref<ArmorDialog> dialog) { _armorDialog = dialog; }
  void Init() override;
  void Save() override;

  // The tap on a shield. Without moves it leads to the rules the first time, and to the store after that.
  void TryRemoveArmorLocker(Ref<board::ArmorLocker> locker);

  Lockers GetArmorLockersForItem(const ArmorItemData& piece) const;
  // Those over the piece that is quickest to uncover; none when that takes more moves.
  Lockers GetArmorLockersForAvailableItem(int availableMoves) const;
  Ref<board::ArmorLocker> GetNextArmorTutorialLocker() const;

 private:
  void WhenDestroyed() override { Save(); }
  void InitLayers() override;
  void LoadGameField() override;
  void UpdateAfterLoad() override;

  bool IsInPlay() const;
  void RefuseMove(Ref<board::ArmorLocker> locker);
  void TryOpenArmorItems();
  bool IsArmorItemOpened(const ArmorItemData& piece) const { return GetArmorLockersForItem(piece).empty(); }

  Ref<ArmorDialog> _armorDialog;
  Ref<ArmorActivity> _activity;
};

}  // namespace game::side_events
