/*
 * Gives editing tools one-pixel textures, folders and listings under the device's data folder, and
 * conversions from full paths to project and resource paths. The folder functions share
 * InDataFolder, which maps a project path to the disk, and the texture functions end in
 * GetTextureByColor.
 */
#include "game/devtools/editors/editor_tools_functions.h"

#include <filesystem>

#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "game/shell/helpers/color_extensions.h"
#include "platform/device.h"
#include "platform/services.h"

namespace game::devtools {
namespace {

namespace fs = std::filesystem;
using shell::ColorExtensions::ConvertHexToColor;

fs::path InDataFolder(std::string_view path) {
  // "Assets/Maps" becomes the data folder followed by "/Maps".
  return platform::Get().device.dataFolder + "/" + ReplaceAll(path, "Assets/", "");
}

std::vector<std::string> NamesIn(std::string_view path, bool folders) {
  std::vector<std::string> names;
  std::error_code missing;
  // With an error code, a folder that cannot be opened does not throw: the iterator starts at its
  // end and the list stays empty. The order of the names is unspecified.
  for (const fs::directory_entry& entry : fs::directory_iterator(InDataFolder(path), missing)) {
    if (entry.is_directory() == folders) names.push_back(entry.path().filename());
  }
  return names;
}

}  // namespace

namespace EditorToolsFunctions {

std::shared_ptr<Texture> GetTextureByColor(Color color) {
  // Clamped first, so that a channel above 1 gives 255 instead of wrapping around in the byte.
  const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
  // The colour is multiplied by its alpha before rounding: {1, 0, 0, 0.2} is stored as 51, 0, 0,
  // 51.
  const uint8_t premultiplied[] = {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a),
                                   byte(color.a)};
  std::shared_ptr<Texture> texture = Texture::CreatePixels(1, 1);
  texture->Write(0, 0, 1, 1, premultiplied);
  return texture;
}

std::shared_ptr<Texture> GetTextureGreen(bool selected) {
  return GetTextureByColor(ConvertHexToColor(selected ? "#409A26" : "#63D942"));
}

std::shared_ptr<Texture> GetTextureRed(bool selected) {
  return GetTextureByColor(ConvertHexToColor(selected ? "#C45149" : "#D9665E"));
}

std::shared_ptr<Texture> GetTextureGray(bool selected) {
  return GetTextureByColor(ConvertHexToColor(selected ? "#979797" : "#C8C8C8"));
}

std::string NormalizePath(std::string_view path) {
  return ReplaceAll(path, "\\", "/");
}

std::string GetDirectoryName(std::string_view path) {
  // Backslashes are turned first, because not every platform's path type splits at them.
  // "a\b\c.json" gives "a/b".
  return fs::path(NormalizePath(path)).parent_path();
}

void CreatePathIfNeeded(std::string_view path) {
  // Makes missing parents too and accepts an existing folder. Unlike the listings, it throws on
  // failure.
  fs::create_directories(InDataFolder(NormalizePath(path)));
}

std::vector<std::string> GetFolderNames(std::string_view path) {
  return NamesIn(path, true);
}

std::vector<std::string> GetFileNames(std::string_view path) {
  return NamesIn(path, false);
}

}  // namespace EditorToolsFunctions

namespace EditorScene::EditorHelper {

std::string ConvertToLocalProjectPath(std::string_view path) {
  const size_t start = path.find("Assets");
  // "C:/game/Assets/a.png" gives "Assets/a.png"; a path without the word comes back whole.
  return std::string(start == std::string_view::npos ? path : path.substr(start));
}

std::string ConvertPathToResourceFolder(std::string_view path) {
  constexpr std::string_view kFolder = "Resources/";
  std::string local = ConvertToLocalProjectPath(path);
  const size_t start = local.find(kFolder);
  if (start == std::string::npos) return local;
  // "Assets/Resources/Items/a.json" gives "Items/a". Only the last ending goes, so "a.b.json"
  // gives "a.b".
  return fs::path(local.substr(start + kFolder.size())).replace_extension();
}

}  // namespace EditorScene::EditorHelper
}  // namespace game::devtools
