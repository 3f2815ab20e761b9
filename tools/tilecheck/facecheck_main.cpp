// The face check's verdict on tile sheet files, as the generator gives it:
// every failing pair and each sheet's closest pairs, and on request the
// sheets' faces at play size in colour, grey and two colour-blind views.
// Usage: quilmar-facecheck [--set NAME] [--views OUT_PREFIX] [--size N] [--pairs] SHEET...
// --pairs adds every pair of faces with its measures (tone, outline, glance,
// and for flags layout and lightness), for calibrating the check.
// A sheet's set is taken from its path (".../DATA/TS0013" the game's set 13,
// ".../DATA/001/TS0012" room 12's) unless --set names it. Exit status 1 when
// a sheet fails, 2 on bad arguments.

#include "face_check.h"
#include "face_views.h"
#include "sheet_measures.h"
#include "tile_themes.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>

#include <cstdio>

namespace
{

using namespace datagen::art;

// A sheet's tile-set name and whether it is a room sheet, which chooses the room or the game face
// measures.
struct Named {
    QString set;
    bool room = false;
};

// The file name must be exactly "TS" and four digits, with no extension; any other name yields an
// empty set name and a game sheet.
Named setOfPath(const QString& path)
{
    const QFileInfo info(path);
    static const QRegularExpression sheet(QStringLiteral("^TS(\\d{4})$"));
    const auto match = sheet.match(info.fileName());
    if (!match.hasMatch())
        return {};
    const int number = match.captured(1).toInt();
    if (info.dir().dirName() == QLatin1String("001"))
        return {roomTileSetNames().value(number - 1), true};
    return {builtInTileSetNames().value(number - 1), false};
}

QString cellOf(int face)
{
    // Faces are 1-based, cells are (row,column) from 0: face 13 is "(1,0)".
    return QStringLiteral("(%1,%2)").arg((face - 1) / 12).arg((face - 1) % 12);
}

// The cells and tokens of the failing pairs, for the people drawing them.
void printFailingFaces(const SetCheck& check, const QString& setName)
{
    // With no theme for the name the tokens print empty and only the cells show.
    const TileTheme* theme = findTileTheme(setName);
    for (const std::vector<FacePair>* list :
         {&check.alike, &check.oneDrawing, &check.sameAtAGlance, &check.oneLayout, &check.oneFlagAtAGlance})
        for (const FacePair& pair : *list)
            std::printf("      %s %s / %s %s\n", qPrintable(cellOf(pair.a)),
                        theme ? qPrintable(theme->faces.value(pair.a - 1)) : "", qPrintable(cellOf(pair.b)),
                        theme ? qPrintable(theme->faces.value(pair.b - 1)) : "");
}

void printPairs(const SheetFaces& s, bool flags)
{
    // Flag layouts are measured only when the set holds flags, one per cell, indexed like faces.
    const std::vector<PlayFace> faces = playFaces(s);
    std::vector<FlagLayout> layouts;
    std::vector<PlayFlag> played;
    if (flags)
        for (int cell = 0; cell < int(faces.size()); ++cell) {
            layouts.push_back(flagLayout(s, cell));
            played.push_back(playFlag(s, cell));
        }
    for (std::size_t a = 0; a < faces.size(); ++a)
        for (std::size_t b = a + 1; b < faces.size(); ++b) {
            std::printf("    pair %s %s tone %.3f outline %.3f glance %.3f", qPrintable(cellOf(int(a) + 1)),
                        qPrintable(cellOf(int(b) + 1)), toneDistance(faces[a], faces[b]),
                        outlineOverlap(faces[a], faces[b]), glanceDistance(faces[a], faces[b]));
            if (flags)
                std::printf(" layout %.3f lightness %.1f%s at a glance layout %.3f lightness %.1f",
                            flagLayoutDistance(layouts[a], layouts[b]), flagLightnessDistance(layouts[a], layouts[b]),
                            flagHasCross(layouts[a]) || flagHasCross(layouts[b]) ? " cross" : "",
                            flagGlanceLayoutDistance(played[a], played[b]),
                            flagGlanceLightnessDistance(played[a], played[b]));
            std::printf("\n");
        }
}

} // namespace

int main(int argc, char* argv[])
{
    // The platform is chosen when QGuiApplication is built, so the offscreen default must be set
    // before it; a platform the caller set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString setName, views;
    int size = 40;
    bool pairs = false;
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // An option missing its value falls through to the last branch and is taken as a sheet
        // path.
        if (arg == "--set" && i + 1 < argc)
            setName = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--views" && i + 1 < argc)
            views = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--pairs")
            pairs = true;
        else if (arg == "--size" && i + 1 < argc)
            size = std::max(8, std::atoi(argv[++i]));
        else
            paths << QString::fromLocal8Bit(argv[i]);
    }
    if (paths.isEmpty()) {
        std::fprintf(stderr,
                     "usage: quilmar-facecheck [--set NAME] [--views OUT_PREFIX] [--size N] [--pairs] SHEET...\n");
        return 2;
    }
    int failing = 0;
    for (int k = 0; k < paths.size(); ++k) {
        const QString& path = paths[k];
        Named named = setOfPath(path);
        if (!setName.isEmpty())
            named.set = setName;
        QImageReader reader(path);
        // Sheet files carry no extension, so the format is judged from their bytes.
        reader.setDecideFormatFromContent(true);
        const QImage sheet = reader.read().convertToFormat(QImage::Format_ARGB32);
        // An unreadable file stays null after conversion; it counts as failing and the rest are
        // still checked.
        if (sheet.isNull()) {
            std::printf("%s: cannot read\n", qPrintable(path));
            ++failing;
            continue;
        }
        const SheetFaces faces{sheet, named.room ? roomSheetFace() : gameSheetFace()};
        const SetCheck check = checkNamedSet(named.set, faces, 5);
        QStringList closest;
        for (const FacePair& pair : check.closest)
            closest << QStringLiteral("%1/%2 tone %3 outline %4")
                           .arg(pair.a)
                           .arg(pair.b)
                           .arg(pair.tone, 0, 'f', 2)
                           .arg(pair.outline, 0, 'f', 2);
        const char* verdict = check.passes() ? "passes" : "FAILS";
        std::printf("%s (%s): %s; closest %s\n", qPrintable(path),
                    qPrintable(named.set.isEmpty() ? QStringLiteral("?") : named.set), verdict,
                    qPrintable(closest.join(QStringLiteral(", "))));
        for (const QString& line : check.failures())
            std::printf("    %s\n", qPrintable(line));
        printFailingFaces(check, named.set);
        // Every failing sheet adds one, so the exit status is 1 if any sheet failed.
        failing += !check.passes();
        if (pairs)
            printPairs(faces, sharedDrawingsOf(named.set).flags);
        if (!views.isEmpty())
            tilecheck::viewPanel(sheet, QStringLiteral("%1 %2").arg(path, named.set), size)
                .save(QStringLiteral("%1_%2.png").arg(views).arg(k, 2, 10, QLatin1Char('0')));
    }
    return failing > 0 ? 1 : 0;
}
