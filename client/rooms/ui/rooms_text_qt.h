#pragma once

// The rules' texts and colours as the widgets show them: the rules hold
// Latin-1 strings and 0xRRGGBB colours, the labels QStrings and QColors.

#include "client/rooms/rooms_text.h"

#include <QColor>
#include <QString>

#include <string>

namespace quilmar::online
{

inline QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor qColor(RgbColor color)
{
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | color));
}

} // namespace quilmar::online
