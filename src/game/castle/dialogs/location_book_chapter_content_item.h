#pragma once

#include "game/castle/dialogs/location_book_settings.h"

namespace engine {
class Text;
}

namespace game::castle {

// One entry of a book's chapter.
class LocationBookChapterContentItem : public Component {
 public:
  virtual void Init(const LocationBookChapterContentData& contentData) { _contentData = contentData; }
  virtual void Show() = 0;

 protected:
  LocationBookChapterContentData _contentData;
};

// A picture from the conversations, held still.
class LocationBookChapterImageContentItem : public LocationBookChapterContentItem {
 public:
  void Show() override;
};

// A passage.
class LocationBookChapterTextContentItem : public LocationBookChapterContentItem {
 public:
  static void Describe(Fields<LocationBookChapterTextContentItem>& fields);

  void Show() override;

 private:
  Ref<Text> _text;
};

}  // namespace game::castle
