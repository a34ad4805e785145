#include "common_controls/view_images.h"
#include "features/assessment/provider/assessment_navigation.h"
#include "features/assessment_series/provider/assessment_series_view.h"
#include "qml/platform_qml.h"
#include "root/views.h"
#include "routing/pages.h"
#include "routing/zuno_dialog.h"

#include "../assessments/assessment_test_content.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

using namespace zuno;
using namespace zuno::test;

namespace {

// Every page, dialog and sheet the assessment features open names a QML type of the module that
// compiles, and every argument the route hands over is a property of that type. A misspelt page
// or argument would otherwise show only when a UI test happens to walk that path.
TEST(AssessmentRoutesTest, EveryRouteResolvesToATypeThatTakesItsArguments)
{
    registerViews();
    // The pages made here ask the loopback server only.
    AssessmentServer content;
    Container container;
    configureFor(container, content.server.baseUrl());
    QQmlEngine engine;
    setupPlatformQml(engine, container);
    addViewImageProviders(engine);
    const auto resolve = Navigator::pagesUnder(viewsUrl());

    const api::Assessment assessment = makeAssessment(3);
    const assessments::AssessmentInfo series = seriesTile(101, {makeAssessment(4)});
    const std::vector<Route> routes = {
        AssessmentsPage::route(),
        AssessmentPage::route(3),
        AssessmentSeriesPage::route(101),
        assessmentInfoRoute(assessment),
        assessmentCompleteRoute(assessment),
        assessmentSeriesCompleteRoute(series),
        seriesLeaveDialogRoute(QColor(Qt::red)),
    };
    for (const Route &route : routes) {
        SCOPED_TRACE(route.name.toStdString());
        // The module's dialog shows its child type with the child's own arguments.
        std::vector<std::pair<QString, QVariantMap>> types = {{route.page, route.arguments}};
        if (route.name == ZunoDialog::kRouteName)
            types.emplace_back(route.arguments.value(QStringLiteral("child")).toString(),
                               route.arguments.value(QStringLiteral("childArguments")).toMap());
        for (const auto &[type, arguments] : types) {
            SCOPED_TRACE(type.toStdString());
            QQmlComponent component(&engine, resolve(type));
            ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
            std::unique_ptr<QObject> made(component.createWithInitialProperties(arguments));
            ASSERT_NE(made, nullptr) << component.errorString().toStdString();
            EXPECT_TRUE(component.errors().isEmpty()) << component.errorString().toStdString();
            for (auto argument = arguments.begin(); argument != arguments.end(); ++argument)
                EXPECT_GE(made->metaObject()->indexOfProperty(argument.key().toUtf8().constData()), 0)
                    << "no property " << argument.key().toStdString();
        }
    }
}

} // namespace
