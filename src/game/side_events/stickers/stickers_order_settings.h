#pragma once

#include "game/side_events/stickers/sticker_records.h"

namespace game::side_events {

// Which merge groups are on which page of an album.
class StickersOrderSettings : public Settings {
 public:
  struct Page {
    static void Describe(Fields<Page>& fields);

    const Stickers::Groups& GetSortingGroups() const { return groups; }

    Stickers::Groups groups;
  };

  static void Describe(Fields<StickersOrderSettings>& fields);

  // There is at least one.
  const std::vector<Page>& GetPages() const { return pages; }

 private:
  void WhenLoaded() override;

  std::vector<Page> pages;
};

}  // namespace game::side_events
