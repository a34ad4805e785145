#pragma once

#include "errors/failure.h"

#include <QRgb>
#include <QString>

namespace zuno {

// A colour text that does not parse as hexadecimal digits.
class HexColorError : public Failure
{
public:
    explicit HexColorError(QString input) : input_(std::move(input)) {}
    QString typeName() const override { return QStringLiteral("HexColorError"); }
    QString text() const override { return QStringLiteral("Invalid hexadecimal colour \"%1\"").arg(input_); }
    const QString &input() const { return input_; }

private:
    QString input_;
};

// "#3E66B9", "3E66B9" → 0xFF3E66B9; eight digits carry their own alpha. Only six- or
// seven-character texts get full opacity: "#FFF" is 0x00000FFF, not expanded. Longer digit runs
// keep their low 32 bits. Throws HexColorError for anything that is not hexadecimal.
QRgb fromHex(const QString &text);

} // namespace zuno
