/*
 * Makes two kinds of contact sheet. The catalogue command collects the item settings of the merge
 * groups, builds the markup for one page of cells, registers it as a template, previews it over
 * the game and then hangs a live item picture in each cell that has one. The sheet command needs
 * no game: it loads PNGs, halves them, and copies their pixels into one bitmap. Both lay out a
 * grid by index, with the column as the remainder and the row as the quotient. Errors are thrown,
 * for the caller in main.cpp to report.
 */
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "drive/command.h"
#include "engine/render/bitmap.h"
#include "game/board/items/item.h"
#include "game/board/items/locker.h"
#include "game/board/settings/item_settings.h"
#include "game/merge/merge_controller.h"
#include "game/merge/merge_settings.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/text/text_manager.h"

// Pages of pictures to look over at a glance: every item of the catalogue, and sheets made of screenshots.
namespace drive {
namespace {

constexpr int kColumns = 6;
constexpr int kRows = 8;
// 6 by 8 gives 48 cells, which take up 1056 by 1984 units at the cell size below.
constexpr int kPerPage = kColumns * kRows;
constexpr float kCellWidth = 176;
constexpr float kCellHeight = 248;

// Flattens the groups into one list in the order the controller gives them. Page numbers and cell
// indexes refer to positions in this list, so a change of that order moves items between pages.
std::vector<engine::Ref<game::board::ItemSettings>> AllItems() {
  std::vector<engine::Ref<game::board::ItemSettings>> items;
  for (const auto& group : game::merge::MergeController::Instance().GetAllMergeSettings()) {
    for (const auto& item : group->GetAllItemSettings()) items.push_back(item);
  }
  return items;
}

// Positions are measured from the centre with y up, so index 0 is the top left cell. Index 7 is
// column 1, row 1: x is (1 - 2.5) * 176 = -264 and y is (3.5 - 1) * 248 = 620.
std::string CellMarkup(int index, const game::board::ItemSettings& item) {
  const float x = (static_cast<float>(index % kColumns) - (kColumns - 1) / 2.f) * kCellWidth;
  const int row = index / kColumns;
  const float y = ((kRows - 1) / 2.f - static_cast<float>(row)) * kCellHeight;
  // ToJson() supplies the quotes and the escapes, which is why the title's text attribute in the
  // markup has no quotes of its own while the file name's has.
  const std::string title = engine::Value(game::shell::GetText(item.GetTitleTextId())).ToJson();
  return fmt::format(R"(<Object name="Cell{0}" pos="{1} {2}" size="{3} {4}">
      <Image color="#fff6e2"/>
      <Object name="Place" pos="0 34" size="150 150"/>
      <Object name="Title" pos="0 -72" size="168 56">
        <Text text={5} size="24" wrap="true" bestFit="true" minSize="12" color="#4a3320" richText="false"/>
      </Object>
      <Object name="File" pos="0 -110" size="168 24">
        <Text text="{6}" size="18" bestFit="true" minSize="10" color="#8a7560" richText="false"/>
      </Object>
    </Object>)",
                     index, x, y, kCellWidth - 8, kCellHeight - 8, title,
                     item.GetSettingName() == item.GetItemName()
                         ? item.GetItemName()
                         : fmt::format("{} {}", item.GetItemName(), item.GetSettingName()));
}

const Command kCatalogue(
    "catalogue", "PAGE", "Show a page of the catalogue's items with their names over everything; prints the pages",
    [](Session& session, Arguments& arguments) {
      const int page = static_cast<int>(arguments.Number());
      // Called before AllItems(), which reads the catalogue from the game's own controller.
      support::Harness& game = session.Game();
      const auto items = AllItems();
      // Rounds up: 100 items make (100 + 47) / 48 = 3 pages, and page 2 holds the last 4. With no
      // items there are 0 pages and each number is refused, so items[first] below always exists.
      const int pages = (static_cast<int>(items.size()) + kPerPage - 1) / kPerPage;
      if (page < 0 || page >= pages) throw std::invalid_argument(fmt::format("there are pages 0 to {}", pages - 1));
      const int first = page * kPerPage;
      const int count = std::min(kPerPage, static_cast<int>(items.size()) - first);

      std::string markup = R"(<Object name="Catalogue" anchor="stretch"><Image color="#d9c3a0"/>)";
      for (int i = 0; i < count; ++i) markup += CellMarkup(i, *items[first + i]);
      // A template is read once, so each page has its own.
      const std::string path = fmt::format("Drive/Catalogue{}", page);
      engine::Assets::AddFile(path + ".xml", markup + "</Object>");
      const engine::Ref<engine::SceneObject> sheet = game.Preview(path);
      for (int i = 0; i < count; ++i) {
        // Each cell has a child called Place, so the lookup goes through the numbered cell first.
        const engine::Ref<engine::SceneObject> place = sheet->FindChild(fmt::format("Cell{}", i))->FindChild("Place");
        const auto picture = game::orders::CreateItemPicture(items[first + i]->GetSerializeData(), place);
        // An item without a picture keeps its cell with the title and file name, and still counts
        // in the printed total.
        if (!picture) continue;
        picture->SetSortingLayerAndOrder("OverDialogs", 20001);
        // A locker covers two cells by two.
        if (picture.As<game::board::Locker>()) place->SetLocalScale(0.5f);
      }
      game.Wait(0.5);
      fmt::print("page {} of {}: {} items from {}\n", page, pages, count, items[first]->GetItemName());
    });

// Pictures of one size side by side, row by row, each halved as often as the scale asks.
const Command kSheet(
    "sheet", "FILE COLUMNS HALVINGS PNG...", "Write the PNGs side by side into one, and list them",
    [](Session&, Arguments& arguments) {
      const std::string file = arguments.Word();
      // At least one column, since the row and column sums below divide by this number.
      const int columns = std::max(1, static_cast<int>(arguments.Number()));
      const int halvings = static_cast<int>(arguments.Number());
      std::vector<engine::Bitmap> pictures;
      std::vector<std::string> names;
      while (!arguments.Empty()) {
        names.push_back(arguments.Word());
        auto picture = engine::Bitmap::LoadPremultiplied(names.back());
        if (!picture) throw std::runtime_error("cannot read " + names.back());
        // Stops early at an odd width or height: 100x60 with 3 halvings becomes 50x30, then 25x15,
        // and stays there.
        for (int i = 0; i < halvings && picture->Width() % 2 == 0 && picture->Height() % 2 == 0; ++i)
          picture = picture->Halved();
        pictures.push_back(std::move(*picture));
      }
      if (pictures.empty()) throw std::invalid_argument("no pictures");
      // The largest width and the largest height, perhaps from different pictures, set one cell
      // size for the whole grid, so smaller pictures sit at the top left of their cells.
      int width = 0, height = 0;
      for (const engine::Bitmap& picture : pictures) {
        width = std::max(width, picture.Width());
        height = std::max(height, picture.Height());
      }
      constexpr int kGap = 8;
      const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
      // There is a gap around the outside as well as between cells. Five pictures of up to 100x80
      // in 3 columns need 2 rows, so the sheet is 3 * 108 + 8 = 332 by 2 * 88 + 8 = 184.
      engine::Bitmap sheet(columns * (width + kGap) + kGap, rows * (height + kGap) + kGap);
      std::fill_n(sheet.Data(), sheet.Width() * sheet.Height(), engine::Bitmap::Pixel{40, 40, 40, 255});
      for (size_t i = 0; i < pictures.size(); ++i) {
        const int left = kGap + static_cast<int>(i) % columns * (width + kGap);
        const int top = kGap + static_cast<int>(i) / columns * (height + kGap);
        // Copied a row at a time because the picture and the sheet have different row lengths.
        // Pixels replace the grey background without blending, transparent ones included.
        for (int y = 0; y < pictures[i].Height(); ++y) {
          std::copy_n(pictures[i].Data() + y * pictures[i].Width(), pictures[i].Width(),
                      sheet.Data() + (top + y) * sheet.Width() + left);
        }
        // Row and column are printed from 1: in 3 columns, the picture at index 4 is listed as
        // 2,2.
        fmt::print("{},{} {}\n", static_cast<int>(i) / columns + 1, static_cast<int>(i) % columns + 1, names[i]);
      }
      sheet.SavePng(file);
    });

}  // namespace
}  // namespace drive
