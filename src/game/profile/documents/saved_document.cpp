/*
 * Moves an object's described fields between memory and one preferences key, as JSON. A change
 * sets `_needWaitFrameToSave`, and `OnUpdate` turns that into a single write. Replacing or
 * removing the text sets `_lockSave`, after which `Save` does nothing and this object can no
 * longer overwrite what was stored.
 */
#include "game/profile/documents/saved_document.h"

#include "engine/core/fields.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/shell/log.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace game::profile {

void SavedDocument::Describe(Fields<SavedDocument>& fields) {
  fields.Optional("saveId", &SavedDocument::saveId);
}

bool SavedDocument::Read() {
  const std::string text = platform::Get().preferences.GetString(_format.key);
  if (text.empty()) {
    // No text means a new document, not a damaged one: the fields keep their defaults and a write
    // becomes due.
    _needWaitFrameToSave = true;
    return true;
  }
  try {
    const Value root = Value::ParseJson(text);
    if (!root.IsRecord()) root.Fail("the document is not an object");
    ReadContext context;
    // The field list describes the most derived class, so it needs the address of the whole
    // object, which this cast gives.
    _format.fields.Read(root, dynamic_cast<void*>(this), context);
    return true;
  } catch (const DataError& error) {
    ReportDamage(error.what(), text);
    return false;
  }
}

// The text is about to be overwritten, so the report is the only place from which it can be rescued.
void SavedDocument::ReportDamage(const std::string& message, const std::string& text) const {
  shell::Log::AssetBox("The saved \"{}\" is unreadable: {}", _format.key, message);
  if (_format.reportName.empty()) return;
  Analytics().CustomEvent("not_valid_save", "message", fmt::format("name:{} message:{}", _format.reportName, message));
  Analytics().CustomEvent("not_valid_save", "save", fmt::format("name:{} save:{}", _format.reportName, text));
}

void SavedDocument::Save(bool needWaitFrame) {
  if (_lockSave) return;
  // A write that happens now also clears a waiting request, so `OnUpdate` does not repeat it.
  _needWaitFrameToSave = needWaitFrame;
  if (needWaitFrame) return;
  // The number and `WhenWriting` come before `ToJson`, so the text contains both changes: a
  // `saveId` of 7 is stored as 8.
  ++saveId;
  WhenWriting();
  Store(ToJson(true));
  WhenWritten();
}

void SavedDocument::OnUpdate() {
  if (_needWaitFrameToSave) Save(false);
}

void SavedDocument::ChangeSave(std::string saveStr) {
  LockAndStore(std::move(saveStr));
}

void SavedDocument::RemoveSave() {
  LockAndStore({});
}

CloudCopy SavedDocument::GetSaveForCloud() const {
  return {saveId, ToJson(false)};
}

void SavedDocument::SetSaveId(int value) {
  saveId = value;
  Save(true);
}

std::string SavedDocument::ToJson(bool indented) const {
  return _format.fields.Write(dynamic_cast<const void*>(this)).ToJson(indented);
}

void SavedDocument::Store(std::string text) const {
  platform::Preferences& preferences = platform::Get().preferences;
  preferences.SetString(_format.key, std::move(text));
  preferences.Flush();
}

void SavedDocument::LockAndStore(std::string text) {
  _lockSave = true;
  Store(std::move(text));
}

}  // namespace game::profile
