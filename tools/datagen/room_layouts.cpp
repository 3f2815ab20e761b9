/*
 * Runs the room level designer, then packs every level's encoded tiles into one layout buffer and
 * its name into a names buffer of fixed-length records. It gathers statistics along the way and
 * prints them to standard output before writing the two client files. A design failure is reported
 * and ends the step with false, and nothing is written.
 */
#include "room_level_designs.h"
#include "step.h"

#include "client/rooms/room_layouts.h"
#include "client/rooms/room_level_twins.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <string>

namespace datagen
{

// "\DATA\001\LYD" and "\DATA\001\LYN" of the client: the 3000 room levels
// and their names, each name padded with spaces to its 12 bytes.
bool writeRoomLayouts(const Target& target)
{
    QElapsedTimer clock;
    clock.start();
    rooms::RoomLevelSet designed;
    try {
        // The designer throws when a level cannot be made; catching it lets the step report false
        // instead of ending the run.
        designed = rooms::DesignRoomLevels();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "room layouts: %s\n", error.what());
        return false;
    }
    const std::vector<rooms::DesignedLevel>& levels = designed.levels;
    QByteArray layout, names;
    // Reserved to the size of the finished files.
    layout.reserve(quilmar::RoomLayoutBytes);
    names.reserve(quilmar::LevelNameFileBytes);
    std::vector<int> counts, shuffles;
    std::vector<double> clearance;
    double inView = 0;
    int redesigns = 0;
    std::map<int, int> byLayers;
    quilmar::FloorOutlineTally floors;
    int outlineNamed = 0;
    for (const rooms::DesignedLevel& level : levels) {
        const auto bytes = quilmar::EncodeLevel(level.tiles);
        layout.append(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
        // Pads with spaces to LevelNameBytes and truncates a longer name, so each record keeps the
        // same length and record n of the names matches level n of the layout.
        names.append(QByteArray::fromStdString(level.name).leftJustified(quilmar::LevelNameBytes, ' ', true));
        counts.push_back(static_cast<int>(level.tiles.size()));
        shuffles.push_back(level.checkShuffles);
        // The share of careful deals cleared, from 0 to 1.
        clearance.push_back(static_cast<double>(level.carefulDealsCleared) / level.carefulDeals);
        inView += level.facesInView;
        redesigns += level.redesigns;
        int top = 0;
        for (const quilmar::RoomTile& t : level.tiles)
            top = std::max(top, t.z);
        // The highest z plus one is the number of layers; the map keeps the later printout in
        // ascending order of layers.
        ++byLayers[top + 1];
        floors.add(level.tiles);
        const auto nouns = quilmar::LevelOutlineNouns(quilmar::DescribeFloor(level.tiles));
        // Counts a level whose name ends with a space and one of its own floor's outline nouns.
        outlineNamed += std::any_of(nouns.begin(), nouns.end(),
                                    [&level](const std::string& noun) { return level.name.ends_with(" " + noun); });
    }
    // After sorting, front and back are the least and most, and the middle index gives the median.
    std::sort(counts.begin(), counts.end());
    std::sort(shuffles.begin(), shuffles.end());
    std::printf("room layouts: %zu levels of %d to %d tiles, check deals cleared with %d to %d Shuffles (median %d), "
                "in %lld ms\n",
                levels.size(), counts.front(), counts.back(), shuffles.front(), shuffles.back(),
                shuffles[shuffles.size() / 2], static_cast<long long>(clock.elapsed()));
    for (const auto& [layers, n] : byLayers)
        std::printf("room layouts: %d levels of %d layers\n", n, layers);
    std::printf("room layouts: no two levels share more than %d of their tiles, lined up by their outlines and moved "
                "by up to %d half-tiles, mirrored or turned; at most %d levels on one floor outline (floors apart in "
                "%d places or fewer counted as one); %d designs refused as repeats, near twins or on a floor used up; "
                "%.2f s comparing levels\n",
                quilmar::MostSharedTiles, quilmar::TwinShift, floors.largestFamily(), quilmar::FloorSlack, redesigns,
                designed.twinCheckSeconds);
    std::printf("room layouts: no two levels read as one design (views apart by %d or more, %d on one floor outline); "
                "no shape drawn for more than %d levels\n",
                quilmar::LeastViewDifference, quilmar::LeastDifferenceOnOneFloor, rooms::MostLevelsOfOneShape);
    std::printf("room layouts: %d names say what the floor shows, %d are letters\n", outlineNamed,
                static_cast<int>(std::count_if(levels.begin(), levels.end(), [](const rooms::DesignedLevel& level) {
                    return level.design.starts_with("stencilled");
                })));
    std::sort(clearance.begin(), clearance.end());
    double mean = 0;
    for (const double share : clearance)
        mean += share;
    mean /= static_cast<double>(clearance.size());
    // After sorting, index size / 10 is the 10th percentile: with 3000 levels, the value at index
    // 300. Faces in view are taken as a share of all slots of all levels.
    std::printf("room layouts: the careful player cleared %.1f %% of its deals without a Shuffle (10th percentile of "
                "the levels %.0f %%, lowest %.0f %%); %.1f %% of the faces in view at the deal\n",
                100 * mean, 100 * clearance[clearance.size() / 10], 100 * clearance.front(),
                100 * inView / (static_cast<double>(levels.size()) * quilmar::RoomLevelSlots));
    const QString folder = target.client.filePath(QStringLiteral("DATA/001/"));
    // The && skips writing LYN when LYD fails.
    return writeDataFile(folder + QStringLiteral("LYD"), layout) &&
           writeDataFile(folder + QStringLiteral("LYN"), names);
}

DATAGEN_STEP("room layouts", writeRoomLayouts);

} // namespace datagen
