#pragma once

// QML element Holder: watches one registered holder for as long as it exists, so a page's
// holders live exactly as long as the page (they are disposed at the end of the turn after it
// goes).
//
//   Holder { id: assessment; name: "getAssessmentProvider"; argument: page.assessmentId }
//   AssessmentLoading { visible: assessment.loading }
//   ErrorScreen { visible: assessment.hasError }
//   AssessmentContent { visible: assessment.hasValue && !assessment.hasError; assessment: assessment.value }
//   ... onClicked: assessment.invoke("addAnswer", [text])
//
// `loading` is true only while there is nothing to show: a refresh keeps the previous value
// (refreshing), a reload after a changed dependency shows loading. Plain and notifier holders are
// "data", or "error" when their build failed. The holder comes from the nearest enclosing
// HolderScope, or else from the root container installed for the engine (setRootContainer).
// A name nobody registered shows as an error with that message in errorText. Each property has
// its own change signal: a binding to `loading` is not re-evaluated when only the value changes.
// A list of records is also offered as `model`, whose rows change one by one (ListValueModel).

#include "qml/list_value_model.h"
#include "state/container.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zuno {

struct HolderState;
class HolderScope;

class Holder : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QVariant argument READ argument WRITE setArgument NOTIFY argumentChanged FINAL)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged FINAL)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY hasValueChanged FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY hasErrorChanged FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged FINAL)
    // The rows of a list of records as a list model (ListValueModel); null for other values.
    Q_PROPERTY(zuno::ListValueModel *model READ model NOTIFY modelChanged FINAL)

public:
    explicit Holder(QObject *parent = nullptr);
    ~Holder() override;

    QString name() const { return name_; }
    void setName(const QString &name);
    QVariant argument() const { return argument_; }
    void setArgument(const QVariant &argument);

    QVariant value() const;
    QString status() const;
    bool loading() const;
    bool refreshing() const;
    bool hasValue() const;
    bool hasError() const;
    QString errorText() const;
    ListValueModel *model() const { return model_; }

    // Calls a registered operation of this holder with the Holder's argument; a failure becomes a
    // JavaScript error in the caller.
    Q_INVOKABLE QVariant invoke(const QString &operation, const QVariantList &args = {});

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void nameChanged();
    void argumentChanged();
    void valueChanged();
    void statusChanged();
    void loadingChanged();
    void refreshingChanged();
    void hasValueChanged();
    void hasErrorChanged();
    void errorTextChanged();
    void modelChanged();

private:
    Container *findContainer();
    void subscribe();
    void detach();
    void apply(const HolderState &state);
    void applyModel();

    QString name_;
    QVariant argument_;
    bool completed_ = false;
    bool detached_ = false;
    QPointer<HolderScope> scope_;
    QMetaObject::Connection scopeChanged_;
    QMetaObject::Connection scopeGoing_;
    Subscription subscription_;
    std::unique_ptr<HolderState> state_;
    ListValueModel *model_ = nullptr;
};

} // namespace zuno
