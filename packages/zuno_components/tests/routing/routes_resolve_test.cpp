#include "common_controls/view_images.h"
#include "features/assessment/provider/assessment_navigation.h"
#include "features/assessment/provider/assessment_routes.h"
#include "features/assessment_series/provider/assessment_series_routes.h"
#include "features/assessment_series/provider/assessment_series_view.h"
#include "features/assessments/provider/assessments_routes.h"
#include "features/dashboard/provider/dashboard_routes.h"
#include "features/directory/view/directory_routes.h"
#include "features/health_score/domain/health_score_routes.h"
#include "features/prescription/provider/prescription_page_routes.h"
#include "features/prescription/provider/prescription_routes.h"
#include "features/prescriptions/provider/prescriptions_routes.h"
#include "features/relief/domain/relief_routes.h"
#include "features/workout/provider/workout_routes.h"
#include "qml/platform_qml.h"
#include "root/root_routes.h"
#include "root/views.h"
#include "routing/view_table.h"
#include "routing/zuno_dialog.h"

#include "../features/assessments/assessment_test_content.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>
#include <set>

using namespace zuno;
using namespace zuno::test;

namespace {

// Every route the module opens, one table per feature (by its QML module), each route made by the
// factory in that feature's routes header. A feature that gains a page, dialog or sheet adds its
// factory to its own table.
struct FeatureRoutes
{
    QString module;
    std::vector<Route> routes;
};

std::vector<FeatureRoutes> routesByFeature(const QString &serverUrl)
{
    const api::Assessment assessment = makeAssessment(3);
    const assessments::AssessmentInfo series = seriesTile(101, {makeAssessment(4)});
    api::PrescribedExercise exercise;
    exercise.id = 11;
    exercise.name = QStringLiteral("Cat Cow");
    exercise.recommendedDuration = 60;
    const auto module = [](const char *uri) { return QString::fromLatin1(uri); };
    return {
        {module("Zuno"), {ErrorEmptyKeysPage::route()}},
        {module("Zuno.Directory"), {DirectoryPage::route()}},
        {module("Zuno.Dashboard"), {HealthDashboardPage::route()}},
        {module("Zuno.HealthScore"), {HealthScorePage::route()}},
        {module("Zuno.Assessments"), {AssessmentsPage::route()}},
        {module("Zuno.Assessment"),
         {AssessmentPage::route(3), assessmentInfoRoute(assessment), assessmentCompleteRoute(assessment)}},
        {module("Zuno.AssessmentSeries"),
         {AssessmentSeriesPage::route(101), assessmentSeriesCompleteRoute(series),
          seriesLeaveDialogRoute(QColor(Qt::red)), seriesLeaveDialogRoute(QVariant())}},
        {module("Zuno.Prescriptions"), {PrescriptionsPage::route()}},
        {module("Zuno.Prescription"),
         {PrescriptionPage::route(0, 11), PrescriptionPage::route(std::nullopt, 11),
          PrescriptionPreviewDialog::route(1, exercise, 5), prescriptionAudioSettingsRoute()}},
        {module("Zuno.Relief"), {ReliefPage::route(7), ReliefFlowPage::route(7)}},
        {module("Zuno.Workout"),
         {SessionBuilderPage::route(), SessionLoadingPage::route(), SessionDetailsPage::route(),
          SessionExercisesPage::route(), SessionsPage::route(), workout::sessionLeaveDialogRoute(),
          workout::workoutAudioSettingsRoute(),
          workout::exerciseVideoDialogRoute(QStringLiteral("Plank"), serverUrl + QStringLiteral("/media/plank.mp4"))}},
    };
}

std::vector<Route> everyRoute(const QString &serverUrl)
{
    std::vector<Route> out;
    for (const FeatureRoutes &feature : routesByFeature(serverUrl))
        out.insert(out.end(), feature.routes.begin(), feature.routes.end());
    return out;
}

// The type a route shows, and for the module's dialog its child.
std::set<QString> typesShownBy(const std::vector<Route> &routes)
{
    std::set<QString> out;
    for (const Route &route : routes) {
        out.insert(route.page);
        if (route.name == ZunoDialog::kRouteName)
            out.insert(route.arguments.value(QStringLiteral("child")).toString());
    }
    return out;
}

// Each route names a QML type of the module that compiles, and every argument the route hands
// over is a property of that type; the module's dialog names its child type, checked the same way
// with the child's arguments. A misspelt page, dialog or argument fails here (the type's file is
// not found, or the property is not there) instead of only when a UI test walks that path.
TEST(RoutesResolveTest, EveryRouteNamesATypeThatTakesItsArguments)
{
    registerViews();
    // The pages made here ask the loopback server only.
    AssessmentServer content;
    Container container;
    configureFor(container, content.server.baseUrl());
    QQmlEngine engine;
    setupPlatformQml(engine, container);
    addViewImageProviders(engine);
    const auto resolve = viewPages();

    for (const Route &route : everyRoute(content.server.baseUrl())) {
        SCOPED_TRACE(route.name.toStdString());
        std::vector<std::pair<QString, QVariantMap>> types = {{route.page, route.arguments}};
        if (route.name == ZunoDialog::kRouteName) {
            const QString child = route.arguments.value(QStringLiteral("child")).toString();
            EXPECT_FALSE(child.isEmpty()) << "a dialog without a child";
            types.emplace_back(child, route.arguments.value(QStringLiteral("childArguments")).toMap());
        }
        for (const auto &[type, arguments] : types) {
            SCOPED_TRACE(type.toStdString());
            QQmlComponent component(&engine, resolve(type));
            // Every route is checked, so one run names every misspelt type.
            if (!component.isReady()) {
                ADD_FAILURE() << component.errorString().toStdString();
                continue;
            }
            std::unique_ptr<QObject> made(component.createWithInitialProperties(arguments));
            if (!made) {
                ADD_FAILURE() << component.errorString().toStdString();
                continue;
            }
            EXPECT_TRUE(component.errors().isEmpty()) << component.errorString().toStdString();
            for (auto argument = arguments.begin(); argument != arguments.end(); ++argument)
                EXPECT_GE(made->metaObject()->indexOfProperty(argument.key().toUtf8().constData()), 0)
                    << "no property " << argument.key().toStdString();
        }
    }
}

// A page or dialog file with no factory in the list above would go unchecked: every one, in
// every view module, is shown by a listed route, but for the views drawn inside another page.
TEST(RoutesResolveTest, EveryPageAndDialogOfEveryModuleIsAListedRoute)
{
    registerViews();
    const std::set<QString> shown = typesShownBy(everyRoute(QStringLiteral("http://127.0.0.1:1")));
    const std::set<QString> notRoutes = {
        QStringLiteral("ReliefFlowSuccessPage"), // a step of ReliefFlowPage
    };
    const ViewTable &table = ViewTable::instance();
    ASSERT_FALSE(table.modules().isEmpty()) << "no view module registered";
    int views = 0;
    for (const QString &module : table.modules()) {
        SCOPED_TRACE(module.toStdString());
        for (const QString &type : table.typesOf(module)) {
            // The table names files that are there.
            EXPECT_TRUE(QFile::exists(QLatin1Char(':') + table.urlOf(type).path()))
                << table.urlOf(type).toString().toStdString();
            ++views;
            if (!type.endsWith(QLatin1String("Page")) && !type.endsWith(QLatin1String("Dialog")))
                continue;
            EXPECT_TRUE(shown.count(type) || notRoutes.count(type))
                << type.toStdString() << " is opened by no listed route";
        }
    }
    EXPECT_GT(views, 0);
}

// Each route is shown from the module that owns its type, and the module's files are where the
// navigator looks for them: the route table and the modules agree.
TEST(RoutesResolveTest, EveryRouteIsOwnedByAViewModule)
{
    registerViews();
    const auto resolve = viewPages();
    for (const QString &type : typesShownBy(everyRoute(QStringLiteral("http://127.0.0.1:1")))) {
        SCOPED_TRACE(type.toStdString());
        const QString module = ViewTable::instance().moduleOf(type);
        ASSERT_FALSE(module.isEmpty()) << "no module owns it";
        EXPECT_EQ(resolve(type),
                  QUrl(QStringLiteral("qrc:/qt/qml/") + QString(module).replace(QLatin1Char('.'), QLatin1Char('/')) +
                       QLatin1Char('/') + type + QStringLiteral(".qml")));
    }
}

// A page's factory sits with the feature that owns the page: a page route in another feature's
// table (a factory put in the wrong routes header) fails here. Dialogs and sheets may show a
// shared view (the audio settings, the furniture's dialog), so only pages are held to it.
TEST(RoutesResolveTest, EachFeatureOpensItsOwnPages)
{
    registerViews();
    for (const FeatureRoutes &feature : routesByFeature(QStringLiteral("http://127.0.0.1:1"))) {
        SCOPED_TRACE(feature.module.toStdString());
        EXPECT_FALSE(feature.routes.empty());
        for (const Route &route : feature.routes) {
            if (route.kind != RouteKind::page)
                continue;
            EXPECT_EQ(ViewTable::instance().moduleOf(route.page), feature.module) << route.page.toStdString();
        }
    }
}

} // namespace
