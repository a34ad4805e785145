/*
 * Registers the font files a text theme needs with Qt's font database. registerBundledFonts lists
 * a directory, reads family and weight from each file name, asks bundledWeightsOf whether the
 * theme uses that face, and passes new ones to registerFile. The set of registered paths lasts for
 * the whole process and is not locked.
 */
#include "theme/bundled_fonts.h"

#include "theme/font_family.h"

#include <QDir>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QResource>

#include <tuple>

namespace zuno {

namespace {
bool registerFile(const QString &path)
{
    const QResource resource(path);
    // fromRawData does not copy, so it fits only uncompressed bytes that stay in place. Other
    // files are loaded by path.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                   reinterpret_cast<const char *>(resource.data()), static_cast<qsizetype>(resource.size()))) >= 0;
    return QFontDatabase::addApplicationFont(path) >= 0;
}
} // namespace

std::set<int> bundledWeightsOf(const TextTheme &theme, const QString &family)
{
    std::set<int> weights;
    std::apply(
        [&](const auto &...f) {
            (
                [&](const TextStyle &style) {
                    if (qtFontFamily(style.family) == family)
                        weights.insert(style.weight);
                }(theme.*(f.member)),
                ...);
        },
        TextTheme::fields());
    // A family without any style in the theme keeps an empty set, so none of its faces load.
    if (!weights.empty())
        weights.insert({700, 800});
    return weights;
}

int registerBundledFonts(const TextTheme &theme, const QString &directory)
{
    // Paths of the faces registered so far, for the whole process (the font database is).
    static std::set<QString> registered;
    // "Foo_Bar_400Regular.ttf" gives family "Foo_Bar" and weight 400: the greedy first group
    // splits at the last fitting underscore.
    static const QRegularExpression face(QStringLiteral("^(.+)_(\\d00)[A-Za-z]*\\.ttf$"));
    const QDir fonts(directory);
    int added = 0;
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const QRegularExpressionMatch match = face.match(file);
        const QString path = fonts.filePath(file);
        if (!match.hasMatch() || registered.count(path))
            continue;
        if (!bundledWeightsOf(theme, match.captured(1)).count(match.captured(2).toInt()))
            continue;
        // A failed file is not recorded, so a later call tries it again.
        if (registerFile(path)) {
            registered.insert(path);
            ++added;
        }
    }
    return added;
}

} // namespace zuno
