#pragma once

#include "game/prelude.h"

namespace game::shell {

// Fills the RawImage on its object from a picture file that is shipped as it is, outside the atlases.
class BytesToImage : public Component {
 public:
  static void Describe(Fields<BytesToImage>& fields);

 private:
  void WhenCreated() override { LoadAndAssignImage(); }
  void LoadAndAssignImage();

  // The file's name in the asset store, with its ending.
  std::string _bytes;
};

}  // namespace game::shell
