#pragma once

#include <QString>

namespace zuno {

// "hELLO" → "Hello": the first character upper case, the rest lower case.
QString toCapitalized(const QString &text);

// "full  BODY workout" → "Full Body Workout": blank runs become one blank, each word is
// capitalised; a leading or trailing blank stays.
QString toTitleCase(const QString &text);

} // namespace zuno
