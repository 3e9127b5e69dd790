#pragma once

#include "game/prelude.h"

namespace game::castle {

class Location;

// A part of a location's picture that is not built itself, but whose pose a build may change. It keeps the name of that
// pose in the profile.
class DependentObject : public Component {
 public:
  static void Describe(Fields<DependentObject>& fields);

  void Init(Ref<Location> location) { _parentLocation = location; }

  void SetSpecialStay(const std::string& stayName);
  bool IsHaveSpecialStay() const;
  std::string GetSpecialStay() const;

 private:
  int LocationId() const;

  std::string _objectName;
  Ref<Location> _parentLocation;
};

}  // namespace game::castle
