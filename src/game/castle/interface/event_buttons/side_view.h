#pragma once

#include "engine/animation/tween.h"
#include "game/ui/interactable.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine
namespace game::ui {
class TransparentScrollItems;
}

namespace game::castle {

// The base of what stands at a side of the castle screen while an event runs. A new one has its template's scale, and
// does not count as shown.
class SideView : public ui::Interactable {
 public:
  // Makes one from the template of that name in the interface's folder; none when there is no such template.
  template <class T>
  static Ref<T> Create(std::string_view name, Ref<SceneObject> parent) {
    return CreateView(name, parent).As<T>();
  }

  bool IsShow() const { return _isShow; }
  void Show(bool smoothly, Action onComplete = {}) { SetShown(true, smoothly, std::move(onComplete)); }
  void Hide(bool smoothly, Action onComplete = {}) { SetShown(false, smoothly, std::move(onComplete)); }
  // Hides it smoothly, and then destroys it.
  void Remove();

 private:
  static Ref<SideView> CreateView(std::string_view name, Ref<SceneObject> parent);
  void SetShown(bool isShown, bool smoothly, Action onComplete);

  bool _isShow = false;
  Tween _scaleLtd;
};

// Holds the buttons of one family of events.
class SideContainer : public SideView {
 public:
  static void Describe(Fields<SideContainer>& fields);

  Ref<ScrollView> ScrollRect() const { return _scrollRect; }

 protected:
  Ref<SceneObject> Content() const;

 private:
  Ref<ScrollView> _scrollRect;
};

// A button that leads to an event, and shows the time that is left of it.
class SideButton : public SideView {
 public:
  static void Describe(Fields<SideButton>& fields);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  virtual void OnClick() = 0;
  virtual void UpdateTimeText() = 0;

 protected:
  void Tick() override;
  void InitButton() { ListenTo(_button); }
  // For a button that stands in a container.
  void InitButton(const SideContainer& container);
  void ShowTime(double seconds);

 private:
  Ref<Button> _button;
  Ref<Text> _remainingTimeText;
  Ref<ui::TransparentScrollItems> _transparentScrollItems;
};

}  // namespace game::castle
