/*
 * Looks up by name what features registered for QML and runs the stored function against the
 * container the caller passes in. Watches, operations and overrides sit in separate tables, so a
 * holder can be watchable and yet have no operations or accept no scope value. A failed lookup
 * throws UnknownHolderError.
 */
#include "qml/holder_registry.h"

namespace zuno {

HolderState HolderState::failed(const std::exception_ptr &error)
{
    HolderState s;
    s.status = Status::error;
    s.errorText = ::zuno::errorText(error);
    return s;
}

// Built on the first call, so registration works however early it starts.
HolderRegistry &HolderRegistry::instance()
{
    static HolderRegistry registry;
    return registry;
}

void HolderRegistry::addWatch(const QString &name, Watch watch)
{
    watches_.insert(name, std::move(watch));
}

void HolderRegistry::addOperation(const QString &holderName, const QString &operationName, Operation operation)
{
    // operator[] creates the inner table when needed, so an operation may be added before its
    // holder.
    operations_[holderName].insert(operationName, std::move(operation));
}

Subscription HolderRegistry::watch(const QString &name, Container &container, const QVariant &argument,
                                   OnChange onChange) const
{
    const auto it = watches_.constFind(name);
    if (it == watches_.constEnd())
        throw UnknownHolderError("no holder named " + name.toStdString() + " is registered for QML");
    return (*it)(container, argument, std::move(onChange));
}

QVariant HolderRegistry::invoke(const QString &name, const QString &operation, Container &container,
                                const QVariant &argument, const QVariantList &args) const
{
    // An unknown holder and an unknown operation end in the same error.
    const auto holder = operations_.constFind(name);
    if (holder != operations_.constEnd()) {
        const auto op = holder->constFind(operation);
        if (op != holder->constEnd())
            return (*op)(container, argument, args);
    }
    throw UnknownHolderError("holder " + name.toStdString() + " has no operation " + operation.toStdString());
}

Override HolderRegistry::makeOverride(const QString &name, const QVariant &value) const
{
    // Only addScoped() fills this table; a holder registered with add() alone is refused here.
    const auto it = overrides_.constFind(name);
    if (it == overrides_.constEnd())
        throw UnknownHolderError(name.toStdString() + " is not registered as a holder a scope may give a value");
    return (*it)(value);
}

} // namespace zuno
