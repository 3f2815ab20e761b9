/*
 * Builds the player-list rows and page boxes as labels inside a container and keeps them in step
 * with the player list's screen. The constructor loads three picture sheets, creates every widget,
 * registers refresh as the list's change callback and then draws once. Presses and pointer moves
 * on each piece go to the player-list or lobby rules. refresh compares each row with the copy it
 * drew last and touches only rows that differ, while the page boxes are redrawn on every call. All
 * widget arrays are indexed from 1, so element 0 stays null.
 */
#include "player_bars.h"

#include "client/rooms/ui/rooms_layout.h"
#include "client/rooms/ui/rooms_text_qt.h"
#include "platform/drawn_font.h"
#include "platform/picture_button.h"

namespace quilmar::online
{

namespace
{

namespace L = rooms_layout;

// The sheets: flags 21 x 11 cells, row backgrounds 10 x 1, experience 11 x 3.
constexpr int FlagRows = 11;
constexpr int FlagColumns = 21;
constexpr int ExperienceRows = 3;
constexpr int ExperienceColumns = 11;
const QColor NameColor(236, 240, 250);
const QColor ScoreColor(251, 190, 110);
const QColor CreditsColor(50, 245, 50);

// Creates a plain label at `place` in the parent's coordinates, named so the widget can be found
// by object name.
QLabel* picture(QWidget* parent, QRect place, const QString& name)
{
    auto* label = new PlainLabel(parent);
    label->setGeometry(place);
    label->setObjectName(name);
    return label;
}

// Creates a shadow label whose shadow copy is named by inserting "_S" before the "(":
// "lblBarName(3)" gives "lblBarName(3)" and "lblBarName_S(3)". Every name passed here contains
// "(".
ShadowLabel* caption(QWidget* parent, const QColor& color, const QFont& font, QRect place, const QString& name)
{
    auto* label = new ShadowLabel(parent, color, font, Qt::AlignLeft | Qt::AlignVCenter);
    label->place(place.x(), place.y(), place.width(), place.height());
    label->setObjectNames(name, name.left(name.indexOf(QLatin1Char('('))) + QStringLiteral("_S") +
                                    name.mid(name.indexOf(QLatin1Char('('))));
    return label;
}

// Maps the row's score icon to a picture name in the store. ScoreIcon::Score, and any value not
// listed, falls through to "imgIcon_Score".
QString scoreIconName(ScoreIcon icon)
{
    switch (icon) {
    case ScoreIcon::Wins:
        return QStringLiteral("imgIcon_Wins");
    case ScoreIcon::ScoreTop10:
        return QStringLiteral("imgIcon_Score_Top10");
    case ScoreIcon::Score:
        break;
    }
    return QStringLiteral("imgIcon_Score");
}

} // namespace

// bars_ is a sheet of Rows x 1, with one background per row position. refresh picks cell r - 1 for
// row r.
PlayerBars::PlayerBars(PlayerList& players, Lobby& lobby, QWidget* container, QPoint origin, PictureSource art,
                       const ProgramFolder& folder, std::function<void(const QString&)> fillChatBox, QObject* parent)
    : QObject(parent), players_(players), lobby_(lobby), art_(std::move(art)), fillChatBox_(std::move(fillChatBox)),
      events_(this), flags_(FlagRows, FlagColumns), bars_(Rows, 1), experience_(ExperienceRows, ExperienceColumns)
{
    // The sheets are loaded before build and refresh, because refresh reads their cells.
    flags_.load(folder.path(QStringLiteral("\\DATA\\000\\PAN9000")));
    bars_.load(folder.path(QStringLiteral("\\DATA\\000\\PAN9001")));
    experience_.load(folder.path(QStringLiteral("\\DATA\\000\\PAN9002")));
    build(container, origin);
    // The callback is registered before the first refresh, so every later change to the list
    // redraws the rows.
    players_.addOnChanged([this] { refresh(); });
    refresh();
}

// Right presses ask the rules to describe this kind of control on this row. A left press counts
// only on the name, and presses with any other button do nothing. A pointer move over the control
// clears the lobby's hover.
void PlayerBars::watchRowControl(QWidget* control, PlayerRowControl kind, int row)
{
    events_.watch(
        control,
        [this, kind, row](int button) {
            if (button == ButtonRight) {
                players_.DescribeRowControl(kind, row);
            } else if (button == ButtonLeft && kind == PlayerRowControl::Name) {
                // The widget's row r reads the same 1-based entry of the screen's Rows. Nothing
                // reaches the chat box when WhisperPrefixFor yields no text for that name.
                if (const auto text = PlayerList::WhisperPrefixFor(players_.screen().Rows[row].Name))
                    fillChatBox_(latin1(*text));
            }
        },
        [this] { lobby_.ClearHover(); });
}

// Layout places are in frame coordinates. Translating by -origin puts them into the container, and
// each further row or box is shifted by one step.
void PlayerBars::build(QWidget* container, QPoint origin)
{
    const QFont nameFont = drawnFont(11);
    const QFont numberFont = drawnFont(10);
    for (int r = 1; r <= Rows; ++r) {
        // Row r sits (r - 1) * PlayerRowStep below the first: row 3 is two steps down.
        QLabel* row = picture(container, L::PlayerRow.translated(-origin).translated(0, L::PlayerRowStep * (r - 1)),
                              QStringLiteral("picBar(%1)").arg(r));
        // Rows start hidden, and refresh shows only the visible ones.
        row->hide();
        picBar[r] = row;
        // The empty press handler means the row background reacts only to pointer moves.
        events_.watch(row, {}, [this] { lobby_.ClearHover(); });

        imgBarFlag[r] = picture(row, L::BarFlag, QStringLiteral("imgBarFlag(%1)").arg(r));
        imgBarExp[r] = picture(row, L::BarExp, QStringLiteral("imgBarExp(%1)").arg(r));
        imgBarScore[r] = picture(row, L::BarScoreIcon, QStringLiteral("imgBarScore(%1)").arg(r));
        imgBarCredits[r] = picture(row, L::BarCreditsIcon, QStringLiteral("imgBarCredits(%1)").arg(r));
        // The credits icon never changes, so it is set once here and not in refresh.
        imgBarCredits[r]->setPixmap(art_(QStringLiteral("imgIcon_Credits")));
        lblBarName[r] = caption(row, NameColor, nameFont, L::BarName, QStringLiteral("lblBarName(%1)").arg(r));
        lblBarScore[r] = caption(row, ScoreColor, numberFont, L::BarScore, QStringLiteral("lblBarScore(%1)").arg(r));
        lblBarCredits[r] =
            caption(row, CreditsColor, numberFont, L::BarCredits, QStringLiteral("lblBarCredits(%1)").arg(r));

        // The front text and its shadow copy are separate widgets, so both are watched to catch a
        // press on either.
        watchRowControl(lblBarName[r]->front(), PlayerRowControl::Name, r);
        watchRowControl(lblBarName[r]->back(), PlayerRowControl::Name, r);
        // The score text, its shadow and the score icon all report as the Score control.
        for (QWidget* score : {static_cast<QWidget*>(lblBarScore[r]->front()),
                               static_cast<QWidget*>(lblBarScore[r]->back()), static_cast<QWidget*>(imgBarScore[r])})
            watchRowControl(score, PlayerRowControl::Score, r);
        watchRowControl(lblBarCredits[r]->front(), PlayerRowControl::Credits, r);
        watchRowControl(lblBarCredits[r]->back(), PlayerRowControl::Credits, r);
        watchRowControl(imgBarCredits[r], PlayerRowControl::CreditsIcon, r);
        watchRowControl(imgBarExp[r], PlayerRowControl::Experience, r);
        watchRowControl(imgBarFlag[r], PlayerRowControl::Flag, r);
    }
    // Page box p sits (p - 1) * PageBoxStep to the right of the first one.
    for (int p = 1; p <= PageBoxCount; ++p) {
        QLabel* box = picture(container, L::PageBox.translated(-origin).translated(L::PageBoxStep * (p - 1), 0),
                              QStringLiteral("imgRoom_List(%1)").arg(p));
        // Each box shows picture 0 until the first refresh sets its real state.
        box->setPixmap(art_(pageBoxPictureName(0)));
        imgRoom_List[p] = box;
        events_.watch(
            box,
            [this, p](int button) {
                // A left press picks page p; a right press describes the page boxes as a whole,
                // with no index.
                if (button == ButtonLeft)
                    players_.PickPage(p);
                else if (button == ButtonRight)
                    players_.DescribePageBox();
            },
            [this] { lobby_.ClearHover(); });
    }
}

void PlayerBars::refresh()
{
    const PlayerListScreen& screen = players_.screen();
    for (int r = 1; r <= Rows; ++r) {
        const PlayerRowScreen& row = screen.Rows[r];
        // drawn_ starts with default rows, and a real row could compare equal to one. Skipping is
        // therefore allowed only after one full pass has drawn every row.
        if (drawnOnce_ && row == drawn_[r])
            continue;
        // The row is recorded before drawing, so a hidden row is also remembered and skipped while
        // it stays the same.
        drawn_[r] = row;
        // A hidden row keeps its child contents. Only the row widget is hidden.
        if (!row.Visible) {
            picBar[r]->hide();
            continue;
        }
        lblBarName[r]->setFittedText(latin1(row.Name), 2);
        lblBarScore[r]->setText(latin1(row.Score));
        lblBarCredits[r]->setText(latin1(row.Credits));
        imgBarScore[r]->setPixmap(art_(scoreIconName(row.Icon)));
        imgBarExp[r]->setPixmap(experience_.cell(row.ExperienceCell));
        imgBarExp[r]->setProperty("Tag", latin1(row.ExperienceTag));
        // A row without a flag hides the flag picture but still sets its cell.
        imgBarFlag[r]->setVisible(row.FlagCell != NoFlag);
        imgBarFlag[r]->setPixmap(flags_.cell(row.FlagCell));
        imgBarFlag[r]->setProperty("Tag", latin1(row.FlagTag));
        const bool top10 = row.Background == RowBackground::Top10;
        // Top-10 rows use a single store picture. Other rows use the sheet background for their
        // position, so row 4 takes cell 3.
        picBar[r]->setPixmap(top10 ? art_(QStringLiteral("imgBar_Top10")) : bars_.cell(r - 1));
        picBar[r]->setProperty("Tag", top10 ? QStringLiteral("Top10") : QStringLiteral("Normal"));
        picBar[r]->show();
    }
    drawnOnce_ = true;
    // Page boxes are not compared with earlier state. Each one's state is turned into an int to
    // pick its picture name.
    for (int p = 1; p <= PageBoxCount; ++p)
        imgRoom_List[p]->setPixmap(art_(pageBoxPictureName(static_cast<int>(screen.PageBoxes[p]))));
}

} // namespace quilmar::online
