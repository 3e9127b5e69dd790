#pragma once

#include "engine/scene/call.h"
#include "game/prelude.h"

namespace game::castle {

// Calls that a location's template makes when a build starts, or when a clip asks for them by name.
struct SpecialAction {
  static void Describe(Fields<SpecialAction>& fields);

  std::string actionName;
  std::vector<Call> onStartBuildAction;
  std::vector<Call> onTriggerAction;
};

// What has special actions: every location object, and a starter.
class SpecialActionsHolder : public Component {
 public:
  static void Describe(Fields<SpecialActionsHolder>& fields);

  virtual void LaunchSpecialActionsOnStartBuild();
  // A name without an action is a configuration error.
  void LaunchSpecialActionsOnTrigger(const std::string& actionName);
  const SpecialAction* GetSpecialActionByName(std::string_view actionName) const;

 protected:
  virtual std::string MissingActionMessage(const std::string& actionName) const;

 private:
  std::vector<SpecialAction> _specialActions;
};

// Holds special actions on an object of its own, where that object's clips can reach them.
class SpecialActionsStarter : public SpecialActionsHolder {
 private:
  std::string MissingActionMessage(const std::string& actionName) const override;
};

}  // namespace game::castle
