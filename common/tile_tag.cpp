/*
 * Converts a TileTag to and from its seven-digit text: text writes the four fields zero-padded,
 * and parse reads them back by position, so parsing the text of any in-range tag gives that tag
 * again.
 */
#include "tile_tag.h"

#include <cstdio>

namespace quilmar
{

std::string TileTag::text() const
{
    if (face < 0 || face > 99 || column < 0 || column > 99 || row < 0 || row > 99 || layer < 0 || layer > 9)
        return {};
    char buffer[8];
    // Face 12, column 3, row 4, layer 1 writes "1203041". The range check keeps the text at seven
    // digits plus the terminator.
    std::snprintf(buffer, sizeof buffer, "%02d%02d%02d%d", face, column, row, layer);
    return buffer;
}

std::optional<TileTag> TileTag::parse(std::string_view text)
{
    if (text.size() != Length)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    auto number = [&](std::size_t at, std::size_t width) {
        int value = 0;
        for (std::size_t i = at; i < at + width; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    return TileTag{number(0, 2), number(2, 2), number(4, 2), number(6, 1)};
}

} // namespace quilmar
