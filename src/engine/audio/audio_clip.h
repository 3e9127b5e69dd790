#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

// A baked sound or piece of music. Loading reads only its length; decoding is left to the output, if there is one.
class AudioClip : public Object {
 public:
  // By resource path, such as "sounds/click_item". Kept for the run; a false Ref when there is no such clip.
  static Ref<AudioClip> Load(std::string_view path);

  AudioClip(std::string path, std::string file, float length);

  const std::string& Path() const { return _path; }
  // The last step of the path, until it is given another.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& File() const { return _file; }
  // In seconds.
  float Length() const { return _length; }

 private:
  std::string _path;
  std::string _name;
  std::string _file;
  float _length;
};

}  // namespace engine
