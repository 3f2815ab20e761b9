#include "layout_designs.h"
#include "platform/drawn_font.h"
#include "step.h"

#include "game/layouts/chooser_rules.h"
#include "game/layouts/layout_builder.h"
#include "game/layouts/layout_check.h"
#include "game/layouts/layout_group.h"
#include "game/layouts/layout_tables.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace datagen
{

namespace
{

using layouts::DesignedLayout;

// The designed sets; a design that cannot be completed fails the step that
// asked, with its reason, instead of ending the generator.
const std::vector<std::vector<DesignedLayout>>* designedSets()
{
    try {
        return &layouts::BuiltInLayouts();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "layouts: %s\n", error.what());
        return nullptr;
    }
}

std::vector<quilmar::LayoutPlaces> placesOf(const std::vector<DesignedLayout>& set)
{
    std::vector<quilmar::LayoutPlaces> places;
    for (const DesignedLayout& layout : set)
        places.push_back(layout.places);
    return places;
}

// "\DATA\LY0000": one line per built-in layout, origin code then name.
bool writeLayoutList(const Target& target)
{
    const auto* sets = designedSets();
    if (!sets)
        return false;
    QByteArray text;
    for (const auto& set : *sets)
        for (int layout = 1; layout <= quilmar::LayoutsPerSet; ++layout)
            text += QByteArray::fromStdString(set[layout].origin + set[layout].name) + "\r\n";
    return writeDataFile(dataPath(target.game, QStringLiteral("LY"), 0), text);
}

// "\DATA\LY9000" to "\DATA\LY9002": the tables of the built-in sets.
bool writeLayoutTables(const Target& target)
{
    const auto* designed = designedSets();
    if (!designed)
        return false;
    const auto& sets = *designed;
    for (int set = 0; set < 3; ++set)
        if (!writeDataFile(dataPath(target.game, QStringLiteral("LY9"), set, 3),
                           quilmar::EncodeBuiltInTables(placesOf(sets[set]))))
            return false;
    return true;
}

// Draws a layout in miniature into `box`, from the places and geometry the
// game uses, zoomed to the layout; each layer is a shade lighter than the one
// below and casts a shadow to the lower left, as the tiles on the board do.
void drawMiniature(QPainter& p, const QRectF& box, const quilmar::LayoutPlaces& places,
                   const quilmar::BoardOrigin& origin)
{
    QLinearGradient felt(box.topLeft(), box.bottomRight());
    felt.setColorAt(0, QColor(30, 78, 68));
    felt.setColorAt(1, QColor(12, 38, 46));
    QPainterPath frame;
    frame.addRoundedRect(box, 6, 6);
    p.fillPath(frame, felt);
    if (places.empty())
        return;

    QRectF bounds;
    for (const quilmar::LayoutPlace& place : places)
        bounds |= QRectF(quilmar::TileLeft(origin, place.Col, place.Layer),
                         quilmar::TileTop(origin, place.Row, place.Layer), 61, 61);
    const QRectF inner = box.adjusted(8, 7, -8, -7);
    const double scale = std::min({inner.width() / bounds.width(), inner.height() / bounds.height(), 0.26});
    const QPointF shift = inner.center() - bounds.center() * scale;

    quilmar::LayoutPlaces order = places;
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.Layer < b.Layer; });
    const double tile = 59 * scale;
    const double depth = std::max(1.0, 6 * scale);
    for (const quilmar::LayoutPlace& place : order) {
        const QPointF at = QPointF(quilmar::TileLeft(origin, place.Col, place.Layer),
                                   quilmar::TileTop(origin, place.Row, place.Layer)) *
                               scale +
                           shift;
        const double light = std::min(place.Layer - 1, 6) / 6.0;
        const QColor face = QColor::fromRgbF(0.70 + 0.30 * light, 0.62 + 0.36 * light, 0.46 + 0.44 * light);
        const QRectF body(at, QSizeF(tile, tile));
        p.fillRect(body.translated(-depth, depth), QColor(0, 0, 0, 110));
        p.fillRect(body.translated(-depth / 2, depth / 2), QColor(92, 70, 40));
        p.fillRect(body, face);
        p.setPen(QPen(QColor(110, 84, 50), 0.7));
        p.drawRect(body);
    }
}

