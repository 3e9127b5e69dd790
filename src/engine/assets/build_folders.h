#pragma once

#include <filesystem>

#include "engine/core/runtime.h"

namespace engine {

// Options whose asset and baked folders are those of the build, or of the installation, that the running program
// belongs to.
RuntimeOptions OptionsForThisBuild();

// The same for a program in `programFolder`. A build links both folders beside its programs; an installation keeps
// them in its data folder, which lies at a fixed place relative to its programs, so that the whole tree can move.
RuntimeOptions OptionsForProgramIn(const std::filesystem::path& programFolder);

// Where an installation's data folder lies, relative to the folder of its programs.
std::filesystem::path InstalledDataFolder();

}  // namespace engine
