/*
 * Loads the first matching translation found in a list of directories and keeps it installed on
 * the application until the object is destroyed. The default list looks beside the binary holding
 * this code first, then beside the application.
 */
#include "translations/module_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <dlfcn.h>

namespace zuno {

ModuleTranslation::ModuleTranslation(const QLocale &locale, const QStringList &directories)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString &directory : directories) {
        if (translator->load(locale, QStringLiteral("zuno"), QStringLiteral("_"), directory)) {
            loadedFile_ = translator->filePath();
            break;
        }
    }
    // Installing fails without an application object. translator_ is set only after success, so
    // the destructor removes just what was installed.
    if (loadedFile_.isEmpty() || !QCoreApplication::installTranslator(translator.get()))
        return;
    translator_ = std::move(translator);
}

ModuleTranslation::~ModuleTranslation()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

QStringList ModuleTranslation::defaultDirectories()
{
    QStringList directories;
    // The library this code is in: the module's shared library in a host, the program in a test.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&ModuleTranslation::defaultDirectories), &info) && info.dli_fname)
        directories
            << QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteDir().filePath(QStringLiteral("translations"));
    // applicationDirPath needs an application object.
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
        // When this code is linked into the program itself, both lookups can give the same path,
        // which is then listed once.
        if (!directories.contains(beside))
            directories << beside;
    }
    return directories;
}

} // namespace zuno
