#pragma once

#include <cstdint>

namespace quilmar {

// The current layout and the layouts subsystem's module state. The layouts
// work extends this with its tables and chooser state.
struct LayoutState {
    std::int16_t LayoutSet = 0;    // 0-2 built in, pack k is k + 2
    std::int32_t LayoutNumber = 1; // 1 to 120 within the set
};

} // namespace quilmar
