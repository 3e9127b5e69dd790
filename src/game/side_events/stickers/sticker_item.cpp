/*
 * Takes one cell of an album from blank to picture, going by what the album's record says of its
 * item. Init prepares the blank cell, then BuildContent shows a question mark, or loads the
 * picture and puts a chest or the picture itself on show. A tap ends in TakeSticker, which records
 * and pays first and then lets chest, crystal and picture play out on timers. The end of the
 * crystal's flight tells the container that the take is over.
 */
#include "game/side_events/stickers/sticker_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/board/items/item.h"
#include "game/merge/game_helper.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/side_events/stickers/sticker_album.h"
#include "game/side_events/stickers/sticker_views.h"
#include "game/side_events/stickers/stickers_group_container.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/ui/buttons/button_event_handler.h"

namespace game::side_events {
namespace {

constexpr float kShowTime = 0.3f;
// Seconds from the tap. The crystal starts at 0.3, grows for 0.3 and leaves for 0.3, so the take
// ends at about 0.9. The picture starts at 0.65, just after the crystal begins to leave at 0.6.
constexpr float kRevealDelay = 0.65f;
constexpr float kCrystalDelay = 0.3f;
constexpr Vec2 kCrystalRise{0, 100};
// Above the album's own order.
constexpr int kCrystalOrder = 100;

}  // namespace

REGISTER_CLASS(StickerItem);

void StickerItem::Describe(Fields<StickerItem>& fields) {
  fields.Required("_root", &StickerItem::_root);
  fields.Required("_button", &StickerItem::_button);
  fields.Required("_buttonEventHandler", &StickerItem::_buttonEventHandler);
  fields.Required("_chestDummy", &StickerItem::_chestDummy);
  fields.Required("_itemDummy", &StickerItem::_itemDummy);
  fields.Required("_paper", &StickerItem::_paper);
  fields.Required("_numberLabel", &StickerItem::_numberLabel);
  fields.Required("_arrow", &StickerItem::_arrow);
  fields.Required("_question", &StickerItem::_question);
}

void StickerItem::Init(Ref<StickersGroupContainer> container, Ref<board::ItemSettings> itemSettings) {
  _stickersGroupContainer = container;
  _itemSettings = itemSettings;
  ListenTo(_button);
  EnableInteractivity(false);
  EnableQuestion(false);
  // ShowItem scales the paper up to 1, so it has to start from nothing.
  _paper->SetLocalScale(0);
}

void StickerItem::SetNumber(int number) {
  _numberLabel->SetText(std::to_string(number));
}

// The cell goes on listening to _button whatever is set here. What turns away a tap on a cell that
// isn't waiting is _availableForTake.
void StickerItem::EnableInteractivity(bool enable) {
  _buttonEventHandler->SetEnable(enable, true);
}

void StickerItem::BuildContent(Action onComplete) {
  const Stickers::TypeMode mode = _stickersGroupContainer->TypeMode();
  if (!Stickers::IsCreated(mode, *_itemSettings)) {
    EnableQuestion(true);
    return onComplete();
  }
  // Runs once the picture exists. It is hidden first, so that it doesn't show beside a chest; a
  // sticker taken earlier pops in without delay.
  const auto present = [this, mode, onComplete] {
    _item->Hide(false);
    _availableForTake = !Stickers::IsTaken(mode, *_itemSettings);
    EnableInteractivity(_availableForTake);
    _availableForTake ? CreateChest() : ShowItem(0);
    onComplete();
  };
  AddItem({this, present});
}

void StickerItem::AddItem(Action onComplete) {
  const auto place = [this, onComplete](Ref<board::Item> prefab) {
    if (!prefab) return;
    _item = orders::CreateItemPicture(_itemSettings->GetSerializeData(), _itemDummy);
    _item->SetEnableOverrideSorting(false);
    onComplete();
  };
  merge::GameHelper::LoadItemAsync(_itemSettings->GetSerializeData(), {this, place});
}

void StickerItem::ShowItem(float delay) {
  _item->Show(true, kShowTime, delay);
  Tween::Scale(_paper, 1, kShowTime).Delay(delay).Ease(Ease::OutBack);
}

void StickerItem::CreateChest() {
  _chest = Instantiate(_stickersGroupContainer->Album()->ChestPrefab(), _chestDummy);
}

bool StickerItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) TakeSticker();
  return true;
}

void StickerItem::TakeSticker() {
  const Ref<StickersGroupContainer> container = _stickersGroupContainer;
  // The flag is cleared before anything else, so a second tap during the animations stops here and
  // can't pay twice.
  if (!std::exchange(_availableForTake, false) || Stickers::IsTaken(container->TypeMode(), *_itemSettings)) return;
  // Must come before OnStartTakeItem, which counts the recorded stickers to see whether this one
  // completes the group.
  Stickers::Take(container->TypeMode(), *_itemSettings);
  container->OnStartTakeItem();

  shell::PlayCue("open_tiles");
  // A sticker without its chest is still taken.
  _chest ? _chest->PlayTakeAnimation() : shell::Log::Assert("The sticker {} has no chest", _itemSettings->GetHash());
  CreateCrystal(kCrystalDelay, {container.Get(), &StickersGroupContainer::OnEndTakeItem});
  ShowItem(kRevealDelay);
  EnableInteractivity(false);
  App().TutorialController().OnGiveSticker();
}

void StickerItem::CreateCrystal(float delay, Action onComplete) {
  const Ref<StickerAlbum> album = _stickersGroupContainer->Album();
  const Ref<StickerAdditionalRewardItem> crystal = Instantiate(album->AdditionalRewardPrefab(), _itemDummy);
  crystal->SetSortingLayerAndOrder(album->GetSortingLayer(), album->GetSortingOrder() + kCrystalOrder);
  // Sets the scale to zero at once, so that Show has something to grow from.
  crystal->Hide(false);
  // Shrinking and rising start together and both last kTime; the end of the rise is what calls
  // onComplete.
  const auto leave = [crystal, onComplete] {
    crystal->Hide(true);
    crystal->MoveToLocalPosition(kCrystalRise, StickerAdditionalRewardItem::kTime, 0, onComplete, Ease::OutQuart);
  };
  crystal->Show(true, delay, Unowned(leave));
}

}  // namespace game::side_events
