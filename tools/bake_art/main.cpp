// Rasterises the game's drawings, prepares each picture as the texture pages take it, and writes the sprite index that
// engine::SpriteCatalog reads.
//
// A picture is named after the hash of its source, so a file that exists is up to date, whichever checkout made it.
// A faulty drawing does not stop the build: it is reported here and in the index, where the content check finds it.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/prepared_picture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kIndexName = "sprites.tsv";
// The limit for either side of a baked picture.
constexpr int kMaxPixels = 4096;

// What is known of one source. Width, height and border are in the drawing's own units, the pixel
// sizes are after scaling. A text in problem keeps the drawing from being baked and turns its
// index line into an error.
struct Drawing {
  fs::path source;
  std::string atlas;
  float width = 0;
  float height = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  std::array<float, 4> border{};
  std::string hash;
  std::string picture;
  std::string problem;
};

// A file that cannot be opened reads as empty, which then fails to parse as a drawing.
std::string ReadFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// 64-bit FNV-1a.
std::string Hash(const std::string& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  std::ostringstream text;
  // The length is added to the hash, so sources of different length never share a name. An empty
  // source gives "cbf29ce484222325-0".
  text << std::hex << hash << '-' << bytes.size();
  return text.str();
}

// The first folder, or the first two where each subfolder is loaded on its own.
std::string AtlasOf(const fs::path& relative) {
  // "star.svg" goes to "common", "dialogs/exit.svg" to "dialogs" and "locations/03/tree.svg" to
  // "locations/03". A file directly in "locations" has two parts and goes to "locations".
  const std::vector<fs::path> parts(relative.begin(), relative.end());
  if (parts.size() < 2) return "common";
  if (parts.size() > 2 && (parts[0] == "locations" || parts[0] == "scenes")) return parts[0] / parts[1];
  return parts[0];
}

Drawing ReadDrawing(const fs::path& source, const fs::path& artFolder) {
  Drawing drawing;
  drawing.source = source;
  drawing.atlas = AtlasOf(source.lexically_relative(artFolder));
  const std::string text = ReadFile(source);
  // Set before anything can fail, so that a faulty drawing has a picture name too.
  drawing.hash = Hash(text);
  drawing.picture = drawing.hash + std::string(engine::PreparedPicture::kFileEnding);

  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
    drawing.problem = result.description();
    return drawing;
  }
  const pugi::xml_node svg = document.child("svg");
  const float scale = svg.attribute("data-scale").as_float(1);
  drawing.width = svg.attribute("width").as_float();
  drawing.height = svg.attribute("height").as_float();
  // Half a pixel is the least that lround takes up to 1. A missing width or height reads as 0 and
  // is refused here. With a scale of 2, a width of 100 bakes to 200 pixels and one of 2049 is too
  // large.
  const auto fits = [scale](float units) { return units > 0 && units * scale >= 0.5f && units * scale <= kMaxPixels; };
  if (!fits(drawing.width) || !fits(drawing.height)) {
    drawing.problem = "width and height must bake to between 1 and " + std::to_string(kMaxPixels) + " pixels";
    return drawing;
  }
  drawing.pixelWidth = static_cast<int>(std::lround(drawing.width * scale));
  drawing.pixelHeight = static_cast<int>(std::lround(drawing.height * scale));

  if (const pugi::xml_attribute attribute = svg.attribute("data-border")) {
    // These are references, so the numbers are read straight into the drawing. They are compared
    // with the unscaled size, as they are in the same units.
    auto& [left, bottom, right, top] = drawing.border;
    std::istringstream numbers(attribute.value());
    if (!(numbers >> left >> bottom >> right >> top) || left + right > drawing.width || bottom + top > drawing.height) {
      drawing.problem = "data-border must be \"left bottom right top\" and fit inside the drawing";
    }
  }
  return drawing;
}

