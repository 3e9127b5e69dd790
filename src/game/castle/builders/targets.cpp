/*
 * Fills a drop target with a person's avatar and passes sorting on to it, since the avatar is
 * sorted apart from its holder. A missing avatar is logged and leaves the target without a face.
 */
#include "game/castle/builders/targets.h"

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "game/castle/story/avatar_person.h"
#include "game/shell/log.h"
#include "game/shell/settings/game_resources.h"

namespace game::castle::Targets {
namespace {

constexpr float kAvatarScale = 0.62f;

}  // namespace

REGISTER_CLASS_AS(Default, "Targets.Default");
REGISTER_CLASS_AS(Person, "Targets.Person");

void Person::Describe(Fields<Person>& fields) {
  fields.Required("_dummyAvatar", &Person::_dummyAvatar);
}

void Person::Init(const std::string& namePerson) {
  _avatarPerson = Assets::Instantiate<AvatarPerson>("Avatarts/" + namePerson, _dummyAvatar);
  // Leaves `_avatarPerson` null, which the sorting methods below check for.
  if (!_avatarPerson) return shell::Log::Assert("[Targets.Person] Не найден аватар Avatarts/{}.", namePerson);
  _avatarPerson->SetSubstrate(shell::GameResources::GetSpriteByName("build_icon_back_x2"));
  _avatarPerson->Init();
  _avatarPerson->Node().SetLocalScale(kAvatarScale);
  _avatarPerson->SetEmotionsPerson(EmotionsPerson::Normal);
}

void Person::SetSortingLayer(std::string_view layer) {
  // Nothing is remembered here: a layer set before `Init` has made the avatar is lost, and the
  // same goes for the order.
  if (_avatarPerson) _avatarPerson->SetSortingLayer(layer);
}

void Person::SetSortingOrder(int order) {
  if (_avatarPerson) _avatarPerson->SetSortingOrder(order);
}

}  // namespace game::castle::Targets
