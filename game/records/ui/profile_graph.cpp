/*
 * Draws the profile score graph into an off-screen image, painted whole on each paint, and lays
 * four one-pixel line widgets over it as a cross-hair. Cells added by fillCells build up in
 * picture_ until clear() puts back the bare grid. Mouse moves are forwarded as coordinates, and a
 * left press and release pair as clicked, leaving what they mean to the panel.
 */
#include "profile_graph.h"

#include <QMouseEvent>
#include <QPainter>

namespace quilmar
{

const QColor ProfileGraph::LineColour(188, 185, 92);

namespace
{

const QColor CellColour(77, 77, 77); // GraphColor(0), the grid's own cell colour

QWidget* makeLine(QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ProfileGraph::LineColour);
    line->setPalette(palette);
    // The lines ignore the mouse, so moves over them still reach the graph and the cross-hair
    // keeps following.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->hide();
    return line;
}

} // namespace

ProfileGraph::ProfileGraph(QWidget* parent) : QWidget(parent), picture_(gridPicture())
{
    setObjectName(QStringLiteral("picGraph"));
    setFixedSize(GraphWidth, GraphHeight);
    setMouseTracking(true);
    linTopY = makeLine(this);
    linBotY = makeLine(this);
    linLeftX = makeLine(this);
    linRightX = makeLine(this);
}

QImage ProfileGraph::gridPicture()
{
    QImage grid(GraphWidth, GraphHeight, QImage::Format_RGB32);
    grid.fill(CellColour);
    QPainter p(&grid);
    // k runs to LayoutsPerSet inclusive, which adds a closing line: with 120 columns the last one
    // covers x = 720 and 721, the graph's last two pixels.
    for (int k = 0; k <= LayoutsPerSet; ++k)
        p.fillRect(6 * k, 0, 2, GraphHeight, Qt::black);
    // Likewise with 10 places the last row line covers y = 140 and 141.
    for (int k = 0; k <= HighScorePlaces; ++k)
        p.fillRect(0, 14 * k, GraphWidth, 2, Qt::black);
    return grid;
}

void ProfileGraph::clear()
{
    picture_ = gridPicture();
    update();
}

void ProfileGraph::fillCells(const std::vector<GraphCell>& cells, std::uint32_t colour)
{
    if (cells.empty())
        return;
    QPainter p(&picture_);
    // The colour is read as 0xRRGGBB; cells keep whichever colour was drawn on them last.
    const QColor fill = QColor::fromRgb(static_cast<QRgb>(colour));
    for (const GraphCell& cell : cells)
        p.fillRect(GraphCellRect(cell.Layout, cell.Place), fill);
    update();
}

void ProfileGraph::showPointer(const GraphPointer& at)
{
    // Across from x = 1 to 721, down from y = 0 to 141.
    linBotY->setGeometry(1, at.BotY, GraphWidth - 1, 1);
    linTopY->setGeometry(1, at.TopY, GraphWidth - 1, 1);
    linRightX->setGeometry(at.RightX, 0, 1, GraphHeight);
    linLeftX->setGeometry(at.LeftX, 0, 1, GraphHeight);
    // The four lines are shown only on a change from hidden to shown.
    if (!pointerShown())
        for (QWidget* line : {linBotY, linTopY, linRightX, linLeftX})
            line->show();
}

void ProfileGraph::hidePointer()
{
    for (QWidget* line : {linBotY, linTopY, linRightX, linLeftX})
        line->hide();
}

bool ProfileGraph::pointerShown() const
{
    // isVisibleTo(this) judges visibility relative to the graph, so the answer does not depend on
    // whether the panel itself is showing.
    return linBotY->isVisibleTo(this);
}

void ProfileGraph::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void ProfileGraph::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(event->position().x(), event->position().y());
}

void ProfileGraph::mousePressEvent(QMouseEvent* event)
{
    click_.press(*event);
}

void ProfileGraph::mouseReleaseEvent(QMouseEvent* event)
{
    // click_ takes the graph's rectangle to judge where the release fell.
    if (click_.release(*event, rect()))
        emit clicked();
}

} // namespace quilmar
