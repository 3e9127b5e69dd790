#pragma once

#include "game/castle/locations/location_object_settings.h"

namespace game::profile {
class Rewards;
}

namespace game::castle {

using LocationObjectsSettings = std::vector<Ref<LocationObjectSettings>>;

// Objects that open for building together.
class LocationObjectsGroupSettings {
 public:
  static void Describe(Fields<LocationObjectsGroupSettings>& fields);

  const LocationObjectsSettings& LocationObjectData() const { return _locationObjectData; }
  bool IsLocationObjectContainsInGroup(Ref<LocationObjectSettings> object) const;

 private:
  LocationObjectsSettings _locationObjectData;
};

// One location of the castle: its objects, the groups in which they open, and its gifts. What the player has built is
// kept in the profile's flags, which the queries here read.
class LocationSettings : public Settings {
 public:
  static void Describe(Fields<LocationSettings>& fields);
  // Where both the settings and the template of a location are.
  static std::string PathOf(int locationId);

  int Id() const { return _id; }
  int NameTextId() const { return _nameTextId; }
  std::string GetName() const { return PlainName(AssetName()); }
  Ref<PersonsDialogContent> PersonsDialogAfterTransition() const { return _personsDialogAfterTransition; }

  // ---- Objects. Lists have the buildings first. A name that is missing is a configuration error.

  LocationObjectsSettings GetLocationObjectsSettings() const;
  LocationObjectsSettings GetBuiltLocationObjectsSettings() const;
  LocationObjectsSettings GetLocationObjectSettingsSortingByGroup() const;
  Ref<BuildObjectSettings> GetBuildObjectSettings(std::string_view name) const;
  Ref<PersonObjectSettings> GetPersonObjectSettings(std::string_view name) const;

  // ---- Progress

  static bool CheckBuiltLocationObjects(Ref<LocationObjectSettings> object);
  bool CheckAllLocationObjectsBuilt() const;
  // The built share, from 0 to 1.
  float GetProgress() const;
  // Forgets every build; for developers.
  void ClearObjects() const;

  // ---- Groups. The pointers last as long as the asset.

  const std::vector<LocationObjectsGroupSettings>& Groups() const { return _locationObjectsGroupSettings; }
  const LocationObjectsGroupSettings* GetGroupSettingsObjects(Ref<LocationObjectSettings> object) const;
  const LocationObjectsGroupSettings* GetPreviousObjectsGroupSettings(const LocationObjectsGroupSettings& group) const;
  static bool CheckCompleteObjectsGroupSettings(const LocationObjectsGroupSettings& group);
  // Whether the object's group is open, built or not.
  bool IsObjectAvailableToBuilt(Ref<LocationObjectSettings> object) const;

  // ---- Gifts. A pack's id is its index; the final pack comes after the others.

  const std::vector<Ref<profile::Rewards>>& GetRewards() const { return _rewards; }
  Ref<profile::Rewards> GetFinalRewards() const { return _finalRewards; }
  int GetRewardsId(Ref<profile::Rewards> rewards) const;
  // How many of the progress packs the builds so far have earned.
  int GetCountEarnedRewards() const;

 private:
  int _id = 0;
  int _nameTextId = 0;
  Ref<PersonsDialogContent> _personsDialogAfterTransition;
  std::vector<Ref<BuildObjectSettings>> _buildObjectSettings;
  std::vector<Ref<PersonObjectSettings>> _personObjectSettings;
  std::vector<Ref<profile::Rewards>> _rewards;
  Ref<profile::Rewards> _finalRewards;
  std::vector<LocationObjectsGroupSettings> _locationObjectsGroupSettings;
};

}  // namespace game::castle
