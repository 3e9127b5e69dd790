/*
 * Answers questions about a location by combining its lists of objects, groups and rewards with
 * the flags in the player's profile. Nothing about progress is stored here: what is built is read
 * from the flags each time, and progress, open groups and earned rewards are worked out from that.
 * Groups open in order, each when the one before it is complete. Failed lookups are reported and
 * answered with null or -1, which callers have to expect.
 */
#include "game/castle/locations/location_settings.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/castle/locations/location_configuration_error.h"
#include "game/castle/story/persons_dialog_content.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"

namespace game::castle {
namespace {

// How error messages speak of one kind of object.
struct KindWords {
  std::string_view listName;
  // Stands after the word "настройки" in the Russian messages, so it must be in the genitive case.
  std::string_view genitive;
  std::string_view className;
  std::string_view folder;
};

constexpr KindWords kBuildingWords{"Build Object Settings", "постройки", "BuildObjectSettings", "BuildObjects"};
constexpr KindWords kPersonWords{"Person Object Settings", "персонажа", "PersonObjectSettings", "PersonObjects"};

void ReportError(const LocationSettings& location, std::string_view problem) {
  LocationConfigurationError::Report(location,
                                     fmt::format("Локация {} ({}): {}", location.Id(), location.AssetName(), problem));
}

template <class T>
Ref<T> FindByName(const LocationSettings& location, const std::vector<Ref<T>>& objects, std::string_view name,
                  const KindWords& words) {
  // Only the case is adjusted here. A name that still has "(Clone)" would match nothing, so
  // callers pass plain names.
  const std::string wanted = AsciiLower(name);
  for (size_t i = 0; i < objects.size(); ++i) {
    // An empty entry is reported, numbered from 1 as a reader counts, and the search goes on
    // behind it. If two entries share a name, the first wins.
    if (!objects[i]) {
      ReportError(location,
                  fmt::format("в списке {} пустой элемент №{}. Назначьте настройки {} или удалите пустой элемент.",
                              words.listName, i + 1, words.genitive));
    } else if (objects[i]->GetName() == wanted) {
      return objects[i];
    }
  }
  ReportError(location, fmt::format("не найдены настройки {} «{}». Создайте {} в папке {} этой локации, проверьте "
                                    "совпадение имени с объектом в префабе и нажмите Update location settings в "
                                    "инспекторе LocationSettings.",
                                    words.genitive, name, words.className, words.folder));
  return nullptr;
}

}  // namespace

REGISTER_CLASS(LocationSettings);

void LocationObjectsGroupSettings::Describe(Fields<LocationObjectsGroupSettings>& fields) {
  fields.Optional("_locationObjectData", &LocationObjectsGroupSettings::_locationObjectData);
}

bool LocationObjectsGroupSettings::IsLocationObjectContainsInGroup(Ref<LocationObjectSettings> object) const {
  // Compares the assets themselves, not their names.
  return std::ranges::find(_locationObjectData, object) != _locationObjectData.end();
}

void LocationSettings::Describe(Fields<LocationSettings>& fields) {
  fields.Required("_id", &LocationSettings::_id);
  fields.Optional("_nameTextId", &LocationSettings::_nameTextId).CheckedAs("text");
  fields.Optional("_personsDialogAfterTransition", &LocationSettings::_personsDialogAfterTransition);
  fields.Optional("_buildObjectSettings", &LocationSettings::_buildObjectSettings);
  fields.Optional("_personObjectSettings", &LocationSettings::_personObjectSettings);
  fields.Optional("_rewards", &LocationSettings::_rewards);
  fields.Required("_finalRewards", &LocationSettings::_finalRewards);
  fields.Optional("_locationObjectsGroupSettings", &LocationSettings::_locationObjectsGroupSettings);
}

std::string LocationSettings::PathOf(int locationId) {
  // The id is padded to two digits: 7 gives "Locations/Location_07/Location_07", and 12 gives
  // "Locations/Location_12/Location_12".
  return fmt::format("Locations/Location_{0:02}/Location_{0:02}", locationId);
}

LocationObjectsSettings LocationSettings::GetLocationObjectsSettings() const {
  LocationObjectsSettings all(_buildObjectSettings.begin(), _buildObjectSettings.end());
  all.insert(all.end(), _personObjectSettings.begin(), _personObjectSettings.end());
  // Empty entries are dropped here, so the methods that use this list can read every element
  // without a null check.
  std::erase(all, nullptr);
  return all;
}

LocationObjectsSettings LocationSettings::GetBuiltLocationObjectsSettings() const {
  LocationObjectsSettings built = GetLocationObjectsSettings();
  std::erase_if(built, [](Ref<LocationObjectSettings> object) { return !CheckBuiltLocationObjects(object); });
  return built;
}

LocationObjectsSettings LocationSettings::GetLocationObjectSettingsSortingByGroup() const {
  LocationObjectsSettings sorted;
  for (const LocationObjectsGroupSettings& group : Groups()) {
    // The order comes from the groups alone. An object in no group is left out, and one listed in
    // two groups appears twice.
    sorted.insert(sorted.end(), group.LocationObjectData().begin(), group.LocationObjectData().end());
  }
  return sorted;
}

Ref<BuildObjectSettings> LocationSettings::GetBuildObjectSettings(std::string_view name) const {
  return FindByName(*this, _buildObjectSettings, name, kBuildingWords);
}

Ref<PersonObjectSettings> LocationSettings::GetPersonObjectSettings(std::string_view name) const {
  return FindByName(*this, _personObjectSettings, name, kPersonWords);
}

bool LocationSettings::CheckBuiltLocationObjects(Ref<LocationObjectSettings> object) {
  // Reads the flag name from the object, so `object` must not be null.
  return Player().IsHaveFlag(object->GetFlagAfterBuild());
}

bool LocationSettings::CheckAllLocationObjectsBuilt() const {
  return std::ranges::all_of(GetLocationObjectsSettings(), CheckBuiltLocationObjects);
}

float LocationSettings::GetProgress() const {
  const size_t built = GetBuiltLocationObjectsSettings().size();
  const size_t total = GetLocationObjectsSettings().size();
  // Tested before the comparison with the total, so a location without objects has progress 0 and
  // nothing is divided by zero.
  if (built == 0) return 0;
  // Gives exactly 1 for a finished location, whatever the rounding of the division below.
  if (built == total) return 1;
  // The way through percent rounds differently from a plain division, and the gifts' thresholds follow that.
  return static_cast<float>(built) / (static_cast<float>(total) / 100) / 100;
}

void LocationSettings::ClearObjects() const {
  for (const Ref<LocationObjectSettings>& object : GetLocationObjectsSettings()) {
    Player().ClearFlag(object->GetFlagAfterBuild());
  }
}

const LocationObjectsGroupSettings* LocationSettings::GetGroupSettingsObjects(
    Ref<LocationObjectSettings> object) const {
  for (const LocationObjectsGroupSettings& group : Groups()) {
    // The result points into the location's own list. GetPreviousObjectsGroupSettings relies on
    // that, and a copy of the group would not do.
    if (group.IsLocationObjectContainsInGroup(object)) return &group;
  }
  ReportError(*this, fmt::format("объект «{}» не включён в группу строительства. В Location Objects Group Settings "
                                 "добавьте его настройки в список Location Object Data нужной группы. Порядок групп "
                                 "задаёт порядок открытия строительства.",
                                 object->GetName()));
  return nullptr;
}

const LocationObjectsGroupSettings* LocationSettings::GetPreviousObjectsGroupSettings(
    const LocationObjectsGroupSettings& group) const {
  // Starts at 1 because the first group has none before it. That group falls through to null,
  // which IsObjectAvailableToBuilt takes as open.
  for (size_t i = 1; i < Groups().size(); ++i) {
    // Groups are told apart by address, so two with equal contents are still different.
    if (&Groups()[i] == &group) return &Groups()[i - 1];
  }
  return nullptr;
}

bool LocationSettings::CheckCompleteObjectsGroupSettings(const LocationObjectsGroupSettings& group) {
  // A group without objects counts as complete and does not hold back the one after it.
  return std::ranges::all_of(group.LocationObjectData(), CheckBuiltLocationObjects);
}

bool LocationSettings::IsObjectAvailableToBuilt(Ref<LocationObjectSettings> object) const {
  const LocationObjectsGroupSettings* group = GetGroupSettingsObjects(object);
  if (!group) return false;
  const LocationObjectsGroupSettings* previous = GetPreviousObjectsGroupSettings(*group);
  // Only the group directly before is checked. With groups A and B, then C, then D, C opens when
  // both A and B are built, and D when C is built. Whether the object itself is built is not asked
  // here.
  return !previous || CheckCompleteObjectsGroupSettings(*previous);
}

int LocationSettings::GetRewardsId(Ref<profile::Rewards> rewards) const {
  const int count = static_cast<int>(_rewards.size());
  for (int id = 0; id < count; ++id) {
    // The id is the position in the list, and the profile is asked by it whether a pack was
    // received. Reordering the list would make received ids point to other packs.
    if (rewards == _rewards[static_cast<size_t>(id)]) return id;
  }
  // The final reward comes after the packs: with three packs they have ids 0 to 2 and it has 3.
  // Adding a pack moves its id.
  if (rewards == _finalRewards) return count;
  ReportError(*this,
              "запрошенная награда не указана в настройках локации. Проверьте ссылки в Rewards и Final Rewards: там "
              "должен быть назначен тот же ассет награды, который выдаётся за строительство.");
  return -1;
}

int LocationSettings::GetCountEarnedRewards() const {
  const int count = static_cast<int>(_rewards.size());
  // One step more than there are packs, as the last step belongs to the final reward. With three
  // packs a step is 0.25, so a progress of 0.5 has earned two.
  const float step = 1 / static_cast<float>(count + 1);
  // At full progress the division gives one more than there are packs, 4 for three, so the count
  // is capped. Location::GetAvailableRewardsForBuild cuts its list to this count and relies on the
  // cap.
  return std::min(ToInt(GetProgress() / step), count);
}

}  // namespace game::castle
