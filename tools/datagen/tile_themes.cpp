#include "tile_themes.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>

namespace datagen::art
{

namespace
{

// Block materials.
const TileBody Ivory{{250, 244, 225}, {232, 220, 192}, {40, 120, 90}};     // ivory on jade
const TileBody Porcelain{{253, 253, 251}, {226, 230, 236}, {60, 90, 150}}; // white on blue
const TileBody Sky{{232, 242, 252}, {196, 216, 238}, {40, 80, 140}};
const TileBody Sand{{246, 232, 196}, {224, 200, 152}, {150, 100, 50}};
const TileBody Stone{{236, 236, 232}, {204, 204, 200}, {90, 90, 96}};
const TileBody Night{{46, 58, 104}, {26, 34, 70}, {12, 16, 38}, true};
// Black lacquer on a red ground: the red of lanterns, envelopes and
// firecrackers shows on it, as it would not on red.
const TileBody Lacquer{{46, 38, 40}, {26, 20, 22}, {140, 28, 28}, true};
const TileBody Wood{{236, 206, 160}, {210, 172, 118}, {110, 70, 36}};
const TileBody Mint{{222, 244, 238}, {184, 226, 216}, {30, 110, 110}};
const TileBody Lavender{{240, 232, 252}, {214, 200, 240}, {100, 70, 150}};
const TileBody Parchment{{246, 234, 204}, {224, 204, 162}, {130, 90, 50}};
const TileBody Olive{{222, 226, 196}, {196, 202, 162}, {70, 82, 40}};
const TileBody Chalk{{48, 92, 70}, {30, 66, 50}, {14, 34, 24}, true};
const TileBody Butter{{253, 248, 214}, {242, 230, 170}, {180, 140, 30}};
const TileBody Peach{{255, 236, 214}, {246, 200, 178}, {160, 80, 66}};
const TileBody Rose{{252, 236, 238}, {236, 206, 214}, {160, 70, 100}};
const TileBody Snow{{252, 252, 252}, {226, 232, 236}, {170, 30, 40}};

struct Entry {
    const char* name;
    const TileBody* body;
    const char* faces; // 36 tokens separated by spaces
};

// The traditional set, drawn by us.
const char* const MahjongFaces = "#mj:1 #mj:2 #mj:3 #mj:4 #mj:5 #mj:6 #mj:7 #mj:8 #mj:9 #mj:10 #mj:11 #mj:12 #mj:13 "
                                 "#mj:14 #mj:15 #mj:16 #mj:17 #mj:18 #mj:19 #mj:20 #mj:21 #mj:22 #mj:23 #mj:24 #mj:25 "
                                 "#mj:26 #mj:27 #mj:28 #mj:29 #mj:30 #mj:31 #mj:32 #mj:33 #mj:34 #mj:35 #mj:36";

// The countries and territories whose flags the six country-flag sets show,
// 36 for each set, in alphabetical order of the names shown and from the
// letters the set's name gives (neighbouring sets share their boundary
// letter; a commonly used form of a name, such as "Korea, North" or "Holy
// See", brings a flag into the run that needs it). No two flags of a set are
// copies in grey, and a set shows at most six faces of World Flags or of
// another set, recoloured ones included. Flags of one layout in other
// colours (Ireland's and Italy's) read as one flag to a player who tells
// them apart by hue alone, so a set holds flags of unlike layouts first,
// and two of one layout only where their fields differ in lightness at a
// glance (Germany's and Hungary's; face_check.h: oneFlagLayout), and no two
// that are one flag at play size (oneFlagAtAGlance). The letters G to L and
// L to N do not hold 36 flags that way (at most 33 each by the first rule,
// every flag of their letters tried, and fewer by the second), so G-L shows
// eight pairs the check refuses and L-N eight. Nor does a set hold two
// striped flags with a canton (the United States', Liberia's, Malaysia's):
// at 40 px their stripes merge and the canton is all that shows, on both;
// nor two of one diagonal band rising to the fly (Namibia's and the
// Marshall Islands', the Congo's and DR Congo's: one flag in grey).
// Left out: flags that are another's (Bouvet Island's is Norway's, Saint
// Martin's France's), and the European Union's and the United Nations'.
const std::array<const char*, 6> CountryRuns = {
    // A-C
    "AF Afghanistan|AX Aland Islands|AL Albania|AS American Samoa|AO Angola|AI Anguilla|AG Antigua and Barbuda|"
    "AR Argentina|AM Armenia|AU Australia|AT Austria|BS Bahamas|BH Bahrain|BD Bangladesh|BB Barbados|BY Belarus|"
    "BZ Belize|BJ Benin|BM Bermuda|BT Bhutan|BA Bosnia and Herzegovina|BW Botswana|BR Brazil|"
    "IO British Indian Ocean Territory|BN Brunei|BG Bulgaria|BI Burundi|CM Cameroon|CA Canada|"
    "BQ Caribbean Netherlands|CL Chile|CX Christmas Island|KM Comoros|CR Costa Rica|CW Curacao|CZ Czechia",
    // C-G
    "KH Cambodia|IC Canary Islands|BQ Caribbean Netherlands|CF Central African Republic|CL Chile|CN China|"
    "CX Christmas Island|KM Comoros|CD Congo DR|CR Costa Rica|CU Cuba|CY Cyprus|DJ Djibouti|DM Dominica|"
    "DO Dominican Republic|TL East Timor|EG Egypt|GBENG England|GQ Equatorial Guinea|ER Eritrea|EE Estonia|"
    "SZ Eswatini|ET Ethiopia|FK Falkland Islands|FO Faroe Islands|FJ Fiji|FR France|GF French Guiana|"
    "TF French Southern Territories|DE Germany|GI Gibraltar|GR Greece|GL Greenland|GD Grenada|GP Guadeloupe|"
    "GT Guatemala",
    // G-L
    "GE Georgia|DE Germany|GH Ghana|GI Gibraltar|GB Great Britain|GR Greece|GL Greenland|GD Grenada|GP Guadeloupe|GU "
    "Guam|"
    "GG Guernsey|GN Guinea|GW Guinea-Bissau|GY Guyana|HT Haiti|VA Holy See|HK Hong Kong|IS Iceland|IN India|"
    "ID Indonesia|IE Ireland|JM Jamaica|JP Japan|JE Jersey|JO Jordan|KZ Kazakhstan|KE Kenya|KI Kiribati|"
    "KP Korea, North|KR Korea, South|XK Kosovo|KW Kuwait|LB Lebanon|LS Lesotho|LY Libya|LT Lithuania",
    // L-N
    "LA Laos|LB Lebanon|LS Lesotho|LY Libya|LI Liechtenstein|LT Lithuania|LU Luxembourg|MO Macao|MG Madagascar|"
    "MW Malawi|MY Malaysia|MV Maldives|ML Mali|MT Malta|MQ Martinique|MU Mauritius|YT Mayotte|FM Micronesia|"
    "MD Moldova|MC Monaco|MN Mongolia|ME Montenegro|MS Montserrat|MZ Mozambique|MM Myanmar|NA Namibia|NR Nauru|"
    "NP Nepal|NC New Caledonia|NI Nicaragua|NE Niger|NG Nigeria|NU Niue|MK North Macedonia|"
    "MP Northern Mariana Islands|NO Norway",
    // N-S
    "NP Nepal|NZ New Zealand|NE Niger|NU Niue|NF Norfolk Island|KP North Korea|MP Northern Mariana Islands|"
    "OM Oman|PW Palau|PS Palestine|PA Panama|PG Papua New Guinea|PY Paraguay|PH Philippines|PL Poland|PT Portugal|"
    "PR Puerto Rico|QA Qatar|RE Reunion|RO Romania|BL Saint Barthelemy|KN Saint Kitts and Nevis|"
    "LC Saint Lucia|WS Samoa|ST Sao Tome and Principe|GBSCT Scotland|SK Slovakia|SB Solomon Islands|"
    "SO Somalia|ZA South Africa|KR South Korea|SS South Sudan|LK Sri Lanka|SR Suriname|SE Sweden|CH Switzerland",
    // S-Z
    "LC Saint Lucia|PM Saint Pierre and Miquelon|VC Saint Vincent|SM San Marino|RS Serbia|SC Seychelles|"
    "SB Solomon Islands|KR South Korea|SS South Sudan|ES Spain|LK Sri Lanka|SD Sudan|SE Sweden|TW Taiwan|"
    "TJ Tajikistan|TZ Tanzania|TH Thailand|TG Togo|TK Tokelau|TO Tonga|TT Trinidad and Tobago|"
    "TA Tristan da Cunha|TR Turkey|TM Turkmenistan|TV Tuvalu|UG Uganda|GB United Kingdom|US United States|"
    "VI US Virgin Islands|VU Vanuatu|VA Vatican City|VE Venezuela|GBWLS Wales|WF Wallis and Futuna|ZM "
    "Zambia|ZW Zimbabwe",
};

// A flag emoji: the two regional indicator letters of the country code.
QString flagOf(const QString& code)
{
    if (code.size() > 2) { // a part of a country: a black flag with the region's tag letters
        char32_t sequence[8] = {0x1F3F4};
        int length = 1;
        for (QChar c : code)
            sequence[length++] = 0xE0000 + char32_t(c.toLower().toLatin1());
        sequence[length++] = 0xE007F;
        return QString::fromUcs4(sequence, length);
    }
    QString flag;
    for (QChar c : code) {
        const char32_t indicator = 0x1F1E6 + char32_t(c.toLatin1() - 'A');
        flag += QString::fromUcs4(&indicator, 1);
    }
    return flag;
}

// Run `run` (0-5) of the country-flag sets: "CODE Name" entries.
QStringList countryRun(int run)
{
    return QString::fromLatin1(CountryRuns[std::size_t(run)]).split(QLatin1Char('|'));
}

// Run `run` (0-5) as flag tokens.
QString countryFlags(int run)
{
    QStringList flags;
    for (const QString& entry : countryRun(run))
        flags << flagOf(entry.section(QLatin1Char(' '), 0, 0));
    return flags.join(QLatin1Char(' '));
}

// Flag tokens of country codes separated by spaces.
QString flagTokens(const char* codes)
{
    QStringList flags;
    for (const QString& code : QString::fromLatin1(codes).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        flags << flagOf(code);
    return flags.join(QLatin1Char(' '));
}

// Faces of our own whose kind takes a number: "#kind:1" to "#kind:count".
QString numbered(const char* kind, int first, int count)
{
    QStringList tokens;
    for (int n = first; n < first + count; ++n)
        tokens << QStringLiteral("#%1:%2").arg(QLatin1String(kind)).arg(n);
    return tokens.join(QLatin1Char(' '));
}

QStringList words(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A person or a hand in one of the five skin tones, the modifier after the
// first character (a sequence's variation selector gives way to it).
QString toned(const QString& emoji, int tone)
{
    QList<uint> points = emoji.toUcs4();
    points.removeAll(0xFE0F);
    if (points.isEmpty())
        return emoji;
    points.insert(1, 0x1F3FB + uint(tone % 5));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
}

// Silhouettes carved in plaques of twelve outlines, one each, in light
// stones with dark carving ("STONE:INK" pairs taken in turn).
QString carved(const QStringList& contents, const QStringList& stones)
{
    QStringList tokens;
    for (int k = 0; k < contents.size(); ++k)
        tokens << QStringLiteral("#carved:%1:%2:%3").arg(k % 12).arg(stones[k % stones.size()], contents[k]);
    return tokens.join(QLatin1Char(' '));
}

// Hands in turn in the five skin tones, each on the block alone, so the
// hand's own shape is what tells it apart.
QString inTones(const char* emoji)
{
    QStringList tokens;
    const QStringList items = words(emoji);
    for (int k = 0; k < items.size(); ++k)
        tokens << toned(items[k], k * 3);
    return tokens.join(QLatin1Char(' '));
}

// Sitters in picture frames of 36 cuts, each cut once, so no two portraits
// share a frame; on grounds of twelve colours, in turn in the five skin
// tones.
QString inFrames(const char* emoji)
{
    static const QStringList grounds = words("2a9d8f 6a4c93 e9c46a 1d70b8 b5179e 8ab17d e76f51 277da1 f4a261 "
                                             "5e548e 43aa8b d62828");
    QStringList tokens;
    const QStringList items = words(emoji);
    for (int k = 0; k < items.size(); ++k)
        tokens
            << QStringLiteral("#framed:%1:%2:%3").arg(k).arg(grounds[(k * 5) % grounds.size()], toned(items[k], k * 3));
    return tokens.join(QLatin1Char(' '));
}

// The face lists are long lines of emoji whose width clang-format measures differently on each
// pass, so the table keeps the layout it is written in.
// clang-format off
std::vector<TileTheme> buildThemes()
{
    std::vector<TileTheme> themes;
    auto add = [&](const char* name, const TileBody& body, const QString& faces) {
        themes.push_back({QString::fromUtf8(name), body, faces.split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    };
    auto addEmoji = [&](const char* name, const TileBody& body, const char* faces) { add(name, body, QString::fromUtf8(faces)); };


    add("Classic", Ivory, QString::fromLatin1(MahjongFaces));
    add("Marine Life", Sky,
        QString::fromUtf8("🐙 🦑 🦀 🦞 🦐 🐠 🐟 🐡 🦈 🐬 🐳 #nature:nautilus 🦭 🐢 🪼 🐚 🦪 🪸 🦦 🐧 🐊 #nature:kelp "
                          "#nature:narwhal #nature:sanddollar #nature:pelican #nature:manta #nature:walrus "
                          "#nature:seahorse #nature:anemone #nature:hermitcrab #nature:cuttlefish #nature:starfish "
                          "#nature:seaslug #nature:sponge #nature:urchin #nature:scallop"));
    addEmoji("Nature", Wood,
             "🦎 🏔️ 🏞️ 🌊 🪨 💧 🌙 ⭐ 🍁 🌳 🦋 🐝 🐿️ 🦔 🌿 🦌 🐗 "
             "🪹 🌰 🪷 🦆 🐸 🌏 🦢 🐇 🐢 🐻 🦊 🌤️ 🌄 🪻 🌷 🍓 🫐 🐟 "
             "🐌");
    // Flags of unlike layouts (no two told apart by hue alone, one striped
    // flag with a canton, one Y, one diagonal band rising to the fly:
    // Tanzania's, which Namibia's is in grey), six or fewer of each of the
    // six runs of the country sets, so the world set shares no more than six
    // faces with any of them.
    add("World Flags", Porcelain,
        flagTokens("AG AL AR BE BR BW CA CH CU DJ DO ET GB GBWLS GY IL JM JP KE KI MK MN MX NO "
                   "NP PA PG PH PK SC SZ TT TZ UA US ZA"));
    // The signs and planets as their glyphs, each its own outline (Scorpio's
    // and Mercury's read as Virgo's and Venus's at play size and are left
    // out), the creatures and tools of the signs, a ringed planet and a
    // telescope.
    add("Astrology", Night,
        QString::fromUtf8("#text:♈:ff6b5e #text:♉:5bc0be #text:♊:f4a259 #text:♋:7bd389 #text:♌:ffcf33 "
                          "#text:♍:c77dff #text:♎:9bd1e5 🪐 #text:♐:6c8cff #text:♑:d4b483 "
                          "#text:♒:4cc9f0 #text:♓:f28482 #text:☉:ffcf33 #text:☽:dfe7f2 🦁 "
                          "#text:♀:7bd389 #text:♂:ff5a3c #text:♃:f4a259 #text:♄:d4b483 #text:♅:5bc0be "
                          "#text:♆:6c8cff #text:♇:c77dff 🔮 🪬 🌗 🃏 ✨ 🌠 ☄️ 🔭 ☀️ 🐏 🦀 🦂 ⚖️ 🏹"));
    add("Space", Night,
        QString::fromUtf8("🚀 🛸 🛰️ 🌍 🌙 ☀️ ⭐ 🪐 🌌 👽 👾 🧑‍🚀 🔭 📡 🪨 #nature:jetpack ☄️ #nature:blackhole #nature:galaxy "
                          "#nature:constellation #nature:pulsar #nature:binarystar #nature:wormhole #nature:lander "
                          "#nature:shuttle #nature:rover #nature:sputnik #nature:telescope #nature:helicopter "
                          "#nature:capsule #nature:raygun #nature:bootprint #nature:moonflag #nature:earthrise "
                          "#nature:observatory #nature:orrery"));
    // The Nile's creatures and crops, the pharaohs' signs and gods' animals;
    // two plaques of their own shapes, no more, and a pharaoh's coffin.
    add("Egyptian", Sand,
        QString::fromUtf8("🐫 🐈‍⬛ 🐍 🦂 🐊 🪲 🍇 🪙 🪷 🌴 ⛵ 🦛 🐒 🏺 🌾 #pyramid:1 ⚖️ 👑 🦅 ☀️ 👁️ 📜 🪶 "
                          "🧅 🐟 🐏 🐸 🐝 🌊 🏛️ 🌙 🦁 🐺 #plaque:cartouche:1f3a93:e8b923:=☥ "
                          "#plaque:obelisk:d8b46a:1f3a93:🐦 #thing:sarcophagus"));
    addEmoji("MediEval Fantasy", Parchment,
             "🐉 📖 🦄 🧙 🧝 🧚 🧌 🧛 🏰 🦇 🗡️ ⚔️ 🛡️ 🏹 🪓 👑 💍 💎 🔮 🪄 📜 🗝️ 🍺 🐎 🦅 🐺 🧪 🕯️ 🪶 ⚜️ 🔥 🌋 🐍 "
             "🧞 🦹 📯");
    // The old Americas' crops, creatures and crafts, a stepped temple, and
    // twelve carved stones of their own outlines.
    add("Meso Deco", Stone,
        QString::fromUtf8("🌽 🌶️ 🍫 🦙 🐆 🦜 🌵 #landmark:steppyramid 🪶 🥑 🐊 🐒 ") +
            carved(words("🐍 🦅 🌙 💀 🐸 🦎 🦂 🕷️ 🐟 🦌 🐇 ⭐"), words("e9c46a:7a1f1f 7fc8b8:1b3a4b f4e1c1:9d3b1e")) +
            QString::fromUtf8(" 🌋 🦃 🫔 🪇 🪘 🐚 🦋 🐢 🦇 🫘 🍍 🦉"));
    addEmoji("Asia", Lacquer,
             "🏯 ⛩️ 🗻 🎎 🎏 🏮 🥘 🥟 🍛 🍢 🐘 🦚 🛕 🪷 🌏 🐼 🛵 🦧 "
             "🐫 🀄 🥻 🥭 🧘 🐅 🕌 🛺 🦜 🍍 🌶️ 🪔 🧿 🏏 🪁 🛶 🌾 🐍");
    addEmoji("Communication", Porcelain,
             "📞 📹 📱 📟 📠 📡 📺 📻 🎙️ 📢 🎧 📯 🔔 💬 👂 🗣️ ✉️ 📖 📜 🪧 📬 📦 🛜 📰 📝 👋 🖊️ 🌍 🗼 💻 ⌨️ 🖱️ 🛰️ "
             "🕊️ 🚩 🔦");
    // The signs of the road in their many cuts (octagon, triangles, discs,
    // diamonds, a shield, a pennant, plates and boards) and the street things
    // that guide traffic: lights, a barrier arm, a beacon, a cone, a bollard.
    add("Traffic Signs", Stone,
        QString::fromUtf8("🛑 ⛔ 🚫 🅿️ 🚸 🚦 🛣️ 🚏 🚧 #road:giveway #road:train ⚠️ #road:roundabout #road:railroad "
                          "#road:priority #road:route #road:limitplate #road:pennant #road:arrowboard #road:fingerpost "
                          "#road:gantry #road:blades #road:beacon #road:zebra #road:camera #road:meter #road:lollipop "
                          "#road:cone #road:gate #road:countdown #road:keepleft #road:hump #road:chevrons #road:sos "
                          "#road:milestone #road:wallplate"));
    // Buildings of every day, of town and country, many of our own drawing.
    // The font draws several white fronts told apart only by a sign, and
    // several skylines told apart only by their skies: the set shows one of
    // each.
    add("Buildings", Stone,
        QString::fromUtf8("🏠 🕌 🏥 🏦 🏪 🏫 🏭 🏗️ #landmark:watertower 🏙️ ⛺ 🎪 🏯 🏰 🏘️ #building:firestation 🚉 "
                          "#landmark:greenhouse 🏢 🛖 #building:silos #building:observatory 🏟️ 🗼 #building:terrace "
                          "#landmark:igloo #building:stilthouse #building:powerstation #building:bandstand 🕍 ⛪ #landmark:barn "
                          "#landmark:skyscraper #landmark:lighthouse #landmark:windmill #landmark:treehouse"));
    add("Bugs", Olive,
        QString::fromUtf8("🐛 🦋 🐌 🐞 🐜 🐝 🪲 🦗 #nature:lantern 🕷️ 🕸️ 🦂 🦟 🪰 🪱 🦠 🔍 #nature:rhinoceros #nature:stagbeetle "
                          "#nature:shieldbug #nature:mantis #nature:stickinsect #nature:weevil #nature:earwig "
                          "#nature:scarab #nature:pondskater #nature:leafcutter #nature:waspnest #nature:bughotel "
                          "#nature:honeycomb #nature:anthill #nature:dragonfly #nature:net #nature:centipede "
                          "#nature:woodlouse #nature:firefly"));
    addEmoji("Music", Ivory,
             "🎵 #text:♯:1d4e89 🎼 🎹 🥁 🪘 🎷 🎺 #thing:xylophone 🪕 🎻 🪗 🪈 🪇 🎤 🎧 📻 🔔 "
             "#text:♭:8a2be2 🎚️ 🎛️ 📯 🪩 #thing:gramophone 🎐 🎭 #thing:tuningfork 🕺 💃 🎫 🧑‍🎤 #thing:metronome 🔊 "
             "#thing:harp ⏯️ #thing:musicstand");
    // The alchemist's vessels and materials, the creatures of the great work (the
    // salamander, the raven, the peacock, the phoenix, the lion) and the
    // signs of fire and of the metals.
    add("Alchemy", Parchment,
        QString::fromUtf8("⚗️ 🧪 🧫 🫙 🥣 🧂 ⏳ 🪔 🔥 💧 🌬️ 🪨 🦎 🧲 ⚖️ 🗝️ 💎 🐸 🍄 🐍 🦉 🐦‍⬛ 🐉 🏺 #element:1 🐦‍🔥 "
                          "🦚 🦁 #text:☉:e9a30c #text:☽:8d99ae 🌿 #text:♀:2d6a4f "
                          "#text:♂:9d0208 #text:♃:6a4c93 #text:♄:495057 #text:☊:b08900"));
    // The twelve animals, their characters and the things of the new year,
    // all light or bright enough to show on black lacquer (the ox is a grey
    // water buffalo, as it is often shown, not the dark brown bull).
    add("Chinese Zodiac", Lacquer,
        QString::fromUtf8("🐀 🐃 🐅 🐇 🐉 🐍 🐎 🐐 🐒 🐓 🐕 🐖 #han:鼠:f2c14e #han:牛:fff1d6 #han:虎:f2c14e #han:兔:fff1d6 #han:龙:f2c14e #han:蛇:fff1d6 #han:马:f2c14e #han:羊:fff1d6 #han:猴:f2c14e #han:鸡:fff1d6 #han:狗:f2c14e #han:猪:fff1d6 🏮 🧧 ✨ 🧨 🍊 🥟 🀄 🪭 🦁 🐟 🍜 🎊"));
    add("Africa", Sand,
        QString::fromUtf8("🦁 🐘 🦒 🦓 🦏 🌴 #africa:baobab 🦩 🦜 🌍 🥭 🍌 🥥 ☕ 🪘 🛖 🌅 🐒 🦂 🦎 🪇 🧺 🥜 🍠 🫖 🏜️ 🐫 🦗 💎 🪙 🛶 🌽 #pattern:1 🐆 🍉 🏔️"));
    // Colours read broadly: the painter's things and things known by their
    // colours, each its own shape.
    addEmoji("Colors", Porcelain,
             "🌈 🎨 🖌️ 🖼️ 🧶 🎈 🪁 🦜 🦚 🐠 🦩 🌻 🌷 🍡 🍬 🧁 🎁 🏳️‍🌈 🧩 🚦 💎 🦋 🥕 🍋 🐸 🐳 🍇 🦄 🪸 🌸 🪅 🎆 "
             "🫧 🐞 🍉 🚒");
    add("Food", Butter,
        QString::fromUtf8("🍎 🍌 🍇 🍓 🍉 🍍 🥝 🍒 🍋 🥕 🌽 🍆 🥦 🍄 🥐 🥖 🧀 🍗 🍳 🥓 🍔 🍟 🍕 🌭 🌮 🍝 🍣 🍦 🍩 "
                          "🍪 🎂 🍫 🍭 🍯 ☕ 🥨"));
    add("Alphanumeric", Porcelain,
        QString::fromUtf8("#text:A:d62828 #text:B:f77f00 #text:C:2a9d8f #text:D:1d70b8 #text:E:6a4c93 #text:F:b5179e "
                          "#text:G:43aa8b #text:H:e76f51 #text:I:277da1 #text:J:8a5a00 #text:K:c1121f #text:L:3a5a40 "
                          "#text:M:7b2cbf #text:N:0077b6 #text:O:e85d04 #text:P:2b9348 #text:Q:9d0208 #text:R:5e548e "
                          "#text:S:f48c06 #text:T:0096c7 #text:U:6d597a #text:V:bc4749 #text:W:386641 #text:X:3d405b "
                          "#text:Y:d00000 #text:Z:023e8a #zero:f77f00 #text:1:3a86ff #text:2:8338ec #text:3:fb5607 "
                          "#text:4:06d6a0 #text:5:118ab2 #text:6:ef476f #text:7:073b4c #text:8:bb3e03 #text:9:55a630"));
    addEmoji("Tools", Stone,
             "🔨 🪛 🔧 🪚 🪓 🔑 🔪 🧽 🔩 🪜 🧰 🧲 📏 🔍 ✂️ 🪝 🔗 🪢 🧱 🪣 🧹 🪠 🔦 🔋 🔌 💡 🧯 🪤 🥽 ⚖️ 🗜️ ⚙️ 🖌️ "
             "🧭 🪡 🧵");
    // The charges of arms and the figures of crests, each its own outline.
    add("Crests", Parchment, numbered("crest", 1, 36));
    // Signs of the road, the works and the factory, one of each cut and
    // mount, and the things that warn without a sign.
    add("Warning Signs", Stone,
        numbered("hazard", 1, 28) + QString::fromUtf8(" ☠️ 🚨 ⚡ 📢 🦺 🚦 ⏰ #landmark:lighthouse"));
    add("Dogs", Peach,
        QString::fromUtf8("🐕 #nature:beware 🐩 🦮 🐺 🐾 🦴 🥎 🎾 🥏 🍖 🧸 🪢 🌭 🥣 🏆 #nature:playbow 🪮 #nature:dachshund #nature:scottie "
                          "#nature:greyhound #nature:dalmatian #nature:corgi #nature:bulldog #nature:shepherd "
                          "#nature:dogbed 🐑 #nature:bathdog #nature:lead 🏅 #nature:kennel "
                          "#nature:collar #nature:hydrant #nature:whistle #nature:biscuits #nature:slipper"));
    addEmoji("Fashion", Rose,
             "👗 👠 👕 👖 🌂 🧥 📿 👘 🥻 👙 🩱 👟 👒 🎩 🧢 👑 👜 👛 👝 "
             "🎒 👢 🕶️ 💄 💍 💎 🧣 🧤 🪭 💅 ⌚ 🪮 🎀 🛍️ 🪡 🧶 🧦");
    addEmoji("School", Chalk,
             "📚 📖 📓 🧑‍🎓 🚸 🔭 🧃 ✏️ 🥪 🗺️ 🔍 📐 ✂️ 📎 📌 🗂️ 🎒 🏫 🧮 🔬 🌍 🎓 🍎 🪑 🔔 🚌 🧪 🎨 🎵 ⚽ "
             "🧩 🖥️ 📝 🏆 🧲 ⏰");
    addEmoji("Sports", Porcelain,
             "⚽ 🏀 🏈 ⚾ 🏋️ 🎾 🧗 🏇 🥏 🎱 🏓 🏊 🏒 🤺 🏁 🏏 🪃 🥅 ⛳ 🏹 🎣 🤿 🥊 🥋 🎽 🛹 🛼 🤸 ⛸️ 🥌 🎿 🏂 🪂 "
             "🏆 🥇 🚴");
    add("Fish", Sky,
        QString::fromUtf8("🐟 🐠 🐡 🦈 🎣 🍣 🍤 #nature:landingnet 🎏 🪝 🪱 🛶 🧰 🪣 #nature:fishandchips #nature:float "
                          "#nature:sardines #nature:stingray #nature:hammerhead #nature:flyingfish #nature:lionfish "
                          "#nature:sunfish #nature:lure #nature:salmon #nature:koi #nature:clownfish #nature:betta "
                          "#nature:moray #nature:flatfish #nature:swordfish #nature:seahorse #nature:catfish "
                          "#nature:fishbone #nature:fishbowl #nature:anglerfish #nature:shoal"));
    addEmoji("Home", Wood,
             "🏠 🛋️ 🪑 🛏️ 🚪 🪟 🪞 🛁 🚿 🚽 🧻 🧼 🗑️ 📞 🧺 🧹 🪴 🕰️ 🔌 🚰 🧸 🖼️ 🕯️ 💡 🔑 🧊 🍳 🫖 ☕ 🍽️ 🥄 🧂 "
             "📺 📚 🧶 🪜");
    addEmoji("Japan", Snow,
             "🗾 🗻 🏯 ⛩️ 🎌 🎎 🎏 🎐 🎋 🎍 🏮 👘 🍣 🍱 🍙 🍤 🍡 🍥 🍵 🍶 🥢 🎴 ♨️ 🪭 🌸 🦊 🐒 🍜 🎑 🗼 🚅 🐡 "
             "🥋 👺 🥷 🐉");
    add("Dinosaur", Olive,
        QString::fromUtf8("🦕 🦖 🦴 🥚 ☄️ 🌋 🐊 🦎 🐢 🦤 🪨 🌿 🌴 🦣 #nature:trilobite 🐚 🦟 ⛏️ 🖌️ 🏛️ 🔍 🪶 🌲 🏜️ 💀 "
                          "#nature:stegosaur #nature:triceratops #nature:pterosaur #thing:fossiltooth "
                          "#nature:spinosaur #nature:parasaurolophus #nature:ichthyosaur #nature:fossilskull "
                          "#nature:amber #nature:footprint #nature:ammonite"));
    // Birds, each its own outline, and the signs and homes of birds.
    add("Birds", Sky,
        QString::fromUtf8("#birdlife:pelican #birdlife:kiwi 🐣 #birdlife:hummingbird 🐔 🐓 🦃 🦆 🦢 🦉 🦚 🦜 🦩 🕊️ 🦅 🐧 "
                          "#bird:3 #birdlife:stork 🦤 🐦‍🔥 🪺 #bird:4 🪶 🥚 🪽 #bird:1 #bird:2 #nature:gull #nature:swallow "
                          "#nature:heron #nature:nestbox #nature:birdcage #birdlife:wire #birdlife:flock #birdlife:tracks "
                          "#nature:birdbath"));
    addEmoji("Circus", Butter,
             "🎪 🤡 🤹 🎭 🦁 🐘 🐯 🐻 🐒 🦭 🐎 🦄 🎆 🎡 🚲 🎈 🎉 🏋️ 🍿 "
             "🍭 🎟️ 🐩 🥁 🎺 🤸 🦜 🎯 🃏 🎩 🪄 🔥 🐪 🥜 🍬 🍦 🎀");
    addEmoji("Wild Animals", Sand,
             "🦁 🦫 🐅 🫎 🐻 🐼 🐨 🦊 🐀 🦚 🦓 🦒 🐘 🦏 🐧 🦍 🦈 🐗 🦌 🐙 🦘 🦙 🐪 🦥 🦦 🦨 🦡 🦔 🐿️ 🦇 🐊 🐍 "
             "🦅 🦉 🦭 🦃");
    addEmoji("Christmas", Snow,
             "🎄 🎅 🕊️ 🦌 ⛄ 🎿 ❄️ 🌟 ☕ 🔔 🕯️ 🎁 🎀 🧦 🍪 🥛 🍬 🍭 🧸 🛷 🏠 🍾 🎶 🪵 🔥 🍷 🦃 🍗 🥧 🎉 🌰 🧣 🧤 "
             "👼 ⛪ 🌨️");
    for (int n = 1; n <= 5; ++n)
        add(QStringLiteral("Military Crests %1").arg(n).toUtf8().constData(), n % 2 ? Olive : Stone,
            numbered("insignia", (n - 1) * FaceCount + 1, FaceCount));
    add("Country Flags (A-C)", Porcelain, countryFlags(0));
    add("Country Flags (C-G)", Sky, countryFlags(1));
    add("Country Flags (G-L)", Stone, countryFlags(2));
    add("Country Flags (L-N)", Mint, countryFlags(3));
    add("Country Flags (N-S)", Parchment, countryFlags(4));
    add("Country Flags (S-Z)", Lavender, countryFlags(5));
    addEmoji("Computers", Sky,
             "💻 🖥️ ⌨️ 🖱️ 🖲️ 🖨️ 💾 💿 🧮 #usb 🔌 🔋 📱 🔗 🕹️ "
             "🎮 👾 🤖 ⌚ ☎️ 📷 📹 🛠️ 📼 💡 🔍 🔐 📂 📊 🎧 🌐 🧑‍💻 "
             "🗑️ ⚙️ 📧 📋");
    add("Butterflies", Mint,
        QString::fromUtf8("🦋 🐛 🌸 #nature:trumpet 🪻 🌿 🔍 ☀️ #nature:melon #nature:wings:4 #nature:wings:7 "
                          "#nature:wings:8 #nature:folded #nature:onflower #nature:pair #nature:migration #nature:case "
                          "#nature:lantern #nature:feeder #nature:glasshouse #nature:jumper #nature:hand #nature:moonmoth "
                          "#nature:cake #nature:woollybear #nature:monarchlarva #nature:chrysalis 🌳 #nature:net "
                          "#nature:thistle #nature:buddleia #nature:bluebells #nature:coneflower #nature:marigolds "
                          "#nature:dandelion #nature:birdbath"));
    // The sky and what it brings, and the instruments that watch it; the
    // font's clouds of rain, snow or sun with rain read as one cloud at play
    // size, so the set keeps one and draws the rest (icicles, hail, a puddle).
    addEmoji("Weather", Sky,
             "☀️ ⛅ 🌧️ #thing:windtree 🌸 ❄️ ⛄ 🌬️ 🌪️ 🌫️ 🌈 ☔ #thing:icicles ⚡ 💧 "
             "🌡️ 🌀 #thing:barometer 🥶 🌩️ #thing:raingauge 🌛 #thing:anemometer 🌊 🔥 🏖️ 🪁 #thing:puddle 🎐 #service:windsock #thing:weathervane 🌅 "
             "#thing:weatherballoon #thing:hail 🏔️ 🍂");
    // Patterns on things of their own outlines (a strip, a robe, a bowl, a
    // house front, a beaded panel, a fan), crafts of our own drawing,
    // carvings of animals on plates of eleven shapes (no two alike), and the
    // crafts they come with.
    add("African Art", Sand,
        QString::fromUtf8(
                          "#pattern:1 #pattern:2 #pattern:3 #pattern:4 #pattern:5 #pattern:6 #craft:1 "
                          "#craft:2 #craft:3 #craft:4 #craft:5 #craft:6 "
                          "#plaque:shield:b5532e:f4e1c1:🐘 #plaque:round:e9c46a:2b2118:🦒 "
                          "#plaque:diamond:6b4226:f4e1c1:🦓 #plaque:cartouche:e9c46a:1b4332:🦏 "
                          "#plaque:tablet:b5532e:f4e1c1:🐆 #plaque:octagon:e9c46a:2b2118:🐊 "
                          "#plaque:star:6b4226:f4e1c1:🦍 #africa:cross "
                          "#craft:9 #plaque:triangle:e9c46a:2b2118:🦎 "
                          "#plaque:obelisk:6b4226:f4e1c1:🐢 #africa:rockart 🥁 🪡 🏹 🧺 #craft:7 🪮 #craft:8 📿 🪶 🐚 "
                          "#africa:talkingdrum #africa:thumbpiano"));
    addEmoji("Science", Porcelain,
             "🔬 🔭 🧑‍🔬 🥼 🔎 🧬 🦠 🌌 🧲 🌡️ 🧮 💡 🔋 ⚡ 🌍 🪐 🌋 "
             "🦴 🦕 💊 💉 🩺 🩻 🧠 🫀 🫁 🌱 🧊 🔥 💧 🛰️ 🚀 🤖 📐 ⚖️ "
             "🧯");
    addEmoji("Flowers", Mint,
             "🌹 🌷 🌸 🌺 🌻 🐌 💐 🪷 🪻 🥀 ⛲ 🏺 🌾 ☘️ #nature:dandelion 🌱 🪴 🌵 "
             "🍄 🐝 🐞 🐛 🪱 🧑‍🌾 🏡 #thing:wateringcan 🪣 🧤 👒 🧺 ✂️ 🎀 #nature:coneflower #nature:daffodil 🪺 "
             "🦋");
    // China's creatures, food and crafts, its Great Wall and twelve of its
    // characters.
    add("China", Porcelain,
        QString::fromUtf8("🐼 🥠 🥬 🍚 🥢 🍵 🐲 🎋 🪁 🥮 🦚 🧧 🍲 🫖 🧋 🥡 🍤 🦆 🦀 🍑 🀄 #landmark:greatwall 🏮 🧮 #han:福:b3001b #han:禄:1b7f3b #han:寿:8a5a00 #han:喜:c1121f #han:龙:1d4ed8 #han:春:2b9348 #han:和:6a4c93 #han:家:9d0208 #han:山:386641 #han:水:0077b6 #han:火:e85d04 #han:月:5e548e"));
    addEmoji("Aircraft", Sky,
             "✈️ #thing:hotairballoon 🎈 #service:airship 🚁 🛸 🚀 🪂 🛰️ #service:propeller 🪁 💺 🧑‍✈️ 🪽 🛂 #thing:paperplane 🧳 🎫 🗺️ 🧭 ☁️ 🛬 ⚡ 📡 🕹️ #service:biplane ⛽ #service:drone #service:windsock 🧑‍🚀 "
             "🌐 🎧 🕶️ 📻 🏁 🪖");
    // Shields of many times and places, each its own outline.
    add("Shields", Stone, numbered("shield", 1, 36));
    add("Portraits", Parchment,
        inFrames("👸 🤴 👮 💂 👷 🧙 🎅 🤶 🧕 👳 👲 🥷 🧛 🧝 🧜 🧚 👼 👩‍🍳 🧑‍🚀 🧑‍🚒 🧑‍⚕️ 🧑‍🎓 🧑‍🎨 🧑‍🔬 "
                 "🧑‍✈️ 👰 🤵 🧑‍🎤 🧔 👴 👵 👶 👩‍🦰 👨‍🦱 🕵️ 🧑‍🌾"));
    // The famous buildings of history, most of our own drawing: temples,
    // towers, walls, bridges and mills of every age and land.
    add("Buildings Historical", Sand,
        QString::fromUtf8("🏛️ #landmark:pyramids #landmark:colosseum #landmark:leaningtower #landmark:clocktower "
                          "#landmark:eiffeltower 🏰 #landmark:windmill #landmark:lighthouse #landmark:pagoda "
                          "#landmark:onions #landmark:stonehenge #landmark:bridge #landmark:arch #landmark:aqueduct "
                          "#landmark:cathedral #landmark:stupa #landmark:towerbridge 🕌 #landmark:steppyramid "
                          "#landmark:pueblo #landmark:theatre #landmark:canalhouse #landmark:watermill ⛪ "
                          "#landmark:dome #landmark:angkor #landmark:obelisk 🗽 #landmark:greatwall 🕋 "
                          "🛕 ⛩️ 🏚️ 🛖 #landmark:operahouse"));
    addEmoji("Country", Wood,
             "🐄 🐖 🐑 🐐 🐓 🦉 🦆 🐎 🐕 🦊 🚜 🌾 🌽 🥕 🍎 🍐 🥔 🎃 🥚 🥛 🧀 🍯 🏡 🛖 🪵 🪓 🌻 🌳 🏞️ 🐝 🦃 🐇 🤠 "
             "🪣 🧺 🍞");
    addEmoji("Fire and Police", Snow,
             "🚒 🧑‍🚒 🔥 🧯 🚑 🚓 ⚖️ 👮 🚨 🚤 🚁 🪜 🪓 🧑‍⚕️ 🩺 🩹 💊 🏥 🚧 ⛑️ 🦺 🔦 📟 📻 🔑 🔒 🔔 🐕‍🦺 🕵️ 💂 "
             "🧤 🪪 🗺️ ☎️ 🏚️ 🛟");
    // Cartoon stamps: postage stamps of eight shapes, each once, and the
    // prints of rubber stamps, each a cartoon of its own outline in one ink.
    add("Cartoon Stamps", Peach,
        QString::fromUtf8("#stamp:d62828:😎 #stamp:1d70b8:🚀:triangle #stamp:2a9d8f:🐢:wide #stamp:7b2cbf:🌈:round "
                          "#stamp:e9c46a:🐙:diamond #stamp:2b9348:🦄:hexagon #stamp:e76f51:🐧:pennant #stamp:c1121f:🧸:heart "
                          "#inkstamp:1d3557:🦖 #inkstamp:c1121f:🐘 #inkstamp:2b9348:🦒 #inkstamp:6a4c93:🐌 "
                          "#inkstamp:0077b6:🦋 #inkstamp:9d0208:🐇 #inkstamp:1d3557:🐟 #inkstamp:bc6c25:🦆 "
                          "#inkstamp:3a5a40:🐈 #inkstamp:6a4c93:✂️ #inkstamp:c1121f:🍄 #inkstamp:2b9348:🌵 "
                          "#inkstamp:1d3557:⚓ #inkstamp:0077b6:✈️ #inkstamp:9d0208:🦀 #inkstamp:bc6c25:🎸 "
                          "#inkstamp:6a4c93:🎩 #inkstamp:c1121f:🎈 #inkstamp:3a5a40:🔑 #inkstamp:0077b6:☂️ "
                          "#inkstamp:1d3557:🌛 #inkstamp:bc6c25:⭐ #inkstamp:9d0208:🍦 #inkstamp:2b9348:🦕 "
                          "#inkstamp:c1121f:🐞 #inkstamp:3a5a40:🌲 #inkstamp:6a4c93:🏠 #inkstamp:0077b6:🦩"));
    add("Faith", Parchment,
             "#text:✝:8a5a00 #text:☪:1b7f3b #text:☸:d98e04 #text:✡:1d4ed8 #text:☯:222222 #thing:ichthys "
             "#thing:prayerflags #text:☬:0e7490 🕎 ⛪ 🕌 🛕 🕍 ⛩️ 🕋 📿 🙏 🕯️ 🪔 👼 #text:☥:b5179e 🕊️ 📖 🔔 ⛲ 🪷 🌟 🧘 🪬 ⚱️ "
             "🌅 🎐 🏛️ 🧎 🤲 📜");
    add("Easter Eggs", Mint,
        QString::fromUtf8("#nature:egg #nature:eggcup #nature:bowegg #nature:twoeggs #nature:dyebowl "
                          "#nature:jewelledegg #nature:bunnyegg #nature:spoonrace #nature:grassegg #nature:eggtree "
                          "#nature:hillroll #nature:eggbox #nature:paintingegg #nature:wreath #nature:sweetjar "
                          "#nature:basket #nature:flowerpot #nature:egginhand #nature:bunnytracks 🐣 🦋 🐇 🐑 🌷 🌸 🪺 🍫 "
                          "🔔 🕯️ 🥕 ⛪ #nature:hotcrossbun #nature:palmcross #nature:daffodil #nature:pussywillow "
                          "#nature:bonnet"));
    // Shoes of every kind and the things a player ties to shoes: the
    // shoemaker's, the laces, the polish, the box. The font's other feet and
    // shoes read as these at play size (the flat shoe as the shoe, the foot
    // as the boot, the footprints as the ballet shoes), so the rest are drawn.
    add("Footwear", Wood,
        QString::fromUtf8("👞 👟 🥾 #thing:shoerack 👠 👡 🩰 👢 🧦 🩴 ⛸️ 🛼 🎿 #shoe:2 #nature:shoe:6 🧵 🪡 #thing:booties #thing:footmeasure 🩹 🏃 🔨 #thing:cobblerssign #thing:hungtrainers #shoe:1 🧽 #thing:shoebox "
                          "#thing:polish #thing:curlyslipper #thing:sole #nature:shoe:0 #nature:shoe:1 #nature:shoe:2 #nature:shoe:3 "
                          "#nature:shoe:4 🪢"));
    addEmoji("Business Equipment", Stone,
             "💼 📁 📦 📅 📇 📏 ✂️ 📊 📋 ☕ 🖇️ 🪑 🗄️ 🗑️ 🔒 🔑 "
             "🖋️ 📝 💻 🖨️ 🧮 📠 💰 💳 🧾 💵 📌 🪪 📥 ✉️ ⌛ 🗳️ 🪙 "
             "🏢 🏷️ 🛎️");
    addEmoji("Leisure Games", Porcelain,
             "🎲 ♟️ 🃏 🥏 🤹 🎯 🎳 🎮 🕹️ 🧩 🪀 🪁 🎱 🏓 🏸 🎣 🧸 🪅 🎰 🎨 🧶 🪡 📷 🎬 🎤 🎧 🎸 🛝 🎠 🎡 🎢 🛶 "
             "⛺ 🏕️ 🚲 🪃");
    // Masks only, none an animal's face: of carnival and the stage, of old
    // cultures, of disguise, and masks that protect.
    add("Masks", Lavender,
        QString::fromUtf8("🎭 👺 👹 🤡 😷 🥽 🤿 #mask:domino 💀 🎃 👻 👽 🤖 🦹 🥷 🗿 🧛 🧟 🥸 #thing:hockeymask #mask:venetian 🦸 "
                          "#mask:plague #mask:gas #mask:fencing #mask:welder #mask:long #mask:tiki #mask:noh #mask:half "
                          "#mask:funerary #mask:luchador #mask:mosaic #mask:oxygen #mask:dust #mask:surgical"));
    // Landscapes and the sights and pastimes of the open air; few of the
    // font's square scenes, whose frames are all one outline.
    addEmoji("Scenery", Wood,
             "🏞️ 🏔️ 🧺 🏕️ 🏖️ 🗺️ 🏝️ 🌅 🌌 🚲 🌵 🪸 ⛲ 🧗 ⛷️ 🏰 🛶 ⛵ 🚠 🌈 🪨 🌲 🌊 🏄 🥾 🗽 🏡 ⛩️ 🎡 📷 🔭 "
             "🗿 🐚 🌻 🗼 🪁");
    add("Sign Language", Peach,
        inTones("👍 👎 👌 ✌️ 🤞 🤟 🤘 🤙 🫸 👉 👆 🤷 💅 ✋ 🧏 🖖 👋 🤏 🤌 ✊ 🙆 🤛 👏 🙌 🫶 👐 🤲 🤝 🙏 "
                "✍️ 💪 🫰 🫵 🫱 🤳 👂"));
    add("Sunsets", Peach, numbered("dusk", 1, 36));
    addEmoji("Trees", Olive,
             "🌲 🌳 🌴 🌵 🌸 🎋 🎍 🪴 🌱 🍁 🍂 🍃 🌰 🪵 🍌 🍐 🦫 🍋 🐨 "
             "🍒 🥥 🦜 🫒 🥑 🪓 🪚 🏕️ 🐿️ 🦉 🪺 🪑 🛶 🪜 🍄 🌿 🛖");
    // Things that carry people or loads on road, rail, water and in the air.
    addEmoji("Vehicles", Stone,
             "🚗 🚖 🛸 🚌 🚟 🏎️ 🛶 🚑 🚒 #thing:hotairballoon #service:airship 🚚 🚣 🚜 🏍️ 🛵 🚲 🛴 🛹 🚂 🚆 🚇 #service:tank 🚝 🚄 🚠 #service:submarine ⛵ 🚤 🎢 🚢 ✈️ "
             "🚁 🚀 🛺 🦼");

    // Names only the online client's rooms use.
    // The room of flags shows flags of unlike layouts: none that only their
    // hues tell apart, and one striped flag with a canton (the United
    // States'), since Greece's, Liberia's or Malaysia's beside it is the same
    // flag at play size in grey; one saltire on a dark field (Jamaica's, not
    // Scotland's too) and one dark field strewn with stars (Australia's, not
    // the European Union's too).
    add("Flags", Porcelain, flagTokens("GB BR BA CA AL AE AR PA MX ZA AG JP ZM CH LB US IN KE PK TH MG TT JM AU CU LI "
                                       "GBWLS DM KR BT BS SC KI NP UA DO"));
    for (const auto& [room, game] : {std::pair{"Medieval Fantasy", "MediEval Fantasy"}}) {
        for (const TileTheme& theme : std::vector<TileTheme>(themes))
            if (theme.name == QLatin1String(game))
                themes.push_back({QString::fromLatin1(room), theme.body, theme.faces});
    }
    return themes;
}
// clang-format on

QString key(const QString& name)
{
    return name.toLower().remove(QLatin1Char(' '));
}

} // namespace

std::vector<std::pair<int, int>> sharedFrames(const QStringList& faces)
{
    // The frame of a composed face: its kind, and the shape, cut or outline
    // the kind takes first (a stamp's shape comes last: oblong unless named).
    auto frameOf = [](const QString& token) {
        const QStringList part = token.mid(1).split(QLatin1Char(':'));
        if (!token.startsWith(QLatin1Char('#')) || part.size() < 2)
            return QString();
        if (part[0] == QLatin1String("stamp"))
            return part[0] + QLatin1Char(':') + part.value(3, QStringLiteral("oblong"));
        if (part[0] == QLatin1String("framed") || part[0] == QLatin1String("carved"))
            return part[0] + QLatin1Char(':') + part[1];
        // A plate of one shape and one colouring is a family of signs, told
        // apart by the large pictogram it carries; the same plate in other
        // or reversed colours is a twin in another dress.
        if (part[0] == QLatin1String("plaque") && part.size() > 3)
            return part.mid(0, 4).join(QLatin1Char(':'));
        return QString();
    };
    auto oneFrame = [&](const QString& a, const QString& b) {
        const QString u = frameOf(a), v = frameOf(b);
        if (u.isEmpty() || v.isEmpty())
            return false;
        if (!u.startsWith(QLatin1String("plaque:")))
            return u == v;
        const QStringList x = u.split(QLatin1Char(':')), y = v.split(QLatin1Char(':'));
        return x[1] == y[1] && (x[2] != y[2] || x[3] != y[3]);
    };
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a < faces.size(); ++a)
        for (int b = a + 1; b < faces.size(); ++b)
            if (oneFrame(faces[a], faces[b]))
                pairs.emplace_back(a + 1, b + 1);
    return pairs;
}

bool writtenSign(const QString& token)
{
    return token.startsWith(QLatin1String("#text:")) || token.startsWith(QLatin1String("#zero"));
}

const std::vector<TileTheme>& tileThemes()
{
    static const std::vector<TileTheme> themes = buildThemes();
    return themes;
}

QStringList countryFlagNames(int run)
{
    QStringList names;
    for (const QString& entry : countryRun(run))
        names << entry.section(QLatin1Char(' '), 1);
    return names;
}

const TileTheme* findTileTheme(const QString& name)
{
    static const std::map<QString, const TileTheme*> byName = [] {
        std::map<QString, const TileTheme*> map;
        for (const TileTheme& theme : tileThemes())
            map.emplace(key(theme.name), &theme);
        return map;
    }();
    const auto found = byName.find(key(name));
    return found == byName.end() ? nullptr : found->second;
}

const QStringList& builtInTileSetNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (std::size_t k = 0; k < 72 && k < tileThemes().size(); ++k)
            list << tileThemes()[k].name;
        return list;
    }();
    return names;
}

const QStringList& roomTileSetNames()
{
    static const QStringList names =
        QStringLiteral("Classic|Marine Life|Nature|Flags|Astrology|Egyptian|Medieval Fantasy|"
                       "Meso Deco|Asia|Communication|Traffic Signs|Bugs|Music|Alchemy|Food|"
                       "Warning Signs|Sports|Wild Animals|Weather|Science|Leisure Games|"
                       "Trees|School|Fashion")
            .split(QLatin1Char('|'));
    return names;
}

} // namespace datagen::art
