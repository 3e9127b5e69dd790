#include "engine/assets/build_folders.h"

#include <filesystem>

namespace engine {

// The build links both folders beside its programs, so no path is compiled in.
RuntimeOptions OptionsForThisBuild() {
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  return {.assetFolder = folder / "assets", .bakedFolder = folder / "baked"};
}

}  // namespace engine
