#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace engine {
class ParticleSystem;
}

namespace game::ui {
class Fade;
}

namespace game::tournaments {

// Explains a tournament, over its main dialog. The pictures and texts are all in the template, whose animator brings
// them in once the dialog is shown, and takes them away before it hides. A tap anywhere closes it.
class TournamentAboutDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<TournamentAboutDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  bool EmptyClickHandler() override;
  void OnChangeCanvasSize() override;

 protected:
  void OnShownComplete() override;
  // Draws a part of the template that far above the dialog.
  template <class Part>
  void Raise(Ref<Part> part, int order) const {
    part->SetLayerAndOrder(GetSortingLayer(), GetSortingOrder() + order);
  }

 private:
  Ref<ui::Fade> _fade;
  Ref<Animator> _gamePlayOrderAnimator;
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
