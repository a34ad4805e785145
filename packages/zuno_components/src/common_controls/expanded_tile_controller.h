#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// Whether one ExpandedTile is open; every change is told, a collapse of a closed tile too.
class ExpandedTileController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY changed FINAL)

public:
    explicit ExpandedTileController(QObject *parent = nullptr) : QObject(parent) {}

    bool isExpanded() const { return isExpanded_; }

    Q_INVOKABLE void toggle()
    {
        isExpanded_ = !isExpanded_;
        Q_EMIT changed();
    }
    Q_INVOKABLE void collapse()
    {
        isExpanded_ = false;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    bool isExpanded_ = false;
};

} // namespace zuno
