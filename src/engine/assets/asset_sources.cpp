/*
 * Finds and parses the JSON and XML behind resource paths and keeps the results for later lookups.
 * A lookup first indexes the file that carries the path's name and then, if that gave nothing, the
 * other files of its folder. Indexing takes a file apart into settings and templates, at most
 * once, and may start further lookups when settings extend others. Stored entries are not removed,
 * and map entries keep their address, so the pointers handed out stay valid while more is indexed.
 */
#include "engine/assets/asset_sources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// With its closing slash; empty at the top.
std::string FolderOf(std::string_view path) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which leaves an empty folder.
  // "UI/Panel" gives "UI/".
  return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string AsPrefix(std::string_view folder) {
  return folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
}

// Paths are partly made of saved names, which must not lead out of the store.
bool StaysInside(const std::string& fileName) {
  // Normalizing first exposes detours: "UI/../../x" becomes "../x" and is refused.
  const fs::path path = fs::path(fileName).lexically_normal();
  return path.is_relative() && !path.string().starts_with("..");
}

template <class Source>
void AddOnce(std::map<std::string, Source, std::less<>>& sources, const std::string& path, Source source,
             Origin origin) {
  if (!sources.emplace(path, std::move(source)).second) throw DataError(origin, path + " is defined twice");
}

template <class Source>
const Source* Lookup(const std::map<std::string, Source, std::less<>>& sources, std::string_view path) {
  const auto found = sources.find(path);
  return found != sources.end() ? &found->second : nullptr;
}

template <class Source>
std::vector<std::string> PathsUnder(const std::map<std::string, Source, std::less<>>& sources,
                                    std::string_view prefix) {
  std::vector<std::string> paths;
  // The map is sorted, so paths with a common prefix stand together and the walk can stop at the
  // first that differs.
  for (auto at = sources.lower_bound(prefix); at != sources.end() && at->first.starts_with(prefix); ++at) {
    paths.push_back(at->first);
  }
  return paths;
}

}  // namespace

const Value* AssetSources::FindSettings(std::string_view path) {
  if (!_settings.contains(path)) IndexFile(std::string(path) + ".json");
  if (!_settings.contains(path)) IndexFolderOf(path);
  return Lookup(_settings, path);
}

const Markup* AssetSources::FindTemplate(std::string_view path) {
  if (!_templates.contains(path)) IndexFile(std::string(path) + ".xml");
  if (!_templates.contains(path)) IndexFolderOf(path);
  return Lookup(_templates, path);
}

std::vector<std::string> AssetSources::List(AssetKind kind, std::string_view folder) {
  const std::string prefix = AsPrefix(folder);
  // Files of both kinds are indexed whichever is asked for, since JSON can define templates
  // through $template.
  for (const std::string& fileName : ListFiles(prefix, true)) IndexFile(fileName);
  return kind == AssetKind::Settings ? PathsUnder(_settings, prefix) : PathsUnder(_templates, prefix);
}

