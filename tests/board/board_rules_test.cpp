#include "game/board/board_rules.h"
#include <gtest/gtest.h>
