/*
 * Connects the relief providers to the views through the holder registry. Families are registered
 * with a converter from the QML argument to their 64-bit key, and operations with a function that
 * finds the flow's controller and starts the call. Answers arriving from QML are turned into text
 * on the way, since the flow stores and sends strings.
 */
#include "features/relief/domain/relief_holders.h"

#include "features/relief/domain/relief_assessment.h"
#include "features/relief/domain/relief_flow_controller.h"
#include "features/relief/domain/relief_step.h"
#include "qml/holder_registry.h"

#include <QLocale>

#include <cmath>

namespace zuno::relief {

namespace {
QString textOfValue(const QVariant &value)
{
    // QML numbers arrive as doubles: a whole number is written without a fraction.
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        // Below 2^53 in size a whole double is exact and fits a qint64, so 12.0 becomes "12" and
        // not "12.0" or an exponent form. The finite check comes first because casting infinity or
        // NaN to an integer is undefined.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.007199254740992e15)
            return QString::number(static_cast<qint64>(d));
        // The shortest text that reads back as the same number: what the user saw ("0.1"), not
        // the digits of the nearest double.
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    // Other types use QVariant's own conversion: a string stays as it is, and a bool becomes
    // "true" or "false".
    return value.toString();
}

std::shared_ptr<ReliefFlowController> controller(Container &c, const QVariant &argument)
{
    return c.read(reliefFlowControllerProvider(fromQml<qint64>(argument)).notifier());
}
} // namespace

QMap<QString, QString> reliefValuesFromQml(const QVariant &values)
{
    QMap<QString, QString> out;
    const QVariantMap map = fromQml<QVariantMap>(values);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.key(), textOfValue(it.value()));
    return out;
}

void registerReliefHolders()
{
    auto &holders = HolderRegistry::instance();
    const auto reliefId = [](const QVariant &v) { return fromQml<qint64>(v); };
    holders.addFamily(reliefFlowControllerProvider, reliefId);
    holders.addFamily(reliefStepProvider, reliefId);
    // The key here is an assessment id, unlike the relief id of the two families above.
    holders.addFamily(reliefAssessmentProvider, [](const QVariant &v) { return fromQml<qint64>(v); });
    // A finished step: the assessment step passes its values object, the others nothing.
    holders.addOperation(reliefFlowControllerProvider, QStringLiteral("fetchNextPage"),
                         [](Container &c, const QVariant &argument, const QVariantList &args) {
                             std::optional<QMap<QString, QString>> values;
                             // value(0) gives an invalid QVariant when the list is empty, so a
                             // call without arguments leaves `values` unset and nothing is merged.
                             const QVariant given = args.value(0);
                             if (given.isValid() && !given.isNull())
                                 values = reliefValuesFromQml(given);
                             // The task is not awaited: the view gets an empty result at once and
                             // learns the outcome from the flow's state.
                             controller(c, argument)->fetchNextPage(std::move(values));
                             return QVariant();
                         });
    holders.addOperation(reliefFlowControllerProvider, QStringLiteral("restart"),
                         [](Container &c, const QVariant &argument, const QVariantList &) {
                             controller(c, argument)->restart();
                             return QVariant();
                         });
}

} // namespace zuno::relief
