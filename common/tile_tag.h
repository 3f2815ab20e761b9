#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quilmar
{

// The 7-character tag each tile image carries: face (2 digits), column (2),
// row (2), layer (1). Two tiles match when their faces are equal.
struct TileTag {
    int face = 0;
    int column = 0;
    int row = 0;
    int layer = 0;

    static constexpr std::size_t Length = 7;

    // Builds the tag text. Fields outside their widths (face/column/row 0-99,
    // layer 0-9) cannot be written: the result is empty then, never a tag of
    // the wrong length.
    std::string text() const;

    // Reads a tag. A text that is not exactly 7 decimal digits gives nothing.
    static std::optional<TileTag> parse(std::string_view text);

    // A dealt tile that no layout placed yet: face & "00000".
    static TileTag unplaced(int face) { return TileTag{face, 0, 0, 0}; }

    friend bool operator==(const TileTag&, const TileTag&) = default;
};

// Faces of tiles run 1 to 36.
inline constexpr int FaceCount = 36;

} // namespace quilmar
