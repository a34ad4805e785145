/*
 * Reads colour text one hexadecimal digit at a time, after adding full alpha where the length of
 * the text calls for it.
 */
#include "theme/hex_color.h"

namespace zuno {

namespace {
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}
} // namespace

QRgb fromHex(const QString &text)
{
    // The length is taken with the '#' still in place: "#3E66B9" has seven characters and becomes
    // "ff3E66B9".
    QString digits = (text.size() == 6 || text.size() == 7) ? QStringLiteral("ff") : QString();
    QString rest = text;
    // Only the first '#' is removed; a second one fails as a digit below.
    if (const auto hash = rest.indexOf(QLatin1Char('#')); hash >= 0)
        rest.remove(hash, 1);
    digits += rest;
    if (digits.isEmpty())
        throw HexColorError(text);
    // Unsigned shifts drop the high digits, leaving the low 32 bits.
    quint32 value = 0;
    for (const QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            throw HexColorError(text);
        value = (value << 4) | static_cast<quint32>(d);
    }
    return value;
}

} // namespace zuno
