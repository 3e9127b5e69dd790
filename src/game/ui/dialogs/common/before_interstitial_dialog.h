#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {

// A clapperboard that announces an advertisement. No kind of dialog names it at present.
class BeforeInterstitialDialog : public Dialog {
 public:
  static void Describe(Fields<BeforeInterstitialDialog>& fields);

  void Init(std::string place) { _place = std::move(place); }
  void ShowInterstitialAdComplete() { _showInterstitialAdComplete = true; }
  void CloseInterstitialAdComplete(bool /*needReward*/) { Hide(true); }

 private:
  void OnShownComplete() override { PlayClapperboard(); }
  void PlayClapperboard();

  Ref<Animator> _clapperboard;
  std::string _place;
  bool _showInterstitialAdComplete = false;
};

}  // namespace game::ui
