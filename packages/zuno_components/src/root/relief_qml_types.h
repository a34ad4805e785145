#pragma once

// The relief feature's QML types (their C++ lives in the feature's library).

#include "features/relief/presentation/relief_flow_item.h"
#include "features/relief/presentation/relief_welcome_item.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace zuno {

struct ReliefFlowForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::relief::ReliefFlowItem)
    QML_NAMED_ELEMENT(ReliefFlow)
};

struct ReliefWelcomeForeign
{
    Q_GADGET
    QML_FOREIGN(zuno::relief::ReliefWelcomeItem)
    QML_NAMED_ELEMENT(ReliefWelcome)
};

} // namespace zuno
