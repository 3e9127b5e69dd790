#pragma once

#include "game/events/event_page.h"

namespace engine {
class LayoutElement;
class SortingGroup;
class Sprite;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace game::events {

class BattlePass;
class Fade;
class HorizontalProgress;
class NestedScrollRect;
class Progress;

namespace Chain {
class ChainItem;
}

// The page of a running pass: its ladder under the season's banner. It lags behind the pass on purpose, and plays what
// was earned since the last visit once the screen has come to rest.
class BattlePassEvent : public EventPage {
 public:
  static void Describe(Fields<BattlePassEvent>& fields);

  Ref<events::BattlePass> BattlePass() const { return _battlePass; }
  // Before `Init`.
  void SetBattlePass(Ref<events::BattlePass> pass) { _battlePass = pass; }
  // The level in progress as it is shown.
  int CurrentChainId() const { return _currentChainId; }
  bool UpdateStateNow() const { return _updateStateNow; }

  // The backgrounds of the rows, in turn.
  Ref<Sprite> GetChainSubstrate();
  void OpenBattlePassGoldenPassDialog();

  // For the tutorial. A golden reward counts even without the golden pass.
  Ref<Button> GetFirstAvailableReward() const;
  Ref<Button> GetBuyGoldenPassButton() const;

  void Init(Ref<EventsScreen> eventsScreen) override;
  bool IsActive() const override;
  bool IsAvailableScrollScreen() const override;
  void SetSortingLayerAndOrder(std::string_view layer, int order) override;
  void OnChangeCanvasSize() override;
  void OnEnableScreen() override;
  void OnReadyForInteraction() override;
  void OnChangeTopNotchScreen() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;

  void BuildChains();
  void UpdateSizeAndPosition();
  Chain::ChainItem& GetChainItem(int chainId) const;
  // Of the rows from `first` up to, but without, `end`.
  float GetRowsHeight(int first, int end) const;
  float GetTrackLength() const;

  void UpdateProgress(bool smoothly, float time, Action onComplete = {});
  void UpdateFade(bool smoothly, float time, Action onComplete = {});
  void UpdateGoldenPassState(bool smoothly);
  void PlayTakeAnimations();

  void UpdateState();
  void SetUpdateStateNow(bool value);
  void PlayClimb(int fromChainId, float time);

  Ref<ui::AnimatedButton> _aboutButton;
  Ref<ui::AnimatedButton> _closeButton;
  Ref<ui::AnimatedButton> _buyGoldenPassButton;
  Ref<HorizontalProgress> _horizontalProgress;
  Ref<LayoutElement> _headerLayoutElement;
  Ref<SceneObject> _hud;
  Ref<Text> _timerText;
  Ref<Chain::ChainItem> _simpleChainPrefab;
  Ref<Chain::ChainItem> _mainChainPrefab;
  Ref<SceneObject> _headerBlock;
  Ref<NestedScrollRect> _scrollRect;
  Ref<Progress> _progress;
  Ref<Fade> _fade;
  Ref<VerticalLayoutGroup> _verticalLayoutGroup;
  std::vector<Ref<Sprite>> _chainSubstrates;
  Ref<SortingGroup> _bannerSortingGroup;
  Ref<Canvas> _hudCanvas;
  Ref<Canvas> _chairCanvas;
  Ref<Canvas> _tableCanvas;
  Ref<Canvas> _timerCanvas;

  Ref<events::BattlePass> _battlePass;
  std::vector<Ref<Chain::ChainItem>> _chainItems;
  int _currentChainId = -1;
  bool _updateStateNow = false;
  bool _needUpdateState = false;
  size_t _currentIndexSubstrateChain = 0;
  float _initPreferredHeightHeader = 0;
};

}  // namespace game::events