std::vector<Drawing> FindDrawings(const fs::path& artFolder) {
  // Sorted by path, so the order of the index and the winner of a shared name do not depend on how
  // the file system lists its entries.
  std::set<fs::path> sources;
  if (fs::exists(artFolder)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(artFolder)) {
      if (entry.path().extension() == ".svg") sources.insert(entry.path());
    }
  }
  std::vector<Drawing> drawings;
  std::map<std::string, fs::path> names;
  for (const fs::path& source : sources) {
    drawings.push_back(ReadDrawing(source, artFolder));
    // Sprites are named by file name alone, across folders. With "a/star.svg" and "b/star.svg" the
    // first keeps the name and the second is reported, in place of a problem it may already have.
    if (const auto [first, isNew] = names.emplace(source.stem(), source); !isNew) {
      drawings.back().problem = "the name is taken by " + first->second.string();
    }
  }
  return drawings;
}

// Falls back on a folder of the build where the user has no cache folder to write to.
fs::path CacheFolder(const fs::path& outputFolder) {
  fs::path base;
  // An empty variable counts as unset.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
    base = cache;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".cache";
  }
  const fs::path shared = base / "fennimark" / "art";
  std::error_code error;
  // The error is not looked at, because the check for write access below also fails when the
  // folder could not be made.
  if (!base.empty()) fs::create_directories(shared, error);
  return !base.empty() && access(shared.c_str(), W_OK) == 0 ? shared : outputFolder;
}

