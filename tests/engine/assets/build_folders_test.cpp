#include "engine/assets/build_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A folder tree of the test's own, in which programs and their data are laid out as a build or an installation would.
class ProgramFolders : public testing::Test {
 protected:
  ProgramFolders() {
    std::string pattern = fs::temp_directory_path() / "fennimark-folders-XXXXXX";
    _root = mkdtemp(pattern.data());
  }
  ~ProgramFolders() override { fs::remove_all(_root); }

  fs::path MakeFolder(const fs::path& path) const {
    fs::create_directories(_root / path);
    return fs::canonical(_root / path);
  }

 private:
  fs::path _root;
};

TEST_F(ProgramFolders, ABuildFindsItsAssetsBesideItsPrograms) {
  const fs::path build = MakeFolder("build");
  MakeFolder("build/assets");
  // An installation's data beside the build is not what a program in the build plays.
  fs::create_directories(build / InstalledDataFolder() / "assets");
  const RuntimeOptions options = OptionsForProgramIn(build);
  EXPECT_EQ(options.assetFolder, build / "assets");
  EXPECT_EQ(options.bakedFolder, build / "baked");
}

TEST_F(ProgramFolders, AnInstallationFindsItsDataWhereverItWasMoved) {
  EXPECT_TRUE(InstalledDataFolder().is_relative()) << "the installed tree could not move: " << InstalledDataFolder();
  for (const char* prefix : {"usr", "home/player/.local", "moved/elsewhere"}) {
    const fs::path programs = MakeFolder(fs::path(prefix) / "bin");
    const fs::path data = (programs / InstalledDataFolder()).lexically_normal();
    fs::create_directories(data / "assets");
    const RuntimeOptions options = OptionsForProgramIn(programs);
    EXPECT_EQ(options.assetFolder, data / "assets") << prefix;
    EXPECT_EQ(options.bakedFolder, data / "baked") << prefix;
    EXPECT_EQ(fs::path(options.assetFolder).lexically_normal(), fs::path(options.assetFolder)) << prefix;
  }
}

}  // namespace
}  // namespace engine
