#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class LayoutElement;
}

namespace game::orders {

// The types of the strip's slots, from left to right.
namespace SlotType {
inline constexpr std::string_view kBox = "box";
inline constexpr std::string_view kBuild = "build";
inline constexpr std::string_view kDailyTasks = "daily_tasks";
inline constexpr std::string_view kAcademy = "academy";
inline constexpr std::string_view kTournament = "knight_tournament";
inline constexpr std::string_view kMergeActivities = "merge_activities";
inline constexpr std::string_view kBattlePassActivities = "battle_pass_activities";
inline constexpr std::string_view kArmorActivities = "armor_activities";
inline constexpr std::string_view kBoardActivities = "board_activities";
inline constexpr std::string_view kTask = "task";
}  // namespace SlotType

// One slot of the event strip. The row is laid out by the slots' widths alone, so a button can fade, blink or travel to
// another slot without pushing its neighbours about.
class SortingItem : public Component {
 public:
  static void Describe(Fields<SortingItem>& fields);

  const std::string& Type() const { return _type; }
  void SetType(std::string_view type) { _type = type; }
  Ref<SceneObject> Dummy() const { return _dummy; }
  Ref<SceneObject> Item() const { return _item; }

  // The button keeps its place on the screen.
  void AddItem(NodeRef item);

  // To the button's width, or the given one. Without a button nothing happens, and nothing is called back.
  void UpdateWidth(bool smoothly, float time = 0, float delay = 0, Action onComplete = {}, Action onUpdate = {});
  void UpdateWidth(bool smoothly, float width, float time, float delay, Action onComplete, Action onUpdate);
  void ShowWidth(bool smoothly, float time, float delay = 0, Action onComplete = {}, Action onUpdate = {});
  void HideWidth(bool smoothly, float time, float delay = 0, Action onComplete = {}, Action onUpdate = {});

 private:
  float GetItemWidth() const;
  void SetWidth(bool smoothly, float width, float time, float delay, Ease ease, Action onComplete, Action onUpdate);

  Ref<SceneObject> _dummy;
  Ref<LayoutElement> _layoutElement;
  Ref<SceneObject> _item;
  Tween _widthLtd;
  std::string _type;
};

}  // namespace game::orders
