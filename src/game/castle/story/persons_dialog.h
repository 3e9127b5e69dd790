#pragma once

#include "game/castle/story/persons_dialog_content.h"
#include "game/ui/dialogs/dialog.h"

namespace engine {
class LayoutElement;
class LayoutGroup;
class ScrollView;
}  // namespace engine

namespace game::castle {

class PersonDialogContent;
class PersonPhraseItem;

// Plays one conversation as a column of phrases and pictures that grows from the bottom, an entry for each tap. Whoever
// opens it decides whether it is due, and remembers that it was shown.
class PersonsDialog : public ui::Dialog {
 public:
  static void Describe(Fields<PersonsDialog>& fields);

  void Init(Ref<PersonsDialogContent> personsDialogContent);
  // It plays the conversation that it is given.
  bool CanOpenAlone() const override { return false; }

  // Shows the next entry; without `force`, only once the one before has come in.
  void ShowPhrases(bool force);
  void SkipAllPhrases();
  // Every entry has been started.
  bool ShowPhraseComplete() const { return _showPhraseComplete; }

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  bool EmptyClickHandler() override;
  bool Hide(bool needRemove) override;
  void OnChangeSafeArea(bool smoothly) override;

 private:
  void Tick() override;
  void OnShownComplete() override;

  int CountPhrasesLeft() const;
  void ShowNextEntry(float speed, float delay, Action onComplete);
  Ref<PersonDialogContent> CreatePhrase(const PersonPhrase& phrase);
  Ref<PersonDialogContent> CreatePicture(const PersonPhrase& phrase);
  Ref<PersonPhraseItem> LastPhraseItem() const;
  void CompletePhrases();
  void RebuildColumn();
  void Report(std::string_view eventName) const;

  Ref<SceneObject> _safeAreaContainer;
  Ref<Canvas> _safeAreaCanvas;
  Ref<LayoutGroup> _verticalLayoutGroup;
  Ref<LayoutElement> _layoutElement;
  Ref<ScrollView> _scrollRect;
  Ref<ui::AnimatedButton> _continueButton;
  Ref<ui::AnimatedButton> _skipButton;
  Ref<ui::AnimatedButton> _hideButton;

  Ref<PersonsDialogContent> _personsDialogContent;
  int _currentIndexPhrase = 0;
  // The entries that are still coming in.
  int _countShowPhraseNow = 0;
  bool _skipAllPhrases = false;
  bool _showPhraseComplete = false;
  float _scaleCoeff = 0;
  std::vector<Ref<PersonDialogContent>> _dialogContents;
};

}  // namespace game::castle
