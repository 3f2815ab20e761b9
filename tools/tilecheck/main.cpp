// Contact sheets of the tile sheets a build wrote, as a player sees them: each
// set's 36 faces at play size in colour and below them in grey, one picture a
// set, and each set's closest faces and failures of the face check printed.
// Usage: quilmar-tile-contact GAME_DIR CLIENT_DIR OUT_DIR [--zoom N] [WORD...]
// WORDs pick the sets whose name or file name holds one of them ("Bugs",
// "room-12"); without them every set is written.

#include "face_check.h"
#include "sheet_measures.h"
#include "tile_themes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace
{

using namespace datagen::art;

constexpr int Cell = 60;
constexpr int ShownTile = 36; // a tile at play size
constexpr int Caption = 16;

QImage readSheet(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

QRgb grey(QRgb p)
{
    const int v = int(std::lround(0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p)));
    return qRgb(v, v, v);
}

// The 36 faces over a mid grey board at play size, in colour and in grey.
QImage contactSheet(const QImage& sheet, const QString& title, int zoom)
{
    const int width = 12 * ShownTile, half = 3 * ShownTile;
    QImage out(width, Caption + 2 * half + 4, QImage::Format_RGB32);
    out.fill(QColor(90, 90, 90));
    QPainter p(&out);
    p.setPen(Qt::white);
    p.drawText(QRect(4, 0, width - 8, Caption), Qt::AlignVCenter | Qt::AlignLeft, title);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int face = 0; face < 36; ++face) {
        const QImage tile = sheet.copy((face % 12) * Cell, (face / 12) * Cell, Cell, Cell)
                                .scaled(ShownTile, ShownTile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage((face % 12) * ShownTile, Caption + (face / 12) * ShownTile, tile);
    }
    p.end();
    for (int y = 0; y < half; ++y)
        for (int x = 0; x < width; ++x)
            out.setPixel(x, Caption + half + 4 + y, grey(out.pixel(x, Caption + y)));
    return zoom > 1 ? out.scaled(out.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation) : out;
}

QString pairs(const std::vector<FacePair>& list)
{
    QStringList parts;
    for (const FacePair& pair : list)
        parts << QStringLiteral("%1/%2 %3").arg(pair.a).arg(pair.b).arg(pair.tone, 0, 'f', 2);
    return parts.join(QStringLiteral(", "));
}

struct Set {
    QString file;  // "game-13", "room-12"
    QString title; // "game 13 Bugs"
    SheetFaces faces;
    IndexMarks marks;
};

} // namespace

int main(int argc, char* argv[])
{
    // Pictures only: no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: quilmar-tile-contact GAME_DIR CLIENT_DIR OUT_DIR [--zoom N] [WORD...]\n");
        return 2;
    }
    const QDir game(QString::fromLocal8Bit(argv[1])), client(QString::fromLocal8Bit(argv[2]));
    const QDir out(QString::fromLocal8Bit(argv[3]));
    QDir().mkpath(out.path());
    int zoom = 1;
    QStringList words;
    for (int i = 4; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--zoom" && i + 1 < argc)
            zoom = std::max(1, std::atoi(argv[++i]));
        else
            words << QString::fromLocal8Bit(argv[i]);
    }

    std::vector<Set> sets;
    const QStringList& gameNames = builtInTileSetNames();
    for (int set = 1; set <= gameNames.size(); ++set)
        sets.push_back(
            {QStringLiteral("game-%1").arg(set, 2, 10, QLatin1Char('0')),
             QStringLiteral("game %1 %2").arg(set).arg(gameNames[set - 1]),
             {readSheet(game.filePath(QStringLiteral("DATA/TS%1").arg(set, 4, 10, QLatin1Char('0')))), gameSheetFace()},
             indexMarksOf(gameNames[set - 1])});
    const QStringList& roomNames = roomTileSetNames();
    for (int room = 1; room <= roomNames.size(); ++room)
        sets.push_back({QStringLiteral("room-%1").arg(room, 2, 10, QLatin1Char('0')),
                        QStringLiteral("room %1 %2").arg(room).arg(roomNames[room - 1]),
                        {readSheet(client.filePath(QStringLiteral("DATA/001/TS%1").arg(room, 4, 10, QLatin1Char('0')))),
                         roomSheetFace()},
                        indexMarksOf(roomNames[room - 1])});

    int failing = 0;
    for (const Set& set : sets) {
        const bool wanted = words.isEmpty() || std::any_of(words.begin(), words.end(), [&](const QString& w) {
                                return set.title.contains(w, Qt::CaseInsensitive) || set.file == w;
                            });
        if (!wanted)
            continue;
        if (set.faces.sheet.isNull()) {
            std::fprintf(stderr, "%s: no sheet\n", qPrintable(set.title));
            failing++;
            continue;
        }
        const SetCheck check = checkNamedSet(set.marks.faces.empty() ? set.title.section(QLatin1Char(' '), 2, -1)
                                                                     : QStringLiteral("Classic"),
                                             set.faces, 5);
        contactSheet(set.faces.sheet, set.title, zoom).save(out.filePath(set.file + QStringLiteral(".png")));
        std::printf("%s%s: closest %s\n", check.passes() ? "" : "FAILS ", qPrintable(set.title),
                    qPrintable(pairs(check.closest)));
        for (const QString& line : check.failures())
            std::printf("    %s\n", qPrintable(line));
        failing += !check.passes();
    }

    // Copies across the game's sets, recoloured or not.
    std::vector<std::vector<PlayFace>> gameFaces;
    for (int set = 0; set < int(gameNames.size()); ++set)
        gameFaces.push_back(playFaces(sets[std::size_t(set)].faces));
    for (const SharedSets& shared : overSharedSets(gameFaces)) {
        std::printf("FAILS %s and %s share %d faces\n", qPrintable(sets[std::size_t(shared.a)].title),
                    qPrintable(sets[std::size_t(shared.b)].title), shared.faces);
        ++failing;
    }
    std::printf("%d failing\n", failing);
    return 0;
}
