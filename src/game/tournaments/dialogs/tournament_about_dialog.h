#pragma once

#include "game/ui/dialogs/about_dialog.h"

namespace engine {
class ParticleSystem;
}

namespace game::tournaments {

// Explains a tournament, over its main dialog.
class TournamentAboutDialog : public ui::AboutDialog {
 protected:
  // Draws a part of the template that far above the dialog.
  template <class Part>
  void Raise(Ref<Part> part, int order) const {
    part->SetLayerAndOrder(GetSortingLayer(), GetSortingOrder() + order);
  }
};

class KnightsTournamentAboutDialog : public TournamentAboutDialog {};

class JumpingContestTournamentAboutDialog : public TournamentAboutDialog {
 public:
  static void Describe(Fields<JumpingContestTournamentAboutDialog>& fields);

  void Init() override;

 private:
  Ref<Canvas> _boxTop2Canvas;
};

// Its prize is an open chest, drawn in layers with the rays between them.
class ArchersTournamentAboutDialog : public TournamentAboutDialog {
 public:
  static void Describe(Fields<ArchersTournamentAboutDialog>& fields);

  void Init() override;

 private:
  Ref<Canvas> _boxBaseCanvas;
  Ref<Canvas> _boxFillingCanvas;
  Ref<ParticleSystem> _effectRays;
  Ref<Canvas> _boxTopCanvas;
  Ref<Canvas> _boxTop2Canvas;
};

}  // namespace game::tournaments
