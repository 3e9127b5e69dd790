#include "engine/assets/build_folders.h"

namespace engine {

RuntimeOptions OptionsForThisBuild() {
  std::error_code ignored;
  return OptionsForProgramIn(std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path());
}

RuntimeOptions OptionsForProgramIn(const std::filesystem::path& programFolder) {
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::exists(programFolder / "assets", ignored)
                                           ? programFolder
                                           : (programFolder / InstalledDataFolder()).lexically_normal();
  return {.assetFolder = folder / "assets", .bakedFolder = folder / "baked"};
}

// The install rules compile in the path between the two folders that they were configured with.
std::filesystem::path InstalledDataFolder() {
  return ENGINE_INSTALLED_DATA_FOLDER;
}

}  // namespace engine
