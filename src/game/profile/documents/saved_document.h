#pragma once

#include "game/prelude.h"

namespace engine {
class FieldList;
}

namespace game::profile {

// A document as the cloud save sends it.
struct CloudCopy {
  int saveId = 0;
  std::string json;
};

// One part of the saved game: an object whose described fields are kept as JSON under a key of the preferences store.
// A change only marks the document, and the next focused frame writes it once, however much has changed. A derived
// class lists its fields after `fields.Base<SavedDocument>()`.
class SavedDocument : public Object {
 public:
  static void Describe(Fields<SavedDocument>& fields);

  // Counts the writes. The cloud save takes the higher one for the newer game.
  int saveId = 0;

  // With `needWaitFrame`, asks for a write in the next focused frame; without, writes now.
  void Save(bool needWaitFrame);
  // Once per focused frame.
  virtual void OnUpdate();

  // Both overwrite the stored text and lock this object against writing, so that the text lasts until the restart.
  virtual void ChangeSave(std::string saveStr);
  virtual void RemoveSave();
  CloudCopy GetSaveForCloud() const;

  // Whether the stored text was unreadable, and this is a fresh document in its place.
  bool GetInvalidSave() const { return _invalidSave; }
  int GetSaveId() const { return saveId; }
  void SetSaveId(int value);
  void IncrementSaveId() { ++saveId; }

 protected:
  struct Format {
    std::string_view key;
    // What analytics calls the document when it is unreadable. Without a name nothing is reported.
    std::string_view reportName;
    // `FieldsOf` the most derived class.
    const FieldList& fields;
  };

  explicit SavedDocument(const Format& format) : _format(format) {}

  // The stored document or, when there is none that can be read, a fresh one that is due to be written.
  template <class T>
  static std::unique_ptr<T> LoadDocument() {
    auto document = std::make_unique<T>();
    if (document->Read()) return document;
    document = std::make_unique<T>();  // The failed read may have filled some fields.
    document->_invalidSave = document->_needWaitFrameToSave = true;
    return document;
  }

  // Before each write, for what must be brought up to date first.
  virtual void WhenWriting() {}
  virtual void WhenWritten() {}

 private:
  // False when the stored text is damaged.
  bool Read();
  void ReportDamage(const std::string& message, const std::string& text) const;
  std::string ToJson(bool indented) const;
  void Store(std::string text) const;
  void LockAndStore(std::string text);

  Format _format;
  bool _needWaitFrameToSave = false;
  bool _lockSave = false;
  bool _invalidSave = false;
};

}  // namespace game::profile
