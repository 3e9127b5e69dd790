#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/markup.h"

namespace engine {

enum class AssetKind { Settings, Template };

// Knows where each resource path is written, and keeps the parsed text. An asset is a file of its own or a named piece
// of another file in the same folder, so a folder's other files are read only when no file has the name.
class AssetSources {
 public:
  // Null when there is none. Files that do not parse are logged and count as absent.
  const Value* FindSettings(std::string_view path);
  const Markup* FindTemplate(std::string_view path);

  std::vector<std::string> List(AssetKind kind, std::string_view folder);
  std::optional<std::string> ReadFile(const std::string& fileName) const;
  void AddFile(std::string fileName, std::string text);

  // The resource path that `path` means where it was written: "./x" and "../x" start from that file's folder.
  static std::string Resolve(std::string_view path, Origin writtenAt);

 private:
  std::set<std::string> ListFiles(std::string_view folder, bool recursive) const;
  void IndexFile(const std::string& fileName);
  void IndexFolderOf(std::string_view path);
  void IndexSettings(const std::string& path, Value root);
  void IndexNamedPieces(const Value& value, const std::string& path);
  void IndexTemplates(const std::string& path, Markup root);

  std::map<std::string, std::string, std::less<>> _addedFiles;
  std::set<std::string, std::less<>> _indexedFiles;
  std::set<std::string, std::less<>> _indexedFolders;
  std::map<std::string, Value, std::less<>> _settings;
  std::map<std::string, Markup, std::less<>> _templates;
};

}  // namespace engine
