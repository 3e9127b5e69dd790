#pragma once

#include "game/castle/story/persons.h"

namespace engine {
class Animator;
class Canvas;
class Image;
class SortingGroup;
class Sprite;
class Text;
}  // namespace engine

namespace game::castle {

// A person's living portrait: the figure, between a backing and a ribbon with the name.
class AvatarPerson : public Component {
 public:
  static void Describe(Fields<AvatarPerson>& fields);

  void Init() { Node().SetLocalPosition(kZero); }
  castle::NamePerson NamePerson() const { return _namePerson; }

  void SetEmotionsPerson(EmotionsPerson emotion);
  // Slows to a stop.
  void StopAnimation();

  void SetSubstrate(Ref<Sprite> sprite);
  void SetActiveSubstrate(bool active);
  void SetActiveRibbon(bool active);
  // -1 keeps the name readable in a mirrored parent.
  void SetScaleRibbonText(int scaleX);

  // The order is the ribbon's; the rest lies just behind.
  void SetSortingLayerAndOrder(std::string_view layer, int order);
  void SetSortingLayer(std::string_view layer);
  void SetSortingOrder(int order);

 private:
  void WhenCreated() override;

  Ref<Image> _substrate;
  castle::NamePerson _namePerson = castle::NamePerson::None;
  Ref<Animator> _personAnimator;
  Ref<Canvas> _substrateCanvas;
  Ref<SortingGroup> _avaterSortingGroup;
  Ref<Text> _ribbonText;
  Ref<Canvas> _ribbonCanvas;
};

}  // namespace game::castle
