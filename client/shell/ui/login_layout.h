#pragma once

// Where the controls of the log-in window sit on its panels (pixels inside a
// 191 x 387 panel). The window places its controls here and the data
// generator draws the panel pictures (field wells, captions, button places)
// around the same rectangles, so the two always agree.

#include <QRect>
#include <QSize>

namespace quilmar::online::login_layout
{

inline constexpr QSize WindowSize(191, 387);
// The gold rim round every panel: a dark outer line and a gold one inside
// it, on the outer three pixels. Nothing the window opens covers it.
inline constexpr int Rim = 3;
inline constexpr QRect InsideRim(Rim, Rim, WindowSize.width() - 2 * Rim, WindowSize.height() - 2 * Rim);

// The header with the name of the game, the same on every panel, and the
// panel's title band under it.
inline constexpr QRect Header(0, 0, 191, 80);
inline constexpr QRect Title(8, 82, 175, 20);

// Text boxes and their captions: three rows of fields.
inline constexpr int FieldLeft = 20;
inline constexpr int FieldWidth = 151;
inline constexpr int FieldHeight = 18;
inline constexpr QRect Field1(FieldLeft, 128, FieldWidth, FieldHeight);
inline constexpr QRect Field2(FieldLeft, 168, FieldWidth, FieldHeight);
inline constexpr QRect Field3(FieldLeft, 208, FieldWidth, FieldHeight);
// A field's caption stands right above it.
inline constexpr QRect captionOf(QRect field)
{
    return QRect(field.left(), field.top() - 17, field.width(), 15);
}

// The country box of the create-account panel, in the third row, a little
// taller than a text box.
inline constexpr QRect Country(FieldLeft, 207, FieldWidth, 20);

// The retain-password box and its caption on the log-in panel; the caption
// ends where the fields end, clear of the panel's trim.
inline constexpr QRect RetainBox(24, 198, 7, 7); // a 7 x 7 picture box
inline constexpr QRect RetainCaption(38, 193, FieldLeft + FieldWidth - 38, 17);
inline constexpr int RetainCaptionPixels = 10; // the whole caption fits its place at this size

// Buttons: one full-width button a row.
inline constexpr int ButtonLeft = 20;
inline constexpr int ButtonWidth = 151;
inline constexpr int ButtonHeight = 24;
inline constexpr QRect LogInButton(ButtonLeft, 220, ButtonWidth, 30); // the log-in panel's main button
inline constexpr QRect ButtonRow1(ButtonLeft, 260, ButtonWidth, ButtonHeight);
inline constexpr QRect ButtonRow2(ButtonLeft, 290, ButtonWidth, ButtonHeight);
inline constexpr QRect ButtonRow3(ButtonLeft, 320, ButtonWidth, ButtonHeight);
inline constexpr QRect BottomButton(ButtonLeft, 350, ButtonWidth, ButtonHeight); // exit, cancel, OK
// The log-in panel's status line, in its free third row and the gaps around
// it: a failed update check, a settings file that gave no usable server.
inline constexpr QRect UpdateNote(8, 316, 175, 33);

// The result panels: an emblem and the message under it.
inline constexpr QRect Emblem(65, 110, 61, 61);
inline constexpr QRect StatusText(12, 182, 167, 156);

// The update-required panel: its caption, the ten progress segments stacked
// from the bottom (1) to the top (10) and its two buttons.
inline constexpr QRect PatchCaption(8, 108, 175, 20);
inline constexpr int SegmentLeft = 56;
inline constexpr int SegmentWidth = 79;
inline constexpr int SegmentHeight = 11;
inline constexpr int SegmentPitch = 14;
inline constexpr int SegmentBottomTop = 290; // the top edge of segment 1
inline constexpr QRect segment(int n)        // n = 1 to 10
{
    return QRect(SegmentLeft, SegmentBottomTop - SegmentPitch * (n - 1), SegmentWidth, SegmentHeight);
}
inline constexpr QRect SegmentWell(SegmentLeft - 4, SegmentBottomTop - SegmentPitch * 9 - 4, SegmentWidth + 8,
                                   SegmentPitch * 9 + SegmentHeight + 8);
inline constexpr QRect AcceptPatchButton = ButtonRow3;

// The update-complete panel: its caption and the notes box.
inline constexpr QRect ResultsCaption(8, 106, 175, 20);
inline constexpr QRect Notes(14, 132, 163, 200);

} // namespace quilmar::online::login_layout
