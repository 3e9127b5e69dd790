/*
 * Describes the computer from its locale variables, uname and the firmware's product name, and
 * sets the allocator's threshold for large blocks.
 */
#include "platform/desktop/machine.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

namespace platform::desktop {
namespace {

// Fixing the threshold also stops it from rising.
constexpr int kLargeBlockBytes = 1 << 20;

std::string_view LocaleName() {
  // The first variable that is not empty wins: with LC_ALL="" and LANG="de_DE.UTF-8", LANG is
  // used.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

Device DescribeMachine() {
  utsname system{};
  uname(&system);

  Device device;
  device.language = LanguageOfLocale(LocaleName());
  device.country = CountryOfLocale(LocaleName());
  device.platformName = system.sysname;
  device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  std::ifstream productName("/sys/class/dmi/id/product_name");
  // Falls back to the hardware name, such as "x86_64", when the file is missing or its first line
  // is empty.
  if (!std::getline(productName, device.model) || device.model.empty()) device.model = system.machine;
  return device;
}

void ReturnLargeBlocksWhenFreed() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace platform::desktop
