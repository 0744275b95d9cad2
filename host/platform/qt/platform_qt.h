#pragma once
#include "platform.h"

#include <string>
#include <vector>

namespace vt::host::platform {

// The program's own arguments (main's argv), kept for splitCommandLine.
void setCommandLine(std::vector<std::string> arguments);

// UTF-16 of raw command-line bytes: UTF-8 where valid, every other byte as a
// lone surrogate (U+DC80 + byte), which the UTF-8 conversion then refuses.
std::u16string wideFromArgument(const std::string &bytes);

} // namespace vt::host::platform
