#pragma once

#include "game/ui/dialogs/dialog.h"
#include "game/ui/dialogs/dialog_queue.h"

namespace game::ui {

// Creates dialogs from their templates, keeps the list of the open ones with their drawing order and the dimming behind
// them, and runs the queue of openers that found the screen taken. A dialog is "open" from its creation until it starts
// to hide with removal.
class DialogsController : public Object {
 public:
  Event<TypeDialog> OnCreateDialog;
  // Both when the animation starts.
  Event<TypeDialog> OnShowDialog;
  Event<TypeDialog> OnHideDialog;
  Event<TypeDialog> OnHideAllDialogs;
  Event<TypeDialog> OnClickCloseButton;

  // ---- Opening

  // Neither initialises nor shows it. A kind without a template is an assertion, and gives nothing.
  Ref<Dialog> CreateDialog(TypeDialog type);
  // Refuses, giving false, a dialog that has nothing to show without arguments (`Dialog::CanOpenAlone`).
  bool OpenDialog(TypeDialog type, float delay = 0);

  // Creates the dialog, calls `T::Init(arguments...)` and shows it after `delay`.
  template <class T, class... Arguments>
  Ref<T> Open(TypeDialog type, float delay, Arguments&&... arguments) {
    const Ref<T> dialog = CreateDialog(type).As<T>();
    if (!dialog) return nullptr;
    dialog->Init(std::forward<Arguments>(arguments)...);
    dialog->Show(delay);
    return dialog;
  }

  void OpenInfoDialog(const std::string& header, const std::string& message);
  void OpenInfoDialog(int headerId, int messageId);
  void OpenWaitDialog() { OpenDialog(TypeDialog::Wait); }
  void CloseWaitDialog();
  // Closes it when it is open.
  void OpenExitDialog();
  void OpenOptionsDialog(float delay) { OpenDialog(TypeDialog::Options, delay); }
  void OpenEditUserDialog(bool force, float delay, TypeDialog parent, Action onHideComplete);
  void OpenViewLocationsDialog(float delay, int forceFocusLocationId, const std::string& place);
  void OpenMoreGamesDialog(TypeDialog parentDialog, bool force, float delay);
  // Opens it on every third attempt.
  bool TryOpenMoreGamesDialog(TypeDialog parentDialog, bool force, float delay);
  void OnOpenCheaterDialog();
  void OnOpenTestDialog();

  // ---- What is open

  bool IsHaveDialog(TypeDialog type) const { return static_cast<bool>(SearchDialogByType(type)); }
  Ref<Dialog> SearchDialogByType(TypeDialog type) const;
  bool IsHaveDialogExcept(std::initializer_list<TypeDialog> types) const;
  // What the game means by "a dialog is open": the tutorial overlay does not count.
  bool IsAnyDialogOpen() const { return IsHaveDialogExcept({TypeDialog::Tutorial}); }
  const std::vector<Ref<Dialog>>& GetAllDialogs() const { return _dialogs; }
  std::vector<Ref<Dialog>> GetActiveDialogs() const { return _dialogs; }
  int GetCountActiveDialogs() const { return static_cast<int>(_dialogs.size()); }
  // With the waiting openers.
  int GetCountDialogs() const { return static_cast<int>(_dialogs.size() + _queue.size()); }
  // The order that the next dialog will get.
  int GetMaxDialogOrder() const;

  // ---- The queue

  // The usual delay of an opener that had to wait, so that the dialog before it can leave.
  static constexpr float kQueuedDelay = 1;

  void AddToQueue(Delegate<bool()> action, std::string_view marker = {});
  // The first line of most openers: when a dialog is open, queues `retry` and gives true.
  //
  //   if (Dialogs().QueueIfBusy({this, [this] { return TryOpenEnd(kQueuedDelay); }}, DialogQueue::dig)) return true;
  bool QueueIfBusy(Delegate<bool()> retry, std::string_view marker = {});
  const std::vector<DialogQueue>& Queue() const { return _queue; }
  void InvokeNextFromQueue(std::string_view sortingMarker);
  void SortQueueByMarker(std::string_view marker);
  static std::string_view GetQueueMarkerByTypeDialog(TypeDialog type);

  // ---- Reports from dialogs

  void RemoveDialog(Ref<Dialog> dialog);
  void WasShowDialog(TypeDialog type);
  void WasHideDialog(TypeDialog type);
  void WasClickOnCloseButton(TypeDialog type) { OnClickCloseButton.Raise(type); }

  // ---- Dimming and upkeep

  void UpdateFade();
  void ForceDisableFade(float time, float delay);
  static float GetTimeFadeUd() { return 0.2f; }
  static float GetDelayFadeUp() { return 0.1f; }
  static float GetTimeFadeDown() { return 0.2f; }
  static float GetDelayFadeDown();

  void OnChangeCanvasSize();
  void UpdateAllDialogs();
  void UpdateDialogByType(TypeDialog type);

  Ref<Dialog> GetCashDialog(TypeDialog type) const;
  void TryCashDialog(TypeDialog type);

  void RemoveAllDialogs();
  void Refresh() { RemoveAllDialogs(); }

 private:
  Ref<Dialog> TemplateOf(TypeDialog type) const;

  std::vector<Ref<Dialog>> _dialogs;
  std::vector<Ref<Dialog>> _cash;
  std::vector<DialogQueue> _queue;
  bool _inInvokeLoopNow = false;
};

}  // namespace game::ui

namespace game {

// The running game's dialogs controller.
ui::DialogsController& Dialogs();

}  // namespace game
