#include "plain_chat_text.h"

#include <QHash>

namespace quilmar::online
{

namespace
{

bool isPlain(char16_t c)
{
    return c >= 32 && c <= 126;
}

// Letters and signs that have no plain decomposition of their own. The soft
// hyphen only marks where a word may break: it is left out. The fraction
// slash inside the decomposition of the vulgar fractions is a slash.
const QHash<char16_t, QString>& nearestForms()
{
    static const QHash<char16_t, QString> forms = {
        {u'\t', QStringLiteral(" ")},       {u'\n', QStringLiteral(" ")},       {u'\r', QStringLiteral(" ")},
        {u'\u00a0', QStringLiteral(" ")},   {u'\u00a1', QStringLiteral("!")},   {u'\u00a2', QStringLiteral("c")},
        {u'\u00a3', QStringLiteral("GBP")}, {u'\u00a5', QStringLiteral("JPY")}, {u'\u00a6', QStringLiteral("|")},
        {u'\u00a7', QStringLiteral("S")},   {u'\u00a9', QStringLiteral("(c)")}, {u'\u00ab', QStringLiteral("\"")},
        {u'\u00ac', QStringLiteral("-")},   {u'\u00ad', QStringLiteral("")},    {u'\u00ae', QStringLiteral("(R)")},
        {u'\u00b0', QStringLiteral("o")},   {u'\u00b1', QStringLiteral("+-")},  {u'\u00b4', QStringLiteral("'")},
        {u'\u00b5', QStringLiteral("u")},   {u'\u00b6', QStringLiteral("P")},   {u'\u00b7', QStringLiteral(".")},
        {u'\u00bb', QStringLiteral("\"")},  {u'\u00bf', QStringLiteral("?")},   {u'\u00c6', QStringLiteral("AE")},
        {u'\u00d0', QStringLiteral("D")},   {u'\u00d7', QStringLiteral("x")},   {u'\u00d8', QStringLiteral("O")},
        {u'\u00de', QStringLiteral("Th")},  {u'\u00df', QStringLiteral("ss")},  {u'\u00e6', QStringLiteral("ae")},
        {u'\u00f0', QStringLiteral("d")},   {u'\u00f7', QStringLiteral("/")},   {u'\u00f8', QStringLiteral("o")},
        {u'\u00fe', QStringLiteral("th")},  {u'\u0110', QStringLiteral("D")},   {u'\u0111', QStringLiteral("d")},
        {u'\u0131', QStringLiteral("i")},   {u'\u0141', QStringLiteral("L")},   {u'\u0142', QStringLiteral("l")},
        {u'\u0152', QStringLiteral("OE")},  {u'\u0153', QStringLiteral("oe")},  {u'\u0192', QStringLiteral("f")},
        {u'\u02c6', QStringLiteral("^")},   {u'\u02dc', QStringLiteral("~")},   {u'\u2010', QStringLiteral("-")},
        {u'\u2011', QStringLiteral("-")},   {u'\u2012', QStringLiteral("-")},   {u'\u2013', QStringLiteral("-")},
        {u'\u2014', QStringLiteral("-")},   {u'\u2015', QStringLiteral("-")},   {u'\u2018', QStringLiteral("'")},
        {u'\u2019', QStringLiteral("'")},   {u'\u201a', QStringLiteral("'")},   {u'\u201c', QStringLiteral("\"")},
        {u'\u201d', QStringLiteral("\"")},  {u'\u201e', QStringLiteral("\"")},  {u'\u2020', QStringLiteral("+")},
        {u'\u2021', QStringLiteral("+")},   {u'\u2022', QStringLiteral("*")},   {u'\u2026', QStringLiteral("...")},
        {u'\u2030', QStringLiteral("%o")},  {u'\u2039', QStringLiteral("'")},   {u'\u203a', QStringLiteral("'")},
        {u'\u2044', QStringLiteral("/")},   {u'\u2212', QStringLiteral("-")},   {u'\u20ac', QStringLiteral("EUR")},
        {u'\u2122', QStringLiteral("TM")},
    };
    return forms;
}

// The plain form of one character (a letter with its marks taken off, a
// compatibility form written out); empty when it has none.
QString plainForm(QStringView character)
{
    if (character.size() == 1) {
        const char16_t c = character.front().unicode();
        if (isPlain(c))
            return character.toString();
        if (const auto found = nearestForms().constFind(c); found != nearestForms().constEnd())
            return *found;
    }
    QString plain;
    for (const QChar part : character.toString().normalized(QString::NormalizationForm_KD)) {
        if (isPlain(part.unicode()))
            plain += part;
        else if (const auto found = nearestForms().constFind(part.unicode()); found != nearestForms().constEnd())
            plain += *found;
        else if (part.category() != QChar::Mark_NonSpacing)
            return {}; // a part without a plain form: the whole character is left out
    }
    return plain;
}

// The length of the character at `at` (two for a surrogate pair).
qsizetype characterLength(const QString& text, qsizetype at)
{
    return text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
}

} // namespace

QString PlainChatText(const QString& typed)
{
    QString plain;
    plain.reserve(typed.size());
    for (qsizetype at = 0; at < typed.size();) {
        const qsizetype length = characterLength(typed, at);
        const QStringView character = QStringView(typed).mid(at, length);
        // "2" then "1/2" must not read as 21/2.
        if (length == 1 && character.front().decompositionTag() == QChar::Fraction && !plain.isEmpty() &&
            plain.back().isDigit())
            plain += QLatin1Char(' ');
        plain += plainForm(character);
        at += length;
    }
    return plain;
}

std::string PlainChatBytes(const std::string& latin1)
{
    const QString text = QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
    return PlainChatText(text).toStdString(); // every character is plain ASCII now
}

int PlainChatPosition(const QString& typed, int position)
{
    return static_cast<int>(PlainChatText(typed.left(position)).size());
}

} // namespace quilmar::online
