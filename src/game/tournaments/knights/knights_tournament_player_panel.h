#pragma once

#include "game/ui/sorted_view.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace game::ui {
class ProgressLabel;
}

namespace game::tournaments {

class RacePlayer;

// The plate on a track, with its runner's flag, name and stars.
class KnightsTournamentPlayerPanel : public ui::SortedView {
 public:
  static void Describe(Fields<KnightsTournamentPlayerPanel>& fields);

  void Init(const RacePlayer& player);
  void UpdateScores(bool smoothly, int scores, float time = 0);

 private:
  Ref<Image> _substarte;
  Ref<Image> _flag;
  Ref<Text> _playerName;
  Ref<ui::ProgressLabel> _scores;
};

}  // namespace game::tournaments
