#include "translations/module_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zuno;

namespace {

QString leaveAnyway()
{
    return QCoreApplication::translate("AlertDialogView", "Leave Anyway");
}

// The build's pseudo-translation, installed as the module's French.
class ModuleTranslationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZUNO_PSEUDO_QM), folder.filePath(QStringLiteral("zuno_fr.qm"))));
    }
    QTemporaryDir folder;
};

TEST_F(ModuleTranslationTest, TheHostsLanguageIsLoadedFromTheFirstFolderThatHasItAndGoesWithIt)
{
    {
        ModuleTranslation translation(QLocale(QStringLiteral("fr_CA")),
                                      {folder.filePath(QStringLiteral("missing")), folder.path()});
        EXPECT_EQ(translation.loadedFile(), QDir(folder.path()).filePath(QStringLiteral("zuno_fr.qm")))
            << "fr_CA falls back to fr";
        EXPECT_EQ(leaveAnyway(), QStringLiteral("[Lééáávéé ÁÁñýwááý]"));
        EXPECT_EQ(QCoreApplication::translate("SessionBuilderPage", "Session Builder"),
                  QStringLiteral("[Šééššííóóñ Búúííldéér]"));
    }
    EXPECT_EQ(leaveAnyway(), QStringLiteral("Leave Anyway")) << "the module's own texts once it is gone";
}

TEST_F(ModuleTranslationTest, WithoutATranslationEveryTextIsTheModulesOwn)
{
    for (const char *locale : {"de_DE", "en_US", "C"}) {
        ModuleTranslation translation(QLocale(QString::fromLatin1(locale)), {folder.path()});
        EXPECT_TRUE(translation.loadedFile().isEmpty()) << locale;
        EXPECT_EQ(leaveAnyway(), QStringLiteral("Leave Anyway")) << locale;
    }
}

} // namespace