// A thumbnail sheet of `group` of layout set `set`: twelve miniatures in 4
// columns and 3 rows, each over a light strip where the chooser's played and
// won counts stand. A built-in set's sheet carries each name on its strip;
// on an expansion pack's sheet the chooser writes the names itself.
QImage thumbnailSheet(const std::vector<DesignedLayout>& designs, int set, int group)
{
    const bool namesOnSheet = set < quilmar::BuiltInSets;
    QImage sheet(752, 448, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(quilmar::drawnFont(11));
    for (int k = 0; k < 12; ++k) {
        const int layout = quilmar::LayoutForThumbnail(group, k);
        const DesignedLayout& designed = designs[layout];
        quilmar::LayoutState state;
        state.LayoutSet = static_cast<std::int16_t>(set);
        state.LayoutNumber = layout;
        state.LayoutOrigin[quilmar::AbsoluteLayoutNumber(set, layout)] = designed.origin;
        const QRectF box(quilmar::ThumbLeft(k), quilmar::ThumbTop(k), quilmar::ThumbWidth, quilmar::ThumbHeight);
        drawMiniature(p, box.adjusted(1, 1, -1, -2), designed.places, quilmar::LayoutBoardOrigin(state));
        const QRectF strip(box.left(), box.bottom() + 1, box.width(), 26);
        QPainterPath band;
        band.addRoundedRect(strip, 4, 4);
        p.fillPath(band, QColor(226, 216, 188));
        if (namesOnSheet) {
            p.setPen(QColor(40, 30, 70));
            p.drawText(strip.adjusted(2, 0, -2, -12), Qt::AlignHCenter | Qt::AlignTop,
                       QString::fromLatin1(designed.name.c_str()));
        } else {
            // A dark plate under the chooser's gold name, between the counts.
            QPainterPath plate;
            plate.addRoundedRect(QRectF(box.left() + 27, box.top() + 109, 114, 23), 5, 5);
            p.fillPath(plate, QColor(58, 44, 30));
        }
    }
    p.end();
    return sheet;
}

// The thumbnail sheets "\DATA\LY0001" to "\DATA\LY0030" of the built-in sets.
bool writeThumbnailSheets(const Target& target)
{
    const auto* designed = designedSets();
    if (!designed)
        return false;
    for (int set = 0; set < 3; ++set)
        for (int group = 0; group < quilmar::LayoutGroups; ++group)
            if (!writePictureFile(
                    thumbnailSheet((*designed)[set], set, group),
                    dataPath(target.game, QStringLiteral("LY"), quilmar::ThumbnailSheetNumber(set, group)), "PNG"))
                return false;
    return true;
}

// A test expansion pack, outside the shipped data folder: "XP0001" (24
// tile-set names, then 120 layout names), its table "LY9003" and its
// thumbnail sheets "LY0031" to "LY0040". Its tile sheets are the tiles step's.
bool writeTestPack(const Target& target)
{
    const QDir fixture = testPackFolder(target);
    if (!QDir().mkpath(fixture.filePath(QStringLiteral("DATA"))))
        return false;
    QByteArray list;
    for (int t = 1; t <= 24; ++t)
        list += "Test Tiles " + QByteArray::number(t) + "\r\n";
    const std::vector<DesignedLayout>* designedPack = nullptr;
    try {
        designedPack = &layouts::TestPackLayouts();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "layouts: %s\n", error.what());
        return false;
    }
    const auto& pack = *designedPack;
    for (int layout = 1; layout <= quilmar::LayoutsPerSet; ++layout)
        list += QByteArray::fromStdString(pack[layout].name) + "\r\n";
    constexpr int PackSet = quilmar::BuiltInSets; // pack 1 is layout set 3
    if (!writeDataFile(dataPath(fixture, QStringLiteral("XP"), 1), list) ||
        !writeDataFile(dataPath(fixture, QStringLiteral("LY9"), PackSet, 3), quilmar::EncodePackTables(placesOf(pack))))
        return false;
    for (int group = 0; group < quilmar::LayoutGroups; ++group)
        if (!writePictureFile(thumbnailSheet(pack, PackSet, group),
                              dataPath(fixture, QStringLiteral("LY"), quilmar::ThumbnailSheetNumber(PackSet, group)),
                              "PNG"))
            return false;
    return true;
}

// Refuses to ship a layout that the game would refuse or that breaks the
// design rules, naming it.
bool checkLayouts(const Target&)
{
    const auto* designed = designedSets();
    if (!designed)
        return false;
    const auto& sets = *designed;
    bool clean = true;
    for (int set = 0; set < 3; ++set)
        for (int layout = 1; layout <= quilmar::LayoutsPerSet; ++layout) {
            const DesignedLayout& designed = sets[set][layout];
            quilmar::LayoutState state;
            state.LayoutSet = static_cast<std::int16_t>(set);
            state.LayoutNumber = layout;
            state.LayoutOrigin[quilmar::AbsoluteLayoutNumber(set, layout)] = designed.origin;
            const auto faults = quilmar::CheckLayout(designed.places, quilmar::LayoutBoardOrigin(state),
                                                     quilmar::LayoutTileCount(set, layout));
            if (!faults.clean()) {
                std::fprintf(stderr, "layout %d of set %d (%s): %s\n", layout, set, designed.name.c_str(),
                             faults.describe().c_str());
                clean = false;
            }
        }
    return clean;
}

} // namespace

DATAGEN_STEP("layouts-0-check", checkLayouts);
DATAGEN_STEP("layouts-list", writeLayoutList);
DATAGEN_STEP("layouts-tables", writeLayoutTables);
DATAGEN_STEP("layouts-thumbnails", writeThumbnailSheets);
DATAGEN_STEP("layouts-test-pack", writeTestPack);

} // namespace datagen
