/*
 * Gives the parts of a chest their drawing order above the dialog. Each Init runs the base first
 * and then raises its parts by fixed offsets, so they keep their places among themselves whatever
 * order the dialog has. Describe names the parts that the template must supply.
 */
#include "game/tournaments/dialogs/tournament_about_dialog.h"

#include "engine/animation/particle_system.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"

namespace game::tournaments {
namespace {

// The layers of a chest, from the back.
constexpr int kBoxTop2Order = 5;
constexpr int kBoxTopOrder = 6;
constexpr int kRaysOrder = 7;
constexpr int kBoxFillingOrder = 8;
constexpr int kBoxBaseOrder = 10;

}  // namespace

REGISTER_CLASS(KnightsTournamentAboutDialog);
REGISTER_CLASS(JumpingContestTournamentAboutDialog);
REGISTER_CLASS(ArchersTournamentAboutDialog);

void JumpingContestTournamentAboutDialog::Describe(Fields<JumpingContestTournamentAboutDialog>& fields) {
  fields.Base<TournamentAboutDialog>();
  fields.Required("_boxTop2Canvas", &JumpingContestTournamentAboutDialog::_boxTop2Canvas);
}

void JumpingContestTournamentAboutDialog::Init() {
  TournamentAboutDialog::Init();
  Raise(_boxTop2Canvas, kBoxTop2Order);
}

void ArchersTournamentAboutDialog::Describe(Fields<ArchersTournamentAboutDialog>& fields) {
  fields.Base<TournamentAboutDialog>();
  fields.Required("_boxBaseCanvas", &ArchersTournamentAboutDialog::_boxBaseCanvas);
  fields.Required("_boxFillingCanvas", &ArchersTournamentAboutDialog::_boxFillingCanvas);
  fields.Required("_effectRays", &ArchersTournamentAboutDialog::_effectRays);
  fields.Required("_boxTopCanvas", &ArchersTournamentAboutDialog::_boxTopCanvas);
  fields.Required("_boxTop2Canvas", &ArchersTournamentAboutDialog::_boxTop2Canvas);
}

void ArchersTournamentAboutDialog::Init() {
  TournamentAboutDialog::Init();
  // Raise reads the dialog's layer and order at the moment of the call, so both must be set by
  // now.
  Raise(_boxBaseCanvas, kBoxBaseOrder);
  Raise(_boxFillingCanvas, kBoxFillingOrder);
  // With the dialog at order 100 the rays land on 107, over the box top at 106 and under the
  // filling at 108.
  Raise(_effectRays, kRaysOrder);
  Raise(_boxTopCanvas, kBoxTopOrder);
  Raise(_boxTop2Canvas, kBoxTop2Order);
}

}  // namespace game::tournaments
