/*
 * Fills a runner's plate from his player data and shows his score. Init sets the flag, the plate
 * and the name once; the score comes separately through UpdateScores, as a plain number, so the
 * plate keeps no link to the player.
 */
#include "game/tournaments/knights/knights_tournament_player_panel.h"

#include "engine/core/class_registry.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/tournaments/race/race_player.h"
#include "game/tournaments/tournaments_resources.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::tournaments {

REGISTER_CLASS(KnightsTournamentPlayerPanel);

void KnightsTournamentPlayerPanel::Describe(Fields<KnightsTournamentPlayerPanel>& fields) {
  fields.Base<SortedView>();
  fields.Required("_substarte", &KnightsTournamentPlayerPanel::_substarte);
  fields.Required("_flag", &KnightsTournamentPlayerPanel::_flag);
  fields.Required("_playerName", &KnightsTournamentPlayerPanel::_playerName);
  fields.Required("_scores", &KnightsTournamentPlayerPanel::_scores);
}

void KnightsTournamentPlayerPanel::Init(const RacePlayer& player) {
  const TournamentsResources& pictures = TournamentsResources::Instance();
  // A region without a picture of its own gets the "undefined" flag instead of an empty image.
  _flag->SetSprite(pictures.GetSpriteByName(pictures.IsHaveSprite(player.region) ? player.region : "undefined"));
  // The real player's plate has its own background, which tells it from those of the opponents.
  _substarte->SetSprite(
      pictures.GetSpriteByName(player.isReal ? "tournament_player_name_back" : "tournament_name_back"));
  _playerName->SetText(player.userName);
}

void KnightsTournamentPlayerPanel::UpdateScores(bool smoothly, int scores, float time) {
  // With this easing the number changes fast at first and slows towards its final value.
  _scores->SetProgress(scores, smoothly, time, 0, "", "", {}, {}, Ease::OutExpo);
}

}  // namespace game::tournaments
