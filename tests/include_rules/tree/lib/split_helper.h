#pragma once

// clang-format off
#include \
    "upper/above.h"
// clang-format on
