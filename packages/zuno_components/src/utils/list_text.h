#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace zuno {

// The items on separate lines, no break at the end; "None" for no items.
inline QString addBreakLinesToList(const QList<QString> &items)
{
    if (items.isEmpty())
        return QStringLiteral("None");
    return items.join(QLatin1Char('\n'));
}

// True when some element of `a` equals an element of `b` (texts exactly, case-sensitive).
template <class A, class B>
bool elementsAppearInBothList(const A &a, const B &b)
{
    return std::any_of(std::begin(a), std::end(a),
                       [&b](const auto &x) { return std::find(std::begin(b), std::end(b), x) != std::end(b); });
}

} // namespace zuno
