#include "client_program_fixture.h"

#include "tests/client_data/picture_checks.h"

#include <map>

// The buttons of the log-in window, measured on the pixels the window shows:
// every caption reaches the accessibility guidelines' 4.5 : 1 against the
// face of its button, on every panel, the waiting update button included.

using namespace quilmar;
using namespace quilmar::online;
using namespace quilmar::test;

namespace
{

// How a button's caption stands against its face.
struct CaptionMeasure {
    QColor writing;       // the caption's own colour: its most frequent colour
    int writingPixels;    // the pixels wholly in that colour
    double leastContrast; // of those pixels against the face of their row
};

// A button face is a vertical gradient, one colour along each row: the face
// behind a caption pixel is the colour its row shows just inside the
// button's left edge, where no caption reaches. Pixels of the caption box
// that differ from their row's face are writing or its shadow; the writing
// is drawn in one colour, so its fully covered pixels share the most frequent
// colour among them.
CaptionMeasure measureCaption(const QImage& button)
{
    constexpr int Inside = 4; // past the button's edge and light rim
    constexpr int Corner = 7; // rows of the rounded corners: no plain face there
    constexpr int CaptionLeft = 6;
    const auto face = [&](int y) { return button.pixelColor(Inside, y); };
    const auto differs = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) > 24 || std::abs(a.green() - b.green()) > 24 ||
               std::abs(a.blue() - b.blue()) > 24;
    };
    std::map<QRgb, int> counts;
    for (int y = Corner; y < button.height() - Corner; ++y)
        for (int x = CaptionLeft; x < button.width() - CaptionLeft; ++x)
            if (differs(button.pixelColor(x, y), face(y)))
                ++counts[button.pixel(x, y)];
    CaptionMeasure measure{QColor(), 0, 0.0};
    for (const auto& [colour, count] : counts)
        if (count > measure.writingPixels) {
            measure.writing = QColor::fromRgb(colour);
            measure.writingPixels = count;
        }
    measure.leastContrast = 21.0;
    for (int y = Corner; y < button.height() - Corner; ++y)
        for (int x = CaptionLeft; x < button.width() - CaptionLeft; ++x)
            if (button.pixel(x, y) == measure.writing.rgb())
                measure.leastContrast = std::min(measure.leastContrast, contrast(measure.writing, face(y)));
    return measure;
}

class LogInButtonsTest : public ClientProgramTest
{
  protected:
    // Every button shown on the visible panel, as the window draws it.
    void measureShownButtons(const char* panel)
    {
        FrmClientLogIn& w = logIn();
        const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (PictureButton* button : w.findChildren<PictureButton*>()) {
            if (!button->isVisibleTo(&w))
                continue;
            const QRect place(button->mapTo(&w, QPoint(0, 0)), button->size());
            const CaptionMeasure m = measureCaption(shown.copy(place));
            SCOPED_TRACE(std::string(panel) + " " + button->objectName().toStdString());
            EXPECT_GE(m.writingPixels, 12) << "a caption in one colour";
            EXPECT_GE(m.leastContrast, 4.5) << m.writing.name().toStdString();
            ++measured;
        }
    }

    int measured = 0;
};

TEST_F(LogInButtonsTest, EveryCaptionStandsOutFromItsButtonsFaceByFourAndAHalfToOne)
{
    start();
    FrmClientLogIn& w = logIn();
    w.show();
    w.buildOtherPanels();
    const char* names[LogInPanelCount] = {"log-in",         "connecting",      "member account",
                                          "create account", "change password", "success",
                                          "error",          "update required", "update complete"};
    for (int panel = 0; panel < LogInPanelCount; ++panel) {
        w.showPanel(panel);
        measureShownButtons(names[panel]);
    }
    // The update's button while the download runs: grey, "Updating".
    w.showPanel(PanelUpdateRequired);
    w.setAcceptPatchEnabled(false);
    measureShownButtons("update required, downloading");
    EXPECT_EQ(measured, 16 + 2);
}

} // namespace
