/*
 * Keeps a QML element in step with one registered holder. Setters and scope signals lead to
 * subscribe(), which picks a container and has HolderRegistry watch the name there. Every reported
 * state passes through apply(), the one place that replaces state_ and announces the difference.
 * Nothing is watched before componentComplete(), so a name and argument set during creation cost
 * one subscription, not two.
 */
#include "qml/holder.h"

#include "qml/holder_registry.h"
#include "qml/holder_scope.h"
#include "qml/platform_qml.h"

#include <QQmlEngine>

#include <stdexcept>

namespace zuno {

Holder::Holder(QObject *parent) : QObject(parent), state_(std::make_unique<HolderState>()) {}

// Defined here because the header only declares HolderState, and unique_ptr needs the full type to
// delete it.
Holder::~Holder() = default;

void Holder::setName(const QString &name)
{
    if (name == name_)
        return;
    name_ = name;
    Q_EMIT nameChanged();
    if (completed_)
        subscribe();
}

void Holder::setArgument(const QVariant &argument)
{
    // QVariant can call int 1 and double 1.0 equal, so the type is compared too; a changed type
    // also needs a new subscription.
    if (argument == argument_ && argument.metaType() == argument_.metaType())
        return;
    argument_ = argument;
    Q_EMIT argumentChanged();
    if (completed_)
        subscribe();
}

void Holder::componentComplete()
{
    completed_ = true;
    subscribe();
}

Container *Holder::findContainer()
{
    HolderScope *scope = HolderScope::enclosing(this);
    // Connections are remade only when the enclosing scope differs; otherwise each call would add
    // another pair and one change would run subscribe() several times.
    if (scope != scope_) {
        disconnect(scopeChanged_);
        disconnect(scopeGoing_);
        scope_ = scope;
        if (scope) {
            scopeChanged_ = connect(scope, &HolderScope::containerChanged, this, &Holder::subscribe);
            scopeGoing_ = connect(scope, &HolderScope::containerGoing, this, &Holder::detach);
        }
    }
    if (scope)
        return scope->container();
    return rootContainer(qmlEngine(this));
}

void Holder::subscribe()
{
    detached_ = false;
    // The previous subscription closes only after the new one exists.
    Subscription previous = std::move(subscription_);
    // An empty name shows the default state: status "loading" and no value, so loading() is true.
    if (name_.isEmpty()) {
        apply(HolderState());
        return;
    }
    Container *container = findContainer();
    if (!container) {
        apply(HolderState::failed(std::make_exception_ptr(
            std::logic_error("no state container: the embedding installs one with setRootContainer"))));
        return;
    }
    // watch() reports the current state to apply() before it returns, so the properties change
    // while subscription_ is not yet assigned.
    try {
        subscription_ = HolderRegistry::instance().watch(name_, *container, argument_,
                                                         [this](const HolderState &state) { apply(state); });
    } catch (...) {
        apply(HolderState::failed(std::current_exception()));
    }
}

void Holder::detach()
{
    // The scope's container is going away with the items below it: nothing left to show.
    subscription_.close();
    // state_ is left alone, so bindings keep the last value; invoke() fails until subscribe()
    // clears the flag.
    detached_ = true;
}

void Holder::apply(const HolderState &state)
{
    if (*state_ == state)
        return;
    // The getters read state_, so their answers are saved before it is overwritten. Signals wait
    // until state and model are both new, so handlers see them agree. Going from a first load to
    // the value 5 announces value, status, loading and hasValue, but not refreshing, hasError or
    // errorText.
    const QVariant oldValue = state_->value;
    const QString oldStatus = status();
    const bool wasLoading = loading();
    const bool wasRefreshing = refreshing();
    const bool hadValue = hasValue();
    const bool hadError = hasError();
    const QString oldErrorText = errorText();
    *state_ = state;
    // Objects handed to QML through a holder belong to C++.
    if (QObject *object = state_->value.value<QObject *>())
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    applyModel();
    if (oldValue != state_->value || oldValue.metaType() != state_->value.metaType())
        Q_EMIT valueChanged();
    if (oldStatus != status())
        Q_EMIT statusChanged();
    if (wasLoading != loading())
        Q_EMIT loadingChanged();
    if (wasRefreshing != refreshing())
        Q_EMIT refreshingChanged();
    if (hadValue != hasValue())
        Q_EMIT hasValueChanged();
    if (hadError != hasError())
        Q_EMIT hasErrorChanged();
    if (oldErrorText != errorText())
        Q_EMIT errorTextChanged();
}

void Holder::applyModel()
{
    // HolderState::failed sets no roles, so such a state removes the model; an AsyncValue error
    // keeps the roles and with them the model.
    if (state_->roles.isEmpty()) {
        if (model_) {
            model_->deleteLater();
            model_ = nullptr;
            Q_EMIT modelChanged();
        }
        return;
    }
    // A view reads the roles once, when it is given the model: other roles need another model.
    if (model_ && model_->roles() != state_->roles) {
        model_->deleteLater();
        model_ = nullptr;
    }
    const bool created = !model_;
    if (created)
        model_ = new ListValueModel(state_->roles, this);
    // A new model gets its rows before modelChanged announces it; without a value it stays empty.
    model_->apply(state_->hasValue ? state_->value.toList() : QVariantList(), state_->rowKeys);
    if (created)
        Q_EMIT modelChanged();
}

QVariant Holder::value() const
{
    return state_->value;
}

QString Holder::status() const
{
    switch (state_->status) {
    case HolderState::Status::loading:
        return QStringLiteral("loading");
    case HolderState::Status::data:
        return QStringLiteral("data");
    case HolderState::Status::error:
        return QStringLiteral("error");
    }
    return {};
}

bool Holder::loading() const
{
    // During a reload that still has its old value this is false although status() says "loading".
    return state_->status == HolderState::Status::loading && !state_->hasValue;
}

bool Holder::refreshing() const
{
    return state_->refreshing;
}

bool Holder::hasValue() const
{
    return state_->hasValue;
}

bool Holder::hasError() const
{
    return state_->status == HolderState::Status::error;
}

QString Holder::errorText() const
{
    return state_->errorText;
}

QVariant Holder::invoke(const QString &operation, const QVariantList &args)
{
    try {
        Container *container = nullptr;
        if (!detached_ && completed_)
            container = scope_ ? scope_->container() : findContainer();
        if (!container)
            throw std::logic_error("the holder " + name_.toStdString() + " has no state container");
        return HolderRegistry::instance().invoke(name_, operation, *container, argument_, args);
    } catch (...) {
        if (QQmlEngine *engine = qmlEngine(this))
            engine->throwError(::zuno::errorText(std::current_exception()));
        return {};
    }
}

} // namespace zuno
