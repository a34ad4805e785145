/*
 * Connects the assessment page's providers to the registry that the QML views use. The families
 * added here get a converter from the QML argument to their key; the operations are closures given
 * the container, the family's argument and the call's own arguments. Those on the content provider
 * rebuild the assessment from the argument and use it as the key of assessmentInputProvider, so
 * they change the very state that assessmentContentProvider watches, and the view follows.
 */
#include "features/assessment/provider/assessment_holders.h"

#include "features/assessment/provider/assessment_content.h"
#include "features/assessment/provider/assessment_navigation.h"
#include "features/assessments/provider/assessments_provider.h"
#include "navigation/navigator_provider.h"
#include "qml/holder_registry.h"
#include "qml/record_from_qml.h"
#include "services/assessments_repository_provider.h"

namespace zuno {

namespace {
api::Assessment assessmentOf(const QVariant &argument)
{
    return recordFromQml<api::Assessment>(argument);
}

// Reads the notifier without watching it, as an operation runs once per call. What keeps the
// answer state between calls is the view's watch on assessmentContentProvider.
std::shared_ptr<AssessmentInput> inputOf(Container &c, const QVariant &argument)
{
    return c.read(assessmentInputProvider(assessmentOf(argument)).notifier());
}
} // namespace

void registerAssessmentHolders()
{
    auto &holders = HolderRegistry::instance();
    holders.addFamily(getAssessmentProvider, [](const QVariant &id) { return fromQml<qint64>(id); });
    holders.addFamily(assessmentContentProvider, assessmentOf);

    holders.addOperation(assessmentContentProvider, QStringLiteral("addAnswer"),
                         [](Container &c, const QVariant &argument, const QVariantList &args) {
                             // QVariantList::value gives an invalid QVariant when the view passes
                             // no argument, where indexing would run past the end.
                             inputOf(c, argument)->addAnswer(fromQml<std::optional<QString>>(args.value(0)));
                             return QVariant();
                         });
    holders.addOperation(assessmentContentProvider, QStringLiteral("confirm"),
                         [](Container &c, const QVariant &argument, const QVariantList &) {
                             const auto input = inputOf(c, argument);
                             // The state is checked again at the moment of the press, because
                             // confirmAnswer does not look at the status. submitAnswers sets
                             // inProgress before its wait, so a quick second press stops here and
                             // does not submit twice.
                             if (confirmOffered(input->state()))
                                 input->confirmAnswer();
                             return QVariant();
                         });
    // The values object a caller's own action receives in place of a submission.
    holders.addOperation(assessmentContentProvider, QStringLiteral("mapValues"),
                         [](Container &c, const QVariant &argument, const QVariantList &) {
                             return rec::toVariant(inputOf(c, argument)->state().mapValues());
                         });
    holders.addOperation(assessmentContentProvider, QStringLiteral("showInfo"),
                         [](Container &c, const QVariant &argument, const QVariantList &args) {
                             Navigator *navigator = c.read(navigatorProvider);
                             // Without a navigator the && stops before the dereference and the
                             // view receives false.
                             return QVariant(navigator && showAssessmentInfo(*navigator, fromQml<int>(args.value(0)),
                                                                             assessmentOf(argument)));
                         });
    holders.addOperation(
        assessmentContentProvider, QStringLiteral("showComplete"),
        [](Container &c, const QVariant &argument, const QVariantList &args) {
            Navigator *navigator = c.read(navigatorProvider);
            return QVariant(navigator &&
                            showAssessmentComplete(*navigator, fromQml<int>(args.value(0)), assessmentOf(argument)));
        });

    holders.addOperation(nextAssessmentIdProvider, QStringLiteral("continue"),
                         [](Container &c, const QVariant &argument, const QVariantList &) {
                             // The argument here is an assessment id, not a whole record as in the
                             // operations above. When there is no next id, nothing happens.
                             if (const auto nextId = c.read(nextAssessmentIdProvider(fromQml<qint64>(argument))))
                                 continueToNextAssessment(c, *nextId);
                             return QVariant();
                         });
    holders.addOperation(nextAssessmentIdProvider, QStringLiteral("seeAll"),
                         [](Container &c, const QVariant &, const QVariantList &) {
                             // The list is the same whichever assessment was finished, so the
                             // argument is ignored.
                             if (Navigator *navigator = c.read(navigatorProvider))
                                 seeAllAssessments(*navigator);
                             return QVariant();
                         });
}

} // namespace zuno
