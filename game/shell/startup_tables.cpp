/*
 * Builds the constant tables the start-up fills once: the 72 built-in tile set and background
 * names, the month abbreviations, the graph colours and the rank points of high-score places. Only
 * the name tables are written into storage passed in, the shell's name arrays; the other builders
 * return their table by value. The rank table is computed rather than listed: layoutClass maps
 * each layout number to a class, and RankPointBase turns that class's multiplier and the place
 * into points, so changing a class boundary or a multiplier changes every row that depends on it.
 */
#include "startup_tables.h"

namespace quilmar
{

namespace
{

// Entry i is the name of built-in tile set i; InitNameTables copies it unchanged into
// TileSetName[i].
constexpr std::array<const char*, 72> BuiltInTileSetNames = {"Classic",
                                                             "Marine Life",
                                                             "Nature",
                                                             "World Flags",
                                                             "Astrology",
                                                             "Space",
                                                             "Egyptian",
                                                             "MediEval Fantasy",
                                                             "Meso Deco",
                                                             "Asia",
                                                             "Communication",
                                                             "Traffic Signs",
                                                             "Buildings",
                                                             "Bugs",
                                                             "Music",
                                                             "Alchemy",
                                                             "Chinese Zodiac",
                                                             "Africa",
                                                             "Colors",
                                                             "Food",
                                                             "Alphanumeric",
                                                             "Tools",
                                                             "Crests",
                                                             "Warning Signs",
                                                             "Dogs",
                                                             "Fashion",
                                                             "School",
                                                             "Sports",
                                                             "Fish",
                                                             "Home",
                                                             "Japan",
                                                             "Dinosaur",
                                                             "Birds",
                                                             "Circus",
                                                             "Wild Animals",
                                                             "Christmas",
                                                             "Military Crests 1",
                                                             "Military Crests 2",
                                                             "Military Crests 3",
                                                             "Military Crests 4",
                                                             "Military Crests 5",
                                                             "Country Flags (A-C)",
                                                             "Country Flags (C-G)",
                                                             "Country Flags (G-L)",
                                                             "Country Flags (L-N)",
                                                             "Country Flags (N-S)",
                                                             "Country Flags (S-Z)",
                                                             "Computers",
                                                             "Butterflies",
                                                             "Weather",
                                                             "African Art",
                                                             "Science",
                                                             "Flowers",
                                                             "China",
                                                             "Aircraft",
                                                             "Shields",
                                                             "Portraits",
                                                             "Buildings Historical",
                                                             "Country",
                                                             "Fire and Police",
                                                             "Cartoon Stamps",
                                                             "Faith",
                                                             "Easter Eggs",
                                                             "Footwear",
                                                             "Business Equipment",
                                                             "Leisure Games",
                                                             "Masks",
                                                             "Scenery",
                                                             "Sign Language",
                                                             "Sunsets",
                                                             "Trees",
                                                             "Vehicles"};

// Background names without their number; the number in parentheses is added.
constexpr std::array<const char*, 72> BuiltInBackgroundNames = {
    "Brown Granite",  "Sand",          "Earth",          "Sky",           "Floor",         "Stars",
    "Rusty",          "Floral Purple", "Blue Ice",       "Floral Dark",   "Blue Echo",     "Cars",
    "Leather",        "Ash",           "Orange Granite", "Orange Marble", "Floral Large",  "Clay",
    "Kaleidoscope",   "Jelly Beans",   "Yellow Stone",   "Gray Planks",   "Black Granite", "Ruby Stone",
    "Floral Textile", "Violet Marble", "Floral Small",   "Blue Marble",   "Straw",         "Black",
    "Floral Brown",   "Weave",         "Gray Marble",    "Pressboard",    "Blue Crystal",  "Orange Stone",
    "Rock Leather",   "Micro Pink",    "Alien",          "Rose Silk",     "Dust Rock",     "Brown Fabric",
    "Blue Velvet",    "Black Slate",   "Purple Carved",  "Blue Gas",      "Star Candy",    "Murky Glass",
    "Melted Forest",  "Rock Clouds",   "Dream Threads",  "Forest Flats",  "Orange Power",  "Purple Streaks",
    "Frozen Blue",    "Dry Stick",     "Dark Pebble",    "Marine Skin",   "Old Clay",      "Soft Rock",
    "Scratched Rock", "Moon Rock",     "Ancient Silk",   "Rock Emboss",   "Moldy Wall",    "Hot Flower",
    "Dry Flower",     "Red Roses",     "Forever Forest", "Chocolate Bed", "Neon Grass",    "Warm Wall"};

// Indexed by class 1 to 4; entry 0 is never read, since RankPointBase returns 0 for class 0 before
// indexing.
constexpr std::array<int, 5> ClassMultiplier = {0, 3, 5, 7, 9};

// The class of a layout by its group of tile counts: 72, 144, 216, 288 tiles.
int layoutClass(int layout)
{
    // The bounds are the last layout of each class: layout 12 is class 1, 50 is class 2, 100 is
    // class 3 and any layout past 108 is class 4. A number of 0 or below also gives class 1,
    // though makeRankPoints passes only 1 to 120.
    if (layout <= 12)
        return 1;
    if (layout <= 72)
        return 2;
    if (layout <= 108)
        return 3;
    return 4;
}

} // namespace

void InitNameTables(std::span<std::string, ShellState::TileSetNameCount> TileSetName,
                    std::span<std::string, ShellState::BackgroundNameCount> BackgroundName)
{
    // Only entries 0 to 71 are written, whatever the spans' counts; entries past them keep what
    // they already hold.
    for (int i = 0; i < 72; ++i) {
        // Each name is copied into a std::string, so the span holds no pointer into the table.
        TileSetName[i] = BuiltInTileSetNames[i];
        // A background name gets its 1-based number: index 1, "Sand", becomes "Sand (2)".
        BackgroundName[i] = std::string(BuiltInBackgroundNames[i]) + " (" + std::to_string(i + 1) + ")";
    }
}

MonthNameTable makeMonthNames()
{
    // Entry 0 is empty so a month number from 1 to 12 indexes its name directly.
    return {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}

GraphColorTable makeGraphColors()
{
    return {0x4d4d4d, 0xf00000, 0x00f000, 0xf000f0, 0xf0f000, 0x00f0f0,
            0xff7300, 0x4272eb, 0xa96956, 0xffffff, 0xa0a0a0};
}

std::int16_t RankPointBase(int cls, int place)
{
    // A class or place out of range gives 0 points rather than reading past ClassMultiplier.
    if (cls < 1 || cls > 4 || place < 1 || place > 10)
        return 0;
    const int m = ClassMultiplier[cls];
    // Example, class 2 (m = 5): place 1 is 15 * 5 = 75, place 2 is 5 * 9 = 45, place 10 is 5 * 1 =
    // 5. First place jumps well above second: class 4 gives 135 against 81.
    return static_cast<std::int16_t>(place == 1 ? 15 * m : m * (11 - place));
}

RankPointTable makeRankPoints()
{
    // Value-initialised, so row 0 and column 0, which the loops skip, stay 0.
    RankPointTable table{};
    // The 121 rows let layout numbers 1 to 120 index directly. Example: layout 100 is class 3 (m =
    // 7), so its place 3 holds 7 * 8 = 56.
    for (int layout = 1; layout <= 120; ++layout)
        for (int place = 1; place <= 10; ++place)
            table[layout][place] = RankPointBase(layoutClass(layout), place);
    return table;
}

} // namespace quilmar