std::optional<std::string> AssetSources::ReadFile(const std::string& fileName) const {
  if (const std::string* added = Lookup(_addedFiles, fileName)) return *added;
  const std::string& root = Runtime::Current().Options().assetFolder;
  if (root.empty() || !StaysInside(fileName)) return std::nullopt;
  std::ifstream file(fs::path(root) / fileName, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

void AssetSources::AddFile(std::string fileName, std::string text) {
  // A name that was looked up before, even in vain, is marked as indexed, so text added after that
  // is not parsed.
  _addedFiles[std::move(fileName)] = std::move(text);
}

std::string AssetSources::Resolve(std::string_view path, Origin writtenAt) {
  // Other paths are already complete. "../Icons/Red" written in "UI/Panels/Main.json" becomes
  // "UI/Icons/Red".
  if (!path.starts_with('.')) return std::string(path);
  return (fs::path(FolderOf(writtenAt.file)) / path).lexically_normal().string();
}

std::set<std::string> AssetSources::ListFiles(std::string_view folder, bool recursive) const {
  std::set<std::string> names;
  for (const std::string& name : PathsUnder(_addedFiles, folder)) {
    if (recursive || FolderOf(name) == folder) names.insert(name);
  }
  const fs::path root = Runtime::Current().Options().assetFolder;
  if (root.empty() || !StaysInside(std::string(folder))) return names;
  // With an error code, a folder that does not exist yields the end iterator and so lists nothing
  // instead of throwing.
  std::error_code ignored;
  for (fs::recursive_directory_iterator at(root / folder, ignored), end; at != end; at.increment(ignored)) {
    // Needed for each entry, as every step of the iterator switches recursion on again.
    if (!recursive) at.disable_recursion_pending();
    const fs::path ending = at->path().extension();
    if (ending == ".json" || ending == ".xml") names.insert(at->path().lexically_relative(root).string());
  }
  return names;
}

void AssetSources::IndexFolderOf(std::string_view path) {
  const std::string folder = FolderOf(path);
  if (!_indexedFolders.insert(folder).second) return;
  for (const std::string& fileName : ListFiles(folder, false)) IndexFile(fileName);
}

void AssetSources::IndexFile(const std::string& fileName) {
  // Marked before reading, so settings that extend each other in a circle do not recurse forever:
  // the second visit returns here, the lookup finds nothing and $extends fails.
  if (!_indexedFiles.insert(fileName).second) return;
  const std::optional<std::string> text = ReadFile(fileName);
  if (!text) return;
  const std::string path = fileName.substr(0, fileName.rfind('.'));
  try {
    if (fileName.ends_with(".json")) IndexSettings(path, Value::ParseJson(*text, fileName));
    if (fileName.ends_with(".xml")) IndexTemplates(path, Markup::Parse(*text, fileName));
  } catch (const DataError& error) {
    LogError("{}", error.what());
  }
}

void AssetSources::IndexSettings(const std::string& path, Value root) {
  if (!root.IsRecord()) return;  // Plain data, which its user reads as a text.
  if (const Value* basePath = root.Find("$extends")) {
    const Value* const base = FindSettings(Resolve(basePath->AsText(), basePath->Where()));
    if (!base) basePath->Fail("there are no settings at " + basePath->AsText());
    // Merged into a copy, because the base stays in use under its own path.
    Value merged = *base;
    merged.Merge(root);
    root = std::move(merged);
  }
  for (const Value& member : root.Items()) IndexNamedPieces(member, path);
  const Origin origin = root.Where();
  AddOnce(_settings, path, std::move(root), origin);
}

void AssetSources::IndexNamedPieces(const Value& value, const std::string& path) {
  const Value* const name = value.Find("$name");
  // A piece that came in through `$extends` belongs to the file that spells it.
  if (name && name->Where().file == path + ".json") {
    // The key has the folder but neither the file nor the depth: a $name "Red" anywhere inside
    // "UI/Colors.json" becomes "UI/Red".
    AddOnce(_settings, FolderOf(path) + name->AsText(), value, name->Where());
    if (const Value* recipe = value.Find("$template")) {
      // The recipe is rewritten as markup: with "extends" as "./Base" and "size" as 3, a piece
      // named Big becomes an Object with the attributes name, extends and with.size. A "name" in
      // the recipe replaces the piece's own.
      Markup markup{"Object", Value::Record().SetWhere(recipe->Where()), {}};
      markup.attributes.Set("name", *name);
      for (const Value& member : recipe->Items()) {
        const bool isParameter = member.Key() != "extends" && member.Key() != "name";
        markup.attributes.Set(isParameter ? "with." + member.Key() : member.Key(), member);
      }
      AddOnce(_templates, FolderOf(path) + markup.Attribute("name"), markup, recipe->Where());
    }
  }
  for (const Value& item : value.Items()) IndexNamedPieces(item, path);
}

void AssetSources::IndexTemplates(const std::string& path, Markup root) {
  if (root.tag != "Templates") {
    const Origin origin = root.attributes.Where();
    return AddOnce(_templates, path, std::move(root), origin);
  }
  // The file's own path names no template here: "UI/All.xml" with a child named Row adds "UI/Row".
  for (Markup& each : root.children) {
    const std::string name = FolderOf(path) + each.attributes.At("name").AsText();
    const Origin origin = each.attributes.Where();
    AddOnce(_templates, name, std::move(each), origin);
  }
}

}  // namespace engine
