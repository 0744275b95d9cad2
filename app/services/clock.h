#pragma once
// The clock seam lives with the engines that read it; this name stays for services.
#include "utils/clock.h"
