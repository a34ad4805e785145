#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuno {

// One panel of a ZunoExpansionPanelList (QML type ZunoExpansionPanelRadio), told apart by
// `value` (a double: a value's 64-bit id would be cut by an int). `headerBuilder` makes the
// header; it may declare `property bool isExpanded`, which follows the panel's open state. The
// header and the body may declare `property ZunoExpansionPanelRadio panel` (or a type made from
// it), which is given this panel. `title` names the panel on its expand button, so a screen reader
// tells the buttons apart. `checked` is the owner's word for "this panel's value is the pick", and
// `press()` a header's own press (a screen reader's), which the owner answers through `pressed`.
class ZunoExpansionPanelRadio : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    Q_PROPERTY(QQmlComponent *headerBuilder READ headerBuilder WRITE setHeaderBuilder NOTIFY headerBuilderChanged FINAL)
    Q_PROPERTY(QQmlComponent *body READ body WRITE setBody NOTIFY bodyChanged FINAL)
    Q_PROPERTY(bool canTapOnHeader READ canTapOnHeader WRITE setCanTapOnHeader NOTIFY canTapOnHeaderChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged FINAL)
    Q_PROPERTY(qreal elevation READ elevation WRITE setElevation NOTIFY elevationChanged FINAL)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged FINAL)

public:
    explicit ZunoExpansionPanelRadio(QObject *parent = nullptr) : QObject(parent) {}

    double value() const { return value_; }
    void setValue(double value) { set(value_, value, &ZunoExpansionPanelRadio::valueChanged); }
    QString title() const { return title_; }
    void setTitle(const QString &title) { set(title_, title, &ZunoExpansionPanelRadio::titleChanged); }
    QQmlComponent *headerBuilder() const { return headerBuilder_; }
    void setHeaderBuilder(QQmlComponent *component)
    {
        set(headerBuilder_, QPointer(component), &ZunoExpansionPanelRadio::headerBuilderChanged);
    }
    QQmlComponent *body() const { return body_; }
    void setBody(QQmlComponent *component) { set(body_, QPointer(component), &ZunoExpansionPanelRadio::bodyChanged); }
    bool canTapOnHeader() const { return canTapOnHeader_; }
    void setCanTapOnHeader(bool can) { set(canTapOnHeader_, can, &ZunoExpansionPanelRadio::canTapOnHeaderChanged); }
    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor &colour)
    {
        set(backgroundColor_, colour, &ZunoExpansionPanelRadio::backgroundColorChanged);
    }
    qreal elevation() const { return elevation_; }
    void setElevation(qreal elevation) { set(elevation_, elevation, &ZunoExpansionPanelRadio::elevationChanged); }
    bool checked() const { return checked_; }
    void setChecked(bool checked) { set(checked_, checked, &ZunoExpansionPanelRadio::checkedChanged); }

    Q_INVOKABLE void press() { Q_EMIT pressed(); }

Q_SIGNALS:
    // One signal per property: a binding of one over another (`canTapOnHeader: !checked`) would
    // otherwise be woken by its own write.
    void valueChanged();
    void titleChanged();
    void headerBuilderChanged();
    void bodyChanged();
    void canTapOnHeaderChanged();
    void backgroundColorChanged();
    void elevationChanged();
    void checkedChanged();
    void pressed();

private:
    template <class T>
    void set(T &member, const T &value, void (ZunoExpansionPanelRadio::*changed)())
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT(this->*changed)();
    }

    double value_ = 0;
    QString title_;
    // Guarded: a component may go before the panel that names it.
    QPointer<QQmlComponent> headerBuilder_;
    QPointer<QQmlComponent> body_;
    bool canTapOnHeader_ = false;
    QColor backgroundColor_ = Qt::white;
    qreal elevation_ = 2;
    bool checked_ = false;
};

} // namespace zuno
