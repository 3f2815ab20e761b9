#include <cstdlib>

// Every test binary runs headless and finds the generated game data folder,
// whether ctest or a developer starts it. Values already set win.
namespace {
const bool environmentReady = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QUILMAR_TEST_DATA", QUILMAR_TEST_DATA_DIR, 0);
    return true;
}();
} // namespace
