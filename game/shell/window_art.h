#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace quilmar::window_art
{

// The small pictures of the main window, drawn in code: the same pixels at
// every run. Sheets are drawn whole and cut by PictureSheet like any other.

// clpNotes: 13 notes of 115 x 48 in one column (115 x 624), each a stone plate
// (red, blue or dark marble) with its text in capitals.
inline constexpr int NoteWidth = 115, NoteHeight = 48, NoteCount = 13;
QImage notesSheet();
// The text of note n (0..12) as the picture reads it.
QString noteText(int note);

// clpDigits: 1 row of 11 LED cells of 22 x 42; cell 0 blank, cell d + 1 digit d.
QImage ledDigitsSheet();
// clpBlueDigitsA (17 wide) and clpBlueDigitsB (15 wide): 10 rows of 24 high.
QImage blueDigitsSheet(int cellWidth);

// imgGreenLight(0) unlit and (1) lit, 30 x 16.
QPixmap greenLight(bool lit);

// A tool panel's face (picGamePanel), a question plate with its lines
// (picEnd, picNoMoves...), the tile that the cover picBlack repeats, the
// text-note strip imgNote, the won panel's frame and the frame that stands
// in for the window's designed background when its file is missing.
QPixmap panelFace(QSize size);
QPixmap questionFace(QSize size, const QStringList& lines);
QPixmap stripFace(QSize size, const QString& text, bool textBelow);
QPixmap coverTile();
QPixmap noteStrip(QSize size);
QPixmap wonFrame(QSize size);
QPixmap windowBackdrop(QSize size);

} // namespace quilmar::window_art
