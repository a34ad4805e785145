#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// The state of a ZunoExpansionPanelList: which panel is open (by its value; none at first). Values
// are numbers as QML has them (doubles): a 64-bit id stays whole up to 2^53.
// A tap reports through expansionCallback, in order: every other panel that is the open one
// closes (its position, false), then the tapped one (its position, its new state).
class ExpansionPanelListState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasOpenPanel READ hasOpenPanel NOTIFY openPanelChanged FINAL)
    Q_PROPERTY(double openPanelValue READ openPanelValue NOTIFY openPanelChanged FINAL)

public:
    explicit ExpansionPanelListState(QObject *parent = nullptr) : QObject(parent) {}

    bool hasOpenPanel() const { return hasOpen_; }
    double openPanelValue() const { return openValue_; }

    Q_INVOKABLE bool isOpen(double value) const { return hasOpen_ && openValue_ == value; }
    // A tap on the panel at `index`; `values` are the panels' values in order.
    Q_INVOKABLE void tap(int index, const QVariantList &values);
    // The list starts with the panel of this value open (the initially open panel): nothing is
    // reported, as nothing was tapped.
    Q_INVOKABLE void openInitially(double value);

Q_SIGNALS:
    void openPanelChanged();
    void expansionCallback(int index, bool isExpanded);

private:
    bool hasOpen_ = false;
    double openValue_ = 0;
};

} // namespace zuno
