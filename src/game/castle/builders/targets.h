#pragma once

#include "game/prelude.h"

namespace game::castle {

class AvatarPerson;

// The looks of a builder's drop target.
namespace Targets {

// A look draws in its holder's place, unless it has parts that are sorted on their own.
class Target : public Component {
 public:
  virtual void SetSortingLayer(std::string_view /*layer*/) {}
  virtual void SetSortingOrder(int /*order*/) {}
  // It has grown in.
  virtual void OnShow() {}
};

// The mark on a building.
class Default : public Target {};

// The face of whom the player will talk to.
class Person : public Target {
 public:
  static void Describe(Fields<Person>& fields);

  void Init(const std::string& namePerson);
  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  Ref<SceneObject> _dummyAvatar;
  Ref<AvatarPerson> _avatarPerson;
};

}  // namespace Targets
}  // namespace game::castle
