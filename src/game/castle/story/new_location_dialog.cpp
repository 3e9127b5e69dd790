/*
 * Announces a new location in two lines over a darkened screen. Init raises the curtain and plays
 * the heading, whose completion starts the location's name, whose completion starts FadeOut. The
 * curtain and both titles then fade, and the end of the name's fade closes the dialog. Each step
 * hangs on the callback of the one before, so a callback that is not passed on leaves the dialog
 * open.
 */
#include "game/castle/story/new_location_dialog.h"

#include "engine/core/class_registry.h"
#include "game/castle/story/effect_text.h"
#include "game/shell/log.h"
#include "game/shell/text/text_manager.h"
#include "game/ui/effects/radial_fade.h"

namespace game::castle {
namespace {

constexpr int kHeadingTextId = 935;
constexpr int kSparklesOrder = 10;
constexpr float kHeadingDelay = 1;
constexpr float kFadeOutTime = 0.6f;
constexpr float kDarknessStay = 1;
constexpr float kTitleStay = 1.5f;

}  // namespace

REGISTER_CLASS(NewLocationDialog);

void NewLocationDialog::Describe(Fields<NewLocationDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_fade", &NewLocationDialog::_fade);
  fields.Required("_header", &NewLocationDialog::_header);
  fields.Required("_subHeader", &NewLocationDialog::_subHeader);
}

void NewLocationDialog::Init(int nameLocationTextId) {
  shell::Log::Message("[LocationTransition] NewLocationDialog.Init. NameTextId={}.", nameLocationTextId);
  _fade->Init();
  _fade->EnableFade(1);
  OnChangeSafeArea(false);
  OnChangeCanvasSize();
  _header->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kSparklesOrder);
  _subHeader->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kSparklesOrder);

  const int maxWidth = ToInt(_root->Size().x);
  // Runs long after Init has returned, so the text id and the width are captured by value.
  const auto writeName = [=, this] {
    _subHeader->Play(shell::GetText(nameLocationTextId), maxWidth, 0, {this, &NewLocationDialog::FadeOut});
  };
  _header->Play(shell::GetText(kHeadingTextId), maxWidth, kHeadingDelay, {this, writeName});
}

void NewLocationDialog::OnChangeCanvasSize() {
  CoverScene(_fade->Node());
}

void NewLocationDialog::FadeOut() {
  shell::Log::Message("[LocationTransition] NewLocationDialog: текст показан, запускаем скрытие.");
  const auto close = [this] {
    shell::Log::Message("[LocationTransition] NewLocationDialog: анимация завершена, вызываем Hide.");
    Hide(true);
  };
  // The curtain starts to lift after 1 second and the titles start to fade after 1.5, so the text
  // lingers over the revealed location for a moment.
  _fade->DisableFade(kFadeOutTime, kDarknessStay);
  _header->Hide(kFadeOutTime, kTitleStay);
  // Both titles fade with the same timing, so one callback is enough; it closes the dialog about
  // 2.1 seconds after FadeOut begins.
  _subHeader->Hide(kFadeOutTime, kTitleStay, {this, close});
}

}  // namespace game::castle
