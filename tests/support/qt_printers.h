/*
 * GoogleTest finds these overloads by argument-dependent lookup, so they sit in the global
 * namespace, where Qt's types live.
 */
#pragma once

#include <QString>
#include <QVariant>

#include <ostream>

// Readable GoogleTest failure messages for Qt values.
inline void PrintTo(const QString &value, std::ostream *out)
{
    *out << '"' << value.toStdString() << '"';
}

inline void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << "QVariant(" << value.typeName() << ": " << value.toString().toStdString() << ')';
}
