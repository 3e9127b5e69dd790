#pragma once

#include "game/orders/views/widgets/task_item_widget.h"

namespace engine {
class Text;
}
namespace game::ui {
class ProgressLabel;
}

namespace game::orders {

// On the jumping contest's own order: the stage, and the time that is left to hand it in.
class JumpingContestTournamentWidget : public TaskItemWidget {
 public:
  static constexpr std::string_view kName = "JumpingContestTournament";

  static void Describe(Fields<JumpingContestTournamentWidget>& fields);

  std::string_view GetNameWidget() const override { return kName; }
  void UpdateState() override;
  void OnCompleteTask() override { _lockUpdateTime = true; }
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  void Tick() override;

  Ref<Text> _timerText;
  Ref<ui::ProgressLabel> _stageProgressLabel;
  Ref<Canvas> _stageProgressCanvas;
  bool _lockUpdateTime = false;
};

}  // namespace game::orders
