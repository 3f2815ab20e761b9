// The help pages "\DATA\HP0001" to "\DATA\HP0005" (752 x 552): one picture
// per tab of the help panel. The strip along the top is left for the five
// tab buttons and the foot for the Back to Game button; in between each page
// has a title and a few short sections. Page 4 ends with the music credit
// under the composer link (328, 420, 97 x 25), page 5 carries the contact
// link (282, 296, 184 x 24); the links themselves are labels of the panel.

#include "art.h"
#include "help_page_art.h"
#include "platform/drawn_font.h"
#include "step.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <vector>

namespace datagen
{

namespace
{

// Page size in pixels. drawBackdrop lays out its bands and frame against these values.
constexpr int Width = 752;
constexpr int Height = 552;

// Paints the whole page: the grainy gradient ground, then flat bands for the tab strip (rows 0-54)
// and the foot (rows 500-552), each edged by a gold line, then a gold frame round the picture.
void drawBackdrop(QPainter& p, int page)
{
    // Each page adds its number to the seed, so pages 1 to 5 get five different grains.
    drawHelpGround(p, QSize(Width, Height), QColor(44, 52, 66), QColor(22, 26, 36), 60.0f,
                   0x4E1Fu + std::uint32_t(page), 14);
    // Tab strip and foot.
    p.fillRect(0, 0, Width, 54, QColor(30, 34, 44));
    // The foot band runs from row 500 to 552, the bottom edge of the page.
    p.fillRect(0, 500, Width, 52, QColor(30, 34, 44));
    // 2-pixel gold lines along the inner edges of the two bands.
    p.setPen(QPen(QColor(176, 146, 74), 2));
    p.drawLine(0, 54, Width, 54);
    p.drawLine(0, 500, Width, 500);
    // The frame's pen is 3 pixels wide and centred on a rectangle at 1.5, so its stroke covers
    // pixels 0 to 3 and stays inside the image on all sides.
    p.setPen(QPen(QColor(176, 146, 74), 3));
    p.drawRect(QRectF(1.5, 1.5, Width - 3, Height - 3));
}

// The game's help: plain writing on the dark page.
const HelpLook GameHelp{QRectF(30, 60, Width - 60, 34),
                        24,
                        QColor(238, 206, 112),
                        QColor(150, 200, 230),
                        15,
                        22,
                        14,
                        QColor(228, 228, 220),
                        QColor(255, 255, 120),
                        std::nullopt};

// Writes a link caption centred in box, underlined and in light blue. The box matches the
// rectangle of the panel's label, so the caption appears where that label sits.
void drawLink(QPainter& p, QRect box, const QString& text)
{
    // Called with the arguments 15 and true; setUnderline below marks the text as a link.
    QFont font = quilmar::drawnFont(15, true);
    font.setUnderline(true);
    p.setFont(font);
    p.setPen(QColor(120, 220, 255));
    p.drawText(box, Qt::AlignCenter, text);
}

// The five pages in tab order. Element i becomes page number i + 1, which writeHelpPages and
// renderHelpPage use for file names, seeds and the two links.
std::vector<HelpPage> pages()
{
    // L is the left margin and W the full text width; 40 + 672 = 712 leaves a 40-pixel margin on
    // the right. Half columns are 326 wide, and the right one starts at R = 40 + 326 + 20. It ends
    // at 386 + 326 = 712, the same edge as a full-width section.
    const int L = 40, W = 672, half = 326, R = 386;
    return {
        {QStringLiteral("How to Play"),
         {{QRect(L, 104, W, 64), QStringLiteral("The aim"),
           QStringLiteral("Clear the board. The tiles lie in layers; take them away in matching pairs until none "
                          "is left. Press Start to deal the layout shown under the Layouts button.")},
          {QRect(L, 176, half, 150), QStringLiteral("Free tiles"),
           QStringLiteral("Only a free tile can be taken: no tile may lie on top of it, and it must be open on "
                          "its left side or on its right side. A tile held in on both sides waits until one "
                          "neighbour is gone.")},
          {QRect(R, 176, half, 150), QStringLiteral("Taking a pair"),
           QStringLiteral("Click a free tile to select it, then click a free tile with the same face. The pair "
                          "leaves the board. Click the selected tile again to let it go.")},
          {QRect(L, 334, half, 150), QStringLiteral("When no pair is left"),
           QStringLiteral("If tiles remain but no free pair can be found, you may Mix the tiles while you "
                          "still have a Mix. Otherwise the game is lost.")},
          {QRect(R, 334, half, 150), QStringLiteral("The buttons"),
           QStringLiteral("Start deals a new game and End gives it up. Layouts chooses the board. Menu opens "
                          "scores, history, your profile, the options and this help.")}}},
        {QStringLiteral("Game Types"),
         {{QRect(L, 104, W, 120), QStringLiteral("Finesse"),
           QStringLiteral("The classic game. Every pair scores 2 points, and matching the same face several times "
                          "in a row earns a growing bonus. Clear the whole board for an end bonus: the harder "
                          "the layout, the larger it is. Mix, Undo, Pair and Peek are your tools.")},
          {QRect(L, 228, W, 120), QStringLiteral("Agility"),
           QStringLiteral("A race against the clock. The countdown starts at 7500 and falls while you play; the "
                          "value left when the board is clear is your score. Mix and Pause are your tools; "
                          "opening the menu halts the countdown.")},
          {QRect(L, 352, W, 140), QStringLiteral("Wisdom"),
           QStringLiteral("Every tile carries a letter. Click free tiles one after another to spell a word, then "
                          "press Accept Word. A word the dictionary knows scores by its length and its tiles "
                          "leave the board; a word it does not know is marked red. Undo takes back the last "
                          "letter. Clear the board with your words to win. Mix and Push are your tools.")}}},
        {QStringLiteral("Tools"),
         {{QRect(L, 104, W, 44), QString(),
           QStringLiteral("Each tool may be used twice in a game; the lights beside it show the uses left.")},
          {QRect(L, 150, half, 110), QStringLiteral("Mix"),
           QStringLiteral("Deals the faces of the tiles still on the board anew among the same places. "
                          "In every game type.")},
          {QRect(R, 150, half, 110), QStringLiteral("Undo"),
           QStringLiteral("Puts the pair you removed last back onto the board. Finesse only.")},
          {QRect(L, 262, half, 110), QStringLiteral("Pair"),
           QStringLiteral("Press Pair, then click a tile: every tile with the same face lights up. Finesse only.")},
          {QRect(R, 262, half, 110), QStringLiteral("Peek"),
           QStringLiteral("Press Peek, then click any tile, even a blocked one, to see its face up close in the "
                          "peek window. Finesse only.")},
          {QRect(L, 374, half, 120), QStringLiteral("Pause"),
           QStringLiteral("Holds the Agility countdown for ten seconds while you study the board.")},
          {QRect(R, 374, half, 120), QStringLiteral("Push"),
           QStringLiteral("Press Push, then click a tile: its letter becomes the next letter of the alphabet. "
                          "Wisdom only.")}}},
        {QStringLiteral("Layouts and Options"),
         {{QRect(L, 104, half, 190), QStringLiteral("Layouts"),
           QStringLiteral("Three sets of 120 layouts come with the game, and expansion packs add more. The "
                          "Layouts button shows them as pictures with your games played and won on each. "
                          "Choose one, or let the game pick at random from the groups you tick.")},
          {QRect(R, 104, half, 190), QStringLiteral("Options"),
           QStringLiteral("Choose the game type, one of 72 tile sets and one of 72 backgrounds, or let them "
                          "change with every game. Switch the sound effects, the music and these help "
                          "balloons on or off. Accept keeps your choices; Cancel drops them.")},
          {QRect(L, 300, W, 110), QStringLiteral("Music"),
           QStringLiteral("Thirty tracks play one after another. The number at the top left corner shows the "
                          "track; click the corner mark to skip to the next one. Skipping also turns the "
                          "music on. The small mark at the top right switches between window and full screen.")},
          {QRect(L, 398, W, 20), QString(), QStringLiteral("Music composed by"), Qt::AlignHCenter}}},
        {QStringLiteral("Records and Contact"),
         {{QRect(L, 104, half, 120), QStringLiteral("High scores"),
           QStringLiteral("Each layout keeps its best scores for every game type. A good score asks for your "
                          "name when the game ends.")},
          {QRect(R, 104, half, 120), QStringLiteral("History and Profile"),
           QStringLiteral("The history lists your recent games; the profile shows each player's statistics, "
                          "master score and a graph of the scores.")},
          {QRect(L, 236, W, 52), QStringLiteral("Questions, ideas, praise?"),
           QStringLiteral("We read every message. Click the address below to write to us.")},
          {QRect(L, 340, W, 150), QStringLiteral("Thank you for playing Quilmar"),
           QStringLiteral("Your records are kept in the game's folder: your scores, history and settings stay "
                          "from one game to the next. Leaving the game through Exit or the close mark keeps "
                          "your settings as well.")}}},
    };
}

// Renders one page: backdrop, then title and sections in the game's look, then the link caption
// that belongs to that page number.
QImage renderHelpPage(int number, const HelpPage& page)
{
    // No alpha channel. drawBackdrop paints over the whole Width x Height, so every pixel is set
    // before the page is written.
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawBackdrop(p, number);
    drawHelpPage(p, page, GameHelp);
    // On page 4 the box at y 420 lies below the centred "Music composed by" line (398 to 418).
    if (number == 4)
        drawLink(p, QRect(328, 420, 97, 25), QStringLiteral("Pellwick"));
    // On page 5 the box at y 296 sits in the gap between the contact section (ending at 288) and
    // the closing section (starting at 340).
    if (number == 5)
        drawLink(p, QRect(282, 296, 184, 24), QStringLiteral("Write to Tovrinex"));
    // Painting ends before the image is returned.
    p.end();
    return image;
}

// Writes HP0001 to HP0005 as PNG into the target game's data folder and reports whether every save
// succeeded.
bool writeHelpPages(const Target& target)
{
    const std::vector<HelpPage> all = pages();
    bool ok = true;
    // The save comes before "&& ok", so a failed page does not stop the later pages from being
    // written; the failure is only carried into the result.
    for (int i = 0; i < int(all.size()); ++i)
        ok = art::savePicture(renderHelpPage(i + 1, all[i]), dataPath(target.game, QStringLiteral("HP"), i + 1),
                              "PNG") &&
             ok;
    return ok;
}

} // namespace

// Hands writeHelpPages to DATAGEN_STEP under the label "help pages".
DATAGEN_STEP("help pages", writeHelpPages);

} // namespace datagen
