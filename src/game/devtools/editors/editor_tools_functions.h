#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Texture;
}

// Odds and ends for editing tools.
namespace game::devtools {

namespace EditorToolsFunctions {

// One pixel of one colour, for the background of a control.
std::shared_ptr<Texture> GetTextureByColor(Color color);
std::shared_ptr<Texture> GetTextureGreen(bool selected);
std::shared_ptr<Texture> GetTextureRed(bool selected);
std::shared_ptr<Texture> GetTextureGray(bool selected);

// Both give slashes for backslashes.
std::string NormalizePath(std::string_view path);
std::string GetDirectoryName(std::string_view path);

// These take a path under the data folder, from which every "Assets/" is dropped. A missing folder holds nothing.
void CreatePathIfNeeded(std::string_view path);
std::vector<std::string> GetFolderNames(std::string_view path);
std::vector<std::string> GetFileNames(std::string_view path);

}  // namespace EditorToolsFunctions

namespace EditorScene::EditorHelper {

// The path from its first "Assets" on.
std::string ConvertToLocalProjectPath(std::string_view path);
// What follows the first "Resources/" of that, without the file's ending.
std::string ConvertPathToResourceFolder(std::string_view path);

}  // namespace EditorScene::EditorHelper
}  // namespace game::devtools
