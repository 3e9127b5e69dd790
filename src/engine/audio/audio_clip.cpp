/*
 * Finds a baked Ogg file by resource path and works out its length without decoding it. Load first
 * looks among the clips of the run; failing that, ReadLength takes the sample rate from the start
 * of the file and the sample count from its end, and divides them. Clips are cached once they have
 * loaded, so a missing or broken one is tried again at each call.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

struct LoadedClips {
  std::map<std::string, AudioClip, std::less<>> byPath;
};

// Bytes that the file does not yield stay zero.
std::string ReadBytes(std::ifstream& file, std::streamoff from, std::streamoff count) {
  std::string bytes(static_cast<size_t>(count), '\0');
  file.seekg(from).read(bytes.data(), count);
  return bytes;
}

// The little-endian number `offset` bytes after a marker, or 0 when the marker or the number is not there.
uint64_t NumberAfter(std::string_view bytes, size_t marker, size_t offset, size_t size) {
  if (marker == std::string_view::npos || marker + offset + size > bytes.size()) return 0;
  uint64_t number = 0;
  // Starts at the last byte, the most significant: 44 AC 00 00 in hex gives 0xAC44, which is
  // 44100.
  for (size_t i = size; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[marker + offset + i]);
  return number;
}

// An Ogg Vorbis file gives its sample rate in its first packet, and the count of its samples in the header of its last
// page.
std::optional<float> ReadLength(std::ifstream& file) {
  // A page header has 27 bytes and a table of segment sizes. The first page adds 1 table byte and
  // a 30-byte packet, which makes 58; the largest page adds 255 table bytes and 255 * 255 of data,
  // which makes 65307.
  constexpr std::streamoff kFirstPageSize = 58;
  constexpr std::streamoff kLargestPageSize = 65307;
  constexpr std::string_view kFirstPacket = "\1vorbis";
  // The length is given because the text contains a zero byte, where it would otherwise end. The
  // last byte holds flags: 4 for the last page, plus 1 when it continues a packet.
  constexpr std::string_view kLastPage("OggS\0\4", 6);
  constexpr std::string_view kLastPageContinued("OggS\0\5", 6);

  // tellg gives -1 on failure; as size 0 this leads to empty reads and no length.
  const std::streamoff size = std::max<std::streamoff>(file.seekg(0, std::ios::end).tellg(), 0);
  const std::string head = ReadBytes(file, 0, std::min(size, kFirstPageSize));
  const std::streamoff tailSize = std::min(size, kLargestPageSize);
  const std::string tail = ReadBytes(file, size - tailSize, tailSize);

  // 12 skips the marker's 7 bytes, a 4-byte version and 1 byte for the channels.
  const uint64_t rate = NumberAfter(head, head.find(kFirstPacket), 12, 4);
  // npos is the largest size_t, so min picks the marker that was found.
  const uint64_t samples = NumberAfter(tail, std::min(tail.rfind(kLastPage), tail.rfind(kLastPageContinued)), 6, 8);
  if (rate == 0 || samples == 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

}  // namespace

Ref<AudioClip> AudioClip::Load(std::string_view path) {
  auto& clips = PerRun<LoadedClips>().byPath;
  if (const auto found = clips.find(path); found != clips.end()) return found->second;

  const std::string fileName = fmt::format("{}/{}.ogg", Runtime::Current().Options().bakedFolder, path);
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return nullptr;
  const std::optional<float> length = ReadLength(file);
  if (!length) {
    LogError("{} is not a whole Ogg Vorbis file", fileName);
    return nullptr;
  }
  // The clip is built inside its map node and never moves, so the Refs handed out stay valid.
  return clips.try_emplace(std::string(path), std::string(path), fileName, *length).first->second;
}

// `path` has been moved from by the time `_name` is made, so `_name` is cut from `_path`, which
// must stay declared before it.
AudioClip::AudioClip(std::string path, std::string file, float length)
    : _path(std::move(path)), _name(_path.substr(_path.rfind('/') + 1)), _file(std::move(file)), _length(length) {}

}  // namespace engine