// Runs a program and waits for it; true only when it exits by itself with status 0. No shell is
// involved, so paths with spaces need no quoting, and PATH is not searched, so the first argument
// must be a path to the program. The arguments are taken by value because argv wants writable
// text, and the list must end in a null pointer.
bool Run(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  return posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Files appear under their final name only when whole, since other builds may be looking.
bool Bake(const Drawing& drawing, const std::string& rasteriser, const fs::path& cache, const fs::path& output) {
  // Drawings with the same content share a hash and may be baked at the same moment by two
  // threads, so the source path is part of the name. The process id keeps builds that run side by
  // side apart.
  const std::string partial = drawing.hash + '.' + Hash(drawing.source) + '.' + std::to_string(getpid()) + ".partial";
  const fs::path rasterised = cache / (drawing.hash + ".png");
  const fs::path prepared = cache / drawing.picture;
  const fs::path baked = output / drawing.picture;
  std::error_code error;
  // The cache holds two stages, the rasterised PNG and the picture prepared from it. Each is made
  // only when it is missing, so a change to the prepared form alone need not rasterise again.
  if (!fs::exists(rasterised, error)) {
    if (!Run({rasteriser, "--width", std::to_string(drawing.pixelWidth), "--height",
              std::to_string(drawing.pixelHeight), "--output", cache / partial, drawing.source})) {
      fs::remove(cache / partial, error);
      return false;
    }
    // A rename within one folder replaces the name in a single step, so another build sees either
    // no file or a whole one.
    fs::rename(cache / partial, rasterised, error);
  }
  if (!fs::exists(prepared, error)) {
    const std::optional<engine::Bitmap> picture = engine::Bitmap::LoadPremultiplied(rasterised);
    if (!picture) {
      // Damaged in the cache: the next build rasterises it again.
      fs::remove(rasterised, error);
      return false;
    }
    try {
      engine::PreparedPicture::Prepare(*picture).Save(cache / partial);
    } catch (const std::runtime_error& failure) {
      std::cerr << drawing.source.string() << ": error: " << failure.what() << '\n';
      fs::remove(cache / partial, error);
      return false;
    }
    fs::rename(cache / partial, prepared, error);
  }
  // A link saves the space of a copy but cannot cross file systems, in which case the picture is
  // copied under its partial name and then renamed. When the cache is the output folder, the link
  // fails because the file is already there, and nothing more is needed.
  fs::create_hard_link(prepared, baked, error);
  if (!fs::exists(baked, error) && fs::copy_file(prepared, output / partial, error)) {
    fs::rename(output / partial, baked, error);
  }
  // Judged by the file and not by the error, since another thread or build may have put it there
  // first.
  return fs::exists(baked, error);
}

void BakeMissing(std::vector<Drawing>& drawings, const std::string& rasteriser, const fs::path& cache,
                 const fs::path& output) {
  std::vector<Drawing*> missing;
  for (Drawing& drawing : drawings) {
    // Names follow content, so a picture that is already in the output needs no look at its age.
    if (drawing.problem.empty() && !fs::exists(output / drawing.picture)) missing.push_back(&drawing);
  }
  if (missing.empty()) return;
  std::cout << "Baking " << missing.size() << " of " << drawings.size() << " drawings" << std::endl;

  // The workers draw the next index from this counter, so a drawing goes to exactly one of them
  // and its problem can be set without a lock. A slow drawing holds up only its own worker.
  std::atomic<std::size_t> next = 0;
  // Declared last, so the threads are joined before the counter and the list they use are
  // destroyed. The problems are therefore settled when the function returns.
  std::vector<std::jthread> workers;
  // hardware_concurrency may give 0 when the number is not known.
  for (unsigned count = std::max(1u, std::thread::hardware_concurrency()); count > 0; --count) {
    workers.emplace_back([&] {
      for (std::size_t index = next++; index < missing.size(); index = next++) {
        if (!Bake(*missing[index], rasteriser, cache, output)) missing[index]->problem = "cannot be rasterised";
      }
    });
  }
}

void WriteIndex(const std::vector<Drawing>& drawings, const fs::path& output) {
  std::ostringstream index;
  for (const Drawing& drawing : drawings) {
    if (!drawing.problem.empty()) {
      std::cerr << drawing.source.string() << ": error: " << drawing.problem << '\n';
      // An exclamation mark at the start sets an error apart from the tab-separated line of a
      // sprite.
      index << '!' << drawing.source.string() << ": " << drawing.problem << '\n';
      continue;
    }
    index << drawing.source.stem().string() << '\t' << drawing.atlas << '\t' << drawing.picture << '\t'
          << drawing.pixelWidth << '\t' << drawing.pixelHeight << '\t' << drawing.width << '\t' << drawing.height;
    for (const float side : drawing.border) index << '\t' << side;
    index << '\n';
  }
  // An unchanged index is left alone, so its modification time does not set off work that depends
  // on it.
  if (fs::exists(output / kIndexName) && ReadFile(output / kIndexName) == index.str()) return;
  std::ofstream file(output / kIndexName, std::ios::binary);
  // Throws at once if the file could not be opened. The flush below brings out a failed write
  // while it can still throw, which the destructor would swallow.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file << index.str() << std::flush;
}

// Keeps the rasterised pictures only where the output folder serves as the cache.
void RemoveStalePictures(const std::vector<Drawing>& drawings, const fs::path& output, const fs::path& cache) {
  // Whatever is not in this set is deleted, so the output folder must not be shared with other
  // files. Faulty drawings have their picture names in it too.
  std::set<std::string> wanted{kIndexName};
  for (const Drawing& drawing : drawings) {
    wanted.insert(drawing.picture);
    if (cache == output) wanted.insert(drawing.hash + ".png");
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
    if (!wanted.contains(entry.path().filename())) fs::remove(entry.path());
  }
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 4) {
    std::cerr << "usage: fennimark-bake-art RSVG_CONVERT ART_FOLDER OUTPUT_FOLDER\n";
    return EXIT_FAILURE;
  }
  const fs::path output = argv[3];
  fs::create_directories(output);
  std::vector<Drawing> drawings = FindDrawings(argv[2]);
  const fs::path cache = CacheFolder(output);
  // Baking comes before the index because it can add problems, and the clean-up comes last, when
  // the index no longer names the old pictures.
  BakeMissing(drawings, argv[1], cache, output);
  WriteIndex(drawings, output);
  RemoveStalePictures(drawings, output, cache);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "fennimark-bake-art: " << error.what() << '\n';
  return EXIT_FAILURE;
}
