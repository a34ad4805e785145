#pragma once

#include <QString>

namespace zuno {

// Fonts bundled with the components are named "packages/zuno_components/" + their name.
inline const QString kComponentsFontPrefix = QStringLiteral("packages/zuno_components/");

inline QString componentsFontFamily(const QString &name)
{
    return kComponentsFontPrefix + name;
}

// The Qt family a style's family draws with. The module loads the bundled Montserrat files as
// family "Montserrat", so stripping the prefix is enough; a name no loaded font has makes Qt
// fall back to the platform's font, which is what an unknown family should do.
// Note: Montserrat's Thin and ExtraLight files both declare weight 250 in their font tables, so
// Qt may draw weight 200 with the Thin face. The files are kept as published.
inline QString qtFontFamily(const QString &family)
{
    return family.startsWith(kComponentsFontPrefix) ? family.mid(kComponentsFontPrefix.size()) : family;
}

} // namespace zuno
