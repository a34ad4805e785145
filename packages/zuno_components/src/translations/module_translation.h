#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace zuno {

// The module's texts in the host's language, for as long as the object lives: the translation
// "zuno_<language>.qm" for `locale` (its UI languages in order, "zuno_fr_CA", "zuno_fr", ...) from
// the first of `directories` that has one, installed on the application. Without one every text
// stays the module's own. A translator the host installs on the application itself comes
// before this one (Qt asks the latest first), so a host may give its own texts.
class ModuleTranslation
{
public:
    explicit ModuleTranslation(const QLocale &locale = QLocale(),
                               const QStringList &directories = defaultDirectories());
    ~ModuleTranslation();
    ModuleTranslation(const ModuleTranslation &) = delete;
    ModuleTranslation &operator=(const ModuleTranslation &) = delete;

    // The file that was loaded; empty when none was.
    QString loadedFile() const { return loadedFile_; }

    // "translations" beside the module's library and beside the application.
    static QStringList defaultDirectories();

private:
    std::unique_ptr<QTranslator> translator_;
    QString loadedFile_;
};

} // namespace zuno
