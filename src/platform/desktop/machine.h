#pragma once

#include "platform/device.h"

namespace platform::desktop {

// The language, country, model and operating system of this machine. The other facts are the caller's to fill in.
Device DescribeMachine();

}  // namespace platform::desktop
