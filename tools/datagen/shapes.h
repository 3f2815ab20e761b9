#pragma once

// The symbol shapes that the tile faces are drawn from: each is a filled
// outline in the square from (-1, -1) to (1, 1), y growing downwards. Line
// drawings (snowflake, spiral, wave) are already widened into outlines.

#include <QPainterPath>

namespace datagen::art
{

enum class Shape {
    Circle,
    Square,
    Triangle,
    Diamond,
    Pentagon,
    Hexagon,
    Octagon,
    Star5,
    Star6,
    Star8,
    Heart,
    Spade,
    Club,
    Cross,
    Saltire,
    Crescent,
    Ring,
    Drop,
    Leaf,
    Flower,
    Clover,
    Sun,
    Cloud,
    Lightning,
    Snowflake,
    Arrow,
    Crown,
    Bell,
    House,
    Tree,
    Fish,
    Butterfly,
    Egg,
    Shield,
    Note,
    Eye,
    Spiral,
    Hourglass,
    Chevron,
    Planet,
    Mushroom,
    Key,
    Anchor,
    Wave,
    Cup,
    Shell,
    Dome,
    Tulip, // Tulip stays last: the shapes are counted up to it
};

QPainterPath shapePath(Shape shape);

// A regular polygon or star centred at the origin; the first point straight up.
QPainterPath regularPolygon(int corners, double radius, double turn = 0);
QPainterPath starPath(int points, double outer, double inner, double turn = 0);

} // namespace datagen::art
