#pragma once

#include "game/board/items/movable_item.h"

namespace engine {
class Animator;
}

namespace game::board {

class CasketSettings;

// Offers a choice of up to three items, one of which takes its place. The offer is made at the first look inside, and
// stands from then on.
class Casket : public MovableItem {
 public:
  static void Describe(Fields<Casket>& fields);

  using Item::Init;
  void Init(const shell::Record& itemData) override;
  shell::Record GetSerializeData() const override;
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  void SetForGameField(const std::string& name) override;
  void SetMode(TypeMode mode) override;
  bool IsAvailableForTask() const override { return false; }

  void OnTouchDown() override;
  void OnClick() override;
  void OnDoubleClick() override;
  void OnStartDrag() override;
  void OnMoveCompleteToCell() override;

  Ref<board::CasketSettings> CasketSettings() const;
  // The record of each offered item.
  const std::vector<std::string>& GetItemsData() const { return _itemsData; }
  void OpenCasketDialog();

 private:
  void WhenEnabled() override;

  void GenerateIfNeedItemsData();
  void UpdateStay();
  void PlayOpenAnimation();
  void SortEffects();

  Ref<Animator> _animator;
  Ref<SceneObject> _effect_1;
  Ref<SceneObject> _effect_2;
  bool _isOpen = false;
  // When it next settles in a cell.
  bool _needOpenAnimation = false;
  // The present press has not turned into a drag.
  bool _needOpenDialog = false;
  std::vector<std::string> _itemsData;
};

}  // namespace game::board
