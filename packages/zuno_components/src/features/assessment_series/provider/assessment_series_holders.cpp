/*
 * Connects the series page's QML views to the series code: one family holder for what the page
 * shows, and named operations for what the user does. Each operation converts its loosely typed
 * arguments with fromQml and hands over to the series notifier or to one of the navigation
 * functions. The family argument is the series id; page route ids come in the argument list.
 */
#include "features/assessment_series/provider/assessment_series_holders.h"

#include "features/assessment_series/provider/assessment_series_view.h"
#include "navigation/navigator_provider.h"
#include "qml/holder_registry.h"

namespace zuno {

void registerAssessmentSeriesHolders()
{
    auto &holders = HolderRegistry::instance();
    holders.addFamily(assessmentSeriesViewProvider, [](const QVariant &id) { return fromQml<qint64>(id); });

    // Registered on the view provider although the answer goes to the series provider: the view
    // provider watches the series, so the change comes back to the page through it.
    holders.addOperation(assessmentSeriesViewProvider, QStringLiteral("addAnswer"),
                         [](Container &c, const QVariant &argument, const QVariantList &args) {
                             // QList::value gives an invalid QVariant when the view passes no
                             // argument, where at() would read outside the list.
                             c.read(assessmentSeriesProvider(fromQml<qint64>(argument)).notifier())
                                 ->addAnswer(fromQml<std::optional<QString>>(args.value(0)));
                             return QVariant();
                         });
    holders.addOperation(assessmentSeriesViewProvider, QStringLiteral("back"),
                         [](Container &c, const QVariant &argument, const QVariantList &args) {
                             seriesBack(c, fromQml<qint64>(argument), fromQml<int>(args.value(0)));
                             return QVariant();
                         });
    holders.addOperation(assessmentSeriesViewProvider, QStringLiteral("action"),
                         [](Container &c, const QVariant &argument, const QVariantList &) {
                             // Returns without waiting for a submission it starts; the page
                             // follows that through the status.
                             seriesAction(c, fromQml<qint64>(argument));
                             return QVariant();
                         });
    holders.addOperation(assessmentSeriesViewProvider, QStringLiteral("leave"),
                         [](Container &c, const QVariant &, const QVariantList &args) {
                             // The task is not awaited, so the operation returns while the dialog
                             // is still open. The second argument, the colour, may be missing.
                             askToLeaveSeries(c.read(navigatorProvider), fromQml<int>(args.value(0)), args.value(1));
                             return QVariant();
                         });
    holders.addOperation(assessmentSeriesViewProvider, QStringLiteral("showComplete"),
                         [](Container &c, const QVariant &argument, const QVariantList &args) {
                             Navigator *navigator = c.read(navigatorProvider);
                             const auto &state = c.read(assessmentSeriesProvider(fromQml<qint64>(argument)));
                             // False without a navigator or when the page is not on top, so the
                             // view can tell that no dialog opened.
                             return QVariant(navigator && showSeriesComplete(*navigator, fromQml<int>(args.value(0)),
                                                                             state.assessmentInfo));
                         });
    holders.addOperation(assessmentSeriesViewProvider, QStringLiteral("seeAll"),
                         [](Container &c, const QVariant &, const QVariantList &) {
                             if (Navigator *navigator = c.read(navigatorProvider))
                                 seriesSeeAll(*navigator);
                             return QVariant();
                         });
}

} // namespace zuno
