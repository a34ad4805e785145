#pragma once

#include "state/state.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace zuno::relief {

// The welcome page's controller (QML type ReliefWelcome): GET STARTED opens the flow page.
//
//   ReliefWelcome { id: welcome; reliefId: page.reliefId; routeId: NavigatorRoute.routeId }
//   FilledButton { text: "GET STARTED"; onClicked: welcome.getStarted() }
//
// The welcome page watches no holder: it asks the server nothing.
class ReliefWelcomeItem : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ReliefWelcome)
    Q_INTERFACES(QQmlParserStatus)
    // A double: the ids are 64-bit; a number that is no exact id opens nothing.
    Q_PROPERTY(double reliefId READ reliefId WRITE setReliefId NOTIFY setupChanged FINAL)
    // The welcome page's route: the flow opens only from the top (0: not known, no check).
    Q_PROPERTY(int routeId READ routeId WRITE setRouteId NOTIFY setupChanged FINAL)

public:
    explicit ReliefWelcomeItem(QObject *parent = nullptr);
    ~ReliefWelcomeItem() override;

    double reliefId() const { return reliefIdValue_; }
    void setReliefId(double id);
    int routeId() const { return routeId_; }
    void setRouteId(int id);

    // Pushes the flow page of this relief id. A flow visited before shows its step as it was;
    // one whose request failed asks again for that step (reenterReliefFlow). A second tap while
    // the flow page comes in opens no second one.
    Q_INVOKABLE void getStarted();

    // Acts in `container` (componentComplete uses the item's own container).
    void attach(Container &container);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void setupChanged();

private:
    Container *container_ = nullptr;
    std::weak_ptr<const void> containerAlive_;
    double reliefIdValue_ = 0;
    std::optional<qint64> reliefId_ = 0;
    int routeId_ = 0;
};

} // namespace zuno::relief
