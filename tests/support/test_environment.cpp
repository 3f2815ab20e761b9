#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test binary runs headless, finds the generated game data folder and
// has one application object for the widgets it drives, whether ctest or a
// developer starts it. Environment values already set win.
namespace
{

class QtEnvironment final : public testing::Environment
{
  public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "quilmar-tests";
        static char* argv[] = {name, nullptr};
        if (!qApp)
            new QApplication(argc, argv); // lives until the binary ends
    }
};

const bool environmentReady = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QUILMAR_TEST_DATA", QUILMAR_TEST_DATA_DIR, 0);
    testing::AddGlobalTestEnvironment(new QtEnvironment);
    return true;
}();

} // namespace
