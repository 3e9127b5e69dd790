#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "drive/command.h"
#include "engine/render/bitmap.h"

// Screenshots of two builds set against each other, to see how far a change of the renderer moved what players see.
namespace drive {
namespace {

// A step of the 255 that a channel has; a change of filtering moves many pixels by a step or two.
constexpr int kSmallDifference = 2;

struct Difference {
  std::string name;
  int largest = 0;   // of any channel of any pixel
  double share = 0;  // of the pixels, with a channel that differs by more than a small step
  double psnr = 0;   // in decibels over the colour channels; infinite for the same picture
  bool isSameSize = true;
};

Difference Compare(const std::string& name, const engine::Bitmap& before, const engine::Bitmap& after) {
  Difference difference{.name = name};
  if (before.Width() != after.Width() || before.Height() != after.Height()) {
    difference.isSameSize = false;
    return difference;
  }
  const std::size_t pixels = static_cast<std::size_t>(before.Width()) * before.Height();
  double squares = 0;
  std::size_t differing = 0;
  for (std::size_t index = 0; index < pixels; ++index) {
    const engine::Bitmap::Pixel& was = before.Data()[index];
    const engine::Bitmap::Pixel& is = after.Data()[index];
    int most = 0;
    for (std::size_t channel = 0; channel < was.size(); ++channel) {
      const int step = std::abs(was[channel] - is[channel]);
      most = std::max(most, step);
      if (channel < 3) squares += static_cast<double>(step) * step;
    }
    difference.largest = std::max(difference.largest, most);
    differing += most > kSmallDifference;
  }
  difference.share = pixels ? static_cast<double>(differing) / static_cast<double>(pixels) : 0;
  const double meanSquare = pixels ? squares / (3.0 * static_cast<double>(pixels)) : 0;
  difference.psnr = meanSquare > 0 ? 10 * std::log10(255.0 * 255.0 / meanSquare) : INFINITY;
  return difference;
}

std::string Decibels(double psnr) {
  return std::isinf(psnr) ? "the same" : fmt::format("{:.1f} dB", psnr);
}

// Every PNG of the first folder beside the one of the same name in the second, the most different first.
const Command kCompare(
    "compare", "FOLDER FOLDER", "Compare the PNGs of one folder with those of the same names in another",
    [](Session&, Arguments& arguments) {
      const std::filesystem::path before = arguments.Word();
      const std::filesystem::path after = arguments.Word();
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(before)) {
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
      }
      std::ranges::sort(names);
      if (names.empty()) throw std::invalid_argument("no pictures in " + before.string());

      std::vector<Difference> differences;
      std::vector<std::string> problems;
      for (const std::string& name : names) {
        const auto was = engine::Bitmap::LoadPremultiplied((before / name).string());
        const auto is = engine::Bitmap::LoadPremultiplied((after / name).string());
        if (!was || !is) {
          problems.push_back(fmt::format("{}: cannot read it in {}", name, (!was ? before : after).string()));
          continue;
        }
        differences.push_back(Compare(name, *was, *is));
        if (!differences.back().isSameSize) problems.push_back(fmt::format("{}: not of the same size", name));
      }
      std::erase_if(differences, [](const Difference& difference) { return !difference.isSameSize; });
      std::ranges::stable_sort(differences, {}, &Difference::psnr);

      for (const Difference& difference : differences) {
        fmt::print("{:<48} largest {:>3}, {:>7.3f} % off by more than {}, {}\n", difference.name, difference.largest,
                   100 * difference.share, kSmallDifference, Decibels(difference.psnr));
      }
      const auto same = std::ranges::count_if(differences, [](const Difference& d) { return d.largest == 0; });
      int largest = 0;
      double share = 0;
      for (const Difference& difference : differences) {
        largest = std::max(largest, difference.largest);
        share = std::max(share, difference.share);
      }
      if (!differences.empty()) {
        fmt::print(
            "{} pictures, {} the same; largest difference {}, at most {:.3f} % of a picture off by more than {}, "
            "least PSNR {}, median {}\n",
            differences.size(), same, largest, 100 * share, kSmallDifference, Decibels(differences.front().psnr),
            Decibels(differences[differences.size() / 2].psnr));
      }
      for (const std::string& problem : problems) fmt::print("{}\n", problem);
      if (!problems.empty())
        throw std::runtime_error(fmt::format("{} pictures could not be compared", problems.size()));
    });

}  // namespace
}  // namespace drive
