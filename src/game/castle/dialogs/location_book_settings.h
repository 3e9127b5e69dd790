#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game::castle {

class ObjectDialogItem;

// A passage of a book, or a picture.
struct LocationBookChapterContentData {
  static void Describe(Fields<LocationBookChapterContentData>& fields);

  // These give nothing for a passage.
  Ref<ObjectDialogItem> GetObjectDialogItemPrefab() const;
  Ref<Sprite> GetImage() const;
  int GetTextId() const { return textId; }

  std::string _pathToObjectDialog;
  int textId = 0;
};

struct LocationBookChapterData {
  static void Describe(Fields<LocationBookChapterData>& fields);

  int GetAvailableAfterUserLevel() const { return availableAfterUserLevel; }
  const std::vector<LocationBookChapterContentData>& GetContent() const { return content; }

  int availableAfterUserLevel = 0;
  std::vector<LocationBookChapterContentData> content;
};

// The story of one location, in chapters that open as it is built.
class LocationBookSettings : public Settings {
 public:
  static void Describe(Fields<LocationBookSettings>& fields);

  const std::vector<LocationBookChapterData>& GetChapters() const { return _chapters; }
  // Whether a chapter opens at exactly that level.
  bool CheckContainerChapterByUserId(int userLevel) const;

 private:
  std::vector<LocationBookChapterData> _chapters;
};

}  // namespace game::castle
