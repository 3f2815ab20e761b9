#include "art.h"
#include "shapes.h"
#include "step.h"

#include "client/shell/country_list.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace datagen
{

namespace
{

// The flag sheet: one 20 x 14 cell per country of the country list, 21 cells
// across and 11 down, cell i at column i % 21 and row i / 21.
constexpr int FlagWidth = 20, FlagHeight = 14;
constexpr int FlagColumns = 21, FlagRows = 11;
static_assert(FlagColumns * FlagRows == quilmar::CountryCount);

// The ISO 3166 code of each country, in list order, whose flag the colour
// emoji font draws; "--" for the two countries that no longer exist and
// whose flags are drawn here.
constexpr std::string_view CountryCodes =
    "AFALDZASADAOAIAQAGARAMAWAUATAZBSBHBDBBBYBEBZBJBMBTBOBABWBRBNBGBFBIKHCMCACVKYCFTDCLCN"
    "CXCCCOKMCGCKCRCIHRCUCYCZDKDJDMDOTLECEGSVGQEREEETFKFOFJFIFRGFPFGAGMGEDEGHGIGRGLGDGPGU"
    "GTGNGWGYHTVAHNHKHUISINIDIRIQIEILITJMJPJOKZKEKIKPKRKWKGLALVLBLSLRLYLILTLUMOMKMGMWMYMV"
    "MLMTMHMQMRMUYTMXFMMDMCMNMSMAMZMMNANRNPNL--NCNZNINENGNUNFMPNOOMPKPWPAPGPYPEPHPNPLPTPR"
    "QARERORURWKNLCVCWSSMSTSASN--SCSLSGSKSISBSOZAESLKSHPMSDSRSJSZSECHSYTWTJTZTHTGTKTOTTTN"
    "TRTMTCTVUGUAAEGBUSUYUZVUVEVNVGVIWFEHYEZMZW";
static_assert(CountryCodes.size() == 2 * quilmar::CountryCount);

// A flag emoji: the two regional indicator letters of the code.
QString flagEmoji(std::string_view code)
{
    QString text;
    for (const char letter : code) {
        const char32_t indicator = 0x1F1E6 + static_cast<char32_t>(letter - 'A');
        text += QString::fromUcs4(&indicator, 1);
    }
    return text;
}

// The font's picture of an emoji, cut to what it covers.
QImage emojiPicture(const QString& text)
{
    QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(109);
    p.setFont(font);
    p.drawText(canvas.rect(), Qt::AlignCenter, text);
    p.end();
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) > 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QImage() : canvas.copy(left, top, right - left + 1, bottom - top + 1);
}

// Flags drawn here are painted four times larger and scaled down, with the
// emoji font's soft wave of light across the cloth so they sit among the
// others.
constexpr int Large = 4;

void clothShading(QPainter& p, const QRectF& cloth)
{
    QLinearGradient wave(cloth.topLeft(), cloth.topRight());
    wave.setColorAt(0.0, QColor(255, 255, 255, 40));
    wave.setColorAt(0.35, QColor(0, 0, 0, 30));
    wave.setColorAt(0.7, QColor(255, 255, 255, 35));
    wave.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.fillRect(cloth, wave);
    p.setPen(QPen(QColor(0, 0, 0, 110), Large * 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cloth.adjusted(Large * 0.3, Large * 0.3, -Large * 0.3, -Large * 0.3));
}

// Serbia and Montenegro: blue, white and red bands.
void paintSerbiaAndMontenegro(QPainter& p, const QRectF& cloth)
{
    const double band = cloth.height() / 3;
    p.fillRect(QRectF(cloth.left(), cloth.top(), cloth.width(), band), QColor(22, 60, 150));
    p.fillRect(QRectF(cloth.left(), cloth.top() + band, cloth.width(), band), QColor(246, 246, 246));
    p.fillRect(QRectF(cloth.left(), cloth.top() + 2 * band, cloth.width(), band + 1), QColor(214, 30, 36));
}

// The Netherlands Antilles: a white field, a red upright band, and across it
// a blue band carrying five white stars.
void paintNetherlandsAntilles(QPainter& p, const QRectF& cloth)
{
    p.fillRect(cloth, QColor(246, 246, 246));
    const double redWidth = cloth.width() / 9;
    p.fillRect(QRectF(cloth.center().x() - redWidth / 2, cloth.top(), redWidth, cloth.height()), QColor(206, 32, 40));
    const QRectF blue(cloth.left(), cloth.center().y() - cloth.height() / 6, cloth.width(), cloth.height() / 3);
    p.fillRect(blue, QColor(18, 42, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    for (int s = 0; s < 5; ++s) {
        const double angle = -M_PI / 2 + s * 2 * M_PI / 5;
        const QPointF at(blue.center().x() + std::cos(angle) * blue.width() * 0.16,
                         blue.center().y() + std::sin(angle) * blue.height() * 0.3);
        p.drawPath(art::starPath(5, blue.height() * 0.24, blue.height() * 0.11).translated(at));
    }
}

// Any other country the font has no flag for: a plain two-coloured cloth
// with the country's initials.
void paintInitialsFlag(QPainter& p, const QRectF& cloth, int country)
{
    static const QColor grounds[] = {QColor(30, 80, 160), QColor(170, 30, 40), QColor(20, 110, 60), QColor(90, 40, 130),
                                     QColor(200, 130, 20)};
    const QColor ground = grounds[country % std::size(grounds)];
    p.fillRect(cloth, ground);
    p.fillRect(QRectF(cloth.left(), cloth.bottom() - cloth.height() / 4, cloth.width(), cloth.height() / 4),
               art::shade(ground, 0.6));
    QString initials;
    for (const QString& word : QString::fromLatin1(quilmar::CountryName(country).data(),
                                                   static_cast<qsizetype>(quilmar::CountryName(country).size()))
                                   .split(QLatin1Char(' ')))
        if (!word.isEmpty() && word[0].isUpper() && initials.size() < 2)
            initials += word[0];
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(art::textPath(initials, cloth.adjusted(cloth.width() * 0.2, cloth.height() * 0.15, -cloth.width() * 0.2,
                                                      -cloth.height() * 0.35)));
}

QImage drawnFlag(int country, std::string_view name)
{
    QImage large(FlagWidth * Large, FlagHeight * Large, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter p(&large);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cloth(Large * 0.25, Large * 0.5, large.width() - Large * 0.5, large.height() - Large * 1.0);
    if (name == "Serbia and Montenegro")
        paintSerbiaAndMontenegro(p, cloth);
    else if (name == "Netherlands Antilles")
        paintNetherlandsAntilles(p, cloth);
    else
        paintInitialsFlag(p, cloth, country);
    clothShading(p, cloth);
    p.end();
    return large.scaled(FlagWidth, FlagHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// "\DATA\000\PAN9000": the flags of the player list, the country's real flag
// from the colour emoji font where it has one.
bool writeFlagSheet(const Target& target)
{
    QFont font(QStringLiteral("Noto Color Emoji"));
    const bool emojiFont = QFontInfo(font).family() == QStringLiteral("Noto Color Emoji");
    // A pair of letters that is no country: the font draws it as its
    // "unknown flag", which tells a missing flag from a real one.
    const QImage unknown = emojiFont ? emojiPicture(flagEmoji("ZZ")) : QImage();

    QImage sheet(FlagWidth * FlagColumns, FlagHeight * FlagRows, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    for (int i = 0; i < quilmar::CountryCount; ++i) {
        const std::string_view code = CountryCodes.substr(2 * i, 2);
        QImage flag;
        if (emojiFont && code != "--") {
            const QImage picture = emojiPicture(flagEmoji(code));
            if (!picture.isNull() && picture != unknown)
                flag = picture.scaled(FlagWidth, FlagHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (flag.isNull())
            flag = drawnFlag(i, quilmar::CountryName(i));
        p.drawImage((i % FlagColumns) * FlagWidth, (i / FlagColumns) * FlagHeight, flag);
    }
    p.end();
    return art::savePicture(sheet, target.client.filePath(QStringLiteral("DATA/000/PAN9000")), "PNG");
}

DATAGEN_STEP("client flag sheet", writeFlagSheet);

} // namespace datagen
