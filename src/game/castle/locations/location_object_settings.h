#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::castle {

class LocationSettings;
class PersonsDialogContent;

// The form in which names of locations and their objects are compared and stored: lower case, without "(Clone)".
std::string PlainName(std::string_view name);

// Something in a location that the player buys with stars: its price and the look of its builder.
class LocationObjectSettings : public Settings {
 public:
  static constexpr std::string_view kDefaultTarget = "Default";

  static void Describe(Fields<LocationObjectSettings>& fields);

  Ref<LocationSettings> parentLocationSettings;

  virtual std::string GetName() const { return PlainName(AssetName()); }
  virtual int GetCost() const { return _cost; }
  // The profile flag that says the object is built.
  std::string GetFlagAfterBuild() const;

  int BuilderTextId() const { return _builderTextId; }
  // `kDefaultTarget`, or the name of a person.
  std::string GetBuilderTargetName() const;
  // Empty for the usual drag item of the object's kind.
  const std::string& GetBuilderDragName() const { return _builderDragName; }
  bool OpenBuilderToRight() const { return _openBuilderToRight; }

 private:
  int _builderTextId = 0;
  int _cost = -100;
  std::string _flagAfterBuild;
  std::string _builderTargetName{kDefaultTarget};
  std::string _builderDragName;
  bool _openBuilderToRight = false;
};

// A building, which may be followed by a conversation.
class BuildObjectSettings : public LocationObjectSettings {
 public:
  static void Describe(Fields<BuildObjectSettings>& fields);

  Ref<PersonsDialogContent> PersonsDialogAfterBuild() const { return _personsDialogAfterBuild; }

 private:
  Ref<PersonsDialogContent> _personsDialogAfterBuild;
};

// A person, who is "built" by talking to them.
class PersonObjectSettings : public LocationObjectSettings {
 public:
  static void Describe(Fields<PersonObjectSettings>& fields);

  Ref<PersonsDialogContent> PersonsDialog() const { return _personsDialog; }

 private:
  Ref<PersonsDialogContent> _personsDialog;
};

}  // namespace game::castle
