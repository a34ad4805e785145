#pragma once

// The holders QML may watch, by the name their declaration gives them. Each feature registers
// its holders once at start-up (before any QML loads), next to where they are declared:
//
//   void registerAssessmentHolders()
//   {
//       auto &holders = HolderRegistry::instance();
//       holders.add(assessmentsProvider);
//       holders.addFamily(getAssessmentProvider, [](const QVariant &id) { return fromQml<int>(id); });
//       holders.addScoped(currentMiniWorkoutProvider, [](const QVariant &v) { return readTemplate(v); });
//       holders.addOperation(assessmentInputProvider, "addAnswer",
//           [](Container &c, const QVariant &argument, const QVariantList &args) {
//               c.read(assessmentInputProvider(fromQml<int>(argument)).notifier())
//                   ->addAnswer(fromQml<QString>(args.value(0)));
//               return QVariant();
//           });
//   }
//
// Registering a name again replaces the earlier entry.
//
// A view then writes `Holder { name: "getAssessmentProvider"; argument: page.assessmentId }`
// and binds to its value/loading/hasError (a list of records also as `model`), or calls
// `holder.invoke("addAnswer", [text])`. Operations run in the container of the Holder's scope.
//
// An operation that is a coroutine keeps its notifier alive itself (`auto self = guard(this);`
// before its first wait) and is started and dropped: `notifier->submit();` — the task runs on.
// Values reach QML through toQml (qml/qml_value.h): records as maps of their field names.

#include "qml/list_rows.h"
#include "qml/qml_value.h"
#include "state/state.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace zuno {

// What a Holder element shows of a holder at one moment.
struct HolderState
{
    enum class Status { loading, data, error };
    Status status = Status::loading;
    QVariant value;
    bool hasValue = false;
    bool refreshing = false;
    QString errorText;
    // A list of records: the roles of its list model, and the key of each row of `value`.
    QList<QByteArray> roles;
    QStringList rowKeys;

    bool operator==(const HolderState &) const = default;

    static HolderState failed(const std::exception_ptr &error);
};

template <class T>
HolderState holderStateOf(const T &value)
{
    HolderState s;
    s.status = HolderState::Status::data;
    s.value = toQml(value);
    s.hasValue = true;
    if constexpr (detail::RecordList<T>::value) {
        s.roles = detail::rolesOf<typename detail::RecordList<T>::Row>();
        s.rowKeys = detail::rowKeysOf(value);
    }
    return s;
}

template <class T>
HolderState holderStateOf(const AsyncValue<T> &value)
{
    HolderState s;
    if (value.hasError()) {
        s.status = HolderState::Status::error;
        s.errorText = value.errorText();
    } else {
        s.status = value.isLoading() ? HolderState::Status::loading : HolderState::Status::data;
    }
    if constexpr (detail::RecordList<T>::value)
        s.roles = detail::rolesOf<typename detail::RecordList<T>::Row>();
    if (const T *v = value.valueOrNull()) {
        s.value = toQml(*v);
        s.hasValue = true;
        if constexpr (detail::RecordList<T>::value)
            s.rowKeys = detail::rowKeysOf(*v);
    }
    s.refreshing = value.isRefreshing();
    return s;
}

// A name QML used that no feature registered, or an operation it does not have.
class UnknownHolderError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

class HolderRegistry
{
public:
    using OnChange = std::function<void(const HolderState &)>;
    // Reads `argument` (families), subscribes to the holder in `container`, reports its state at
    // once and on every change while the subscription lives.
    using Watch = std::function<Subscription(Container &, const QVariant &argument, OnChange)>;
    using Operation = std::function<QVariant(Container &, const QVariant &argument, const QVariantList &args)>;
    using MakeOverride = std::function<Override(const QVariant &value)>;

    // The process-wide registry.
    static HolderRegistry &instance();

    // Plain, notifier, future and async-notifier holders, under their declared name.
    template <class Kind>
    void add(const BasicProvider<Kind> &provider)
    {
        add(declaredName(provider), provider);
    }
    template <class P>
    void add(const QString &name, const P &provider)
    {
        const P *p = &provider;
        addWatch(name, [p](Container &c, const QVariant &, OnChange onChange) { return subscribe(c, *p, onChange); });
    }

    // A family; `fromVariant` turns the Holder's argument into the family's key (it may throw).
    template <class Kind, class Arg, class FromVariant>
    void addFamily(const BasicFamily<Kind, Arg> &family, FromVariant fromVariant)
    {
        addFamily(declaredName(family), family, std::move(fromVariant));
    }
    template <class Kind, class Arg, class FromVariant>
    void addFamily(const QString &name, const BasicFamily<Kind, Arg> &family, FromVariant fromVariant)
    {
        const BasicFamily<Kind, Arg> *f = &family;
        addWatch(name, [f, fromVariant](Container &c, const QVariant &argument, OnChange onChange) {
            return subscribe(c, (*f)(Arg(fromVariant(argument))), onChange);
        });
    }

    // A holder a HolderScope may give a value; `fromVariant` turns the QML value into T.
    template <class T, class FromVariant>
    void addScoped(const BasicProvider<detail::PlainKind<T>> &provider, FromVariant fromVariant)
    {
        addScoped(declaredName(provider), provider, std::move(fromVariant));
    }
    template <class T, class FromVariant>
    void addScoped(const QString &name, const BasicProvider<detail::PlainKind<T>> &provider, FromVariant fromVariant)
    {
        add(name, provider);
        const auto *p = &provider;
        overrides_.insert(
            name, [p, fromVariant](const QVariant &value) { return p->overrideWithValue(T(fromVariant(value))); });
    }

    // An operation QML calls with holder.invoke(operationName, args), on a provider or family.
    template <class P>
    void addOperation(const P &holder, const QString &operationName, Operation operation) requires requires
    {
        holder.name();
    }
    {
        addOperation(declaredName(holder), operationName, std::move(operation));
    }
    void addOperation(const QString &holderName, const QString &operationName, Operation operation);

    bool contains(const QString &name) const { return watches_.contains(name); }

    // Used by the QML elements; raise UnknownHolderError for names nobody registered.
    Subscription watch(const QString &name, Container &container, const QVariant &argument, OnChange onChange) const;
    QVariant invoke(const QString &name, const QString &operation, Container &container, const QVariant &argument,
                    const QVariantList &args) const;
    Override makeOverride(const QString &name, const QVariant &value) const;

    // Subscribes to any readable thing (provider, family member) and reports HolderStates.
    template <class X>
    static Subscription subscribe(Container &container, const X &x, OnChange onChange)
    {
        auto element = container.elementFor(Access<X>::node(x));
        auto reader = Access<X>::reader(x);
        std::weak_ptr<ElementBase> weak = element;
        auto report = [weak, reader, onChange]() {
            auto target = weak.lock();
            if (!target || target->disposed())
                return;
            std::optional<HolderState> state;
            try {
                state.emplace(holderStateOf(reader(*target)));
            } catch (...) {
                state.emplace(HolderState::failed(std::current_exception()));
            }
            onChange(*state);
        };
        Subscription subscription(element, element->addListener(nullptr, report));
        report();
        return subscription;
    }

private:
    template <class P>
    static QString declaredName(const P &holder)
    {
        if (!holder.name())
            throw std::invalid_argument("a holder QML may watch is declared with a name");
        return QString::fromUtf8(holder.name());
    }
    void addWatch(const QString &name, Watch watch);

    QHash<QString, Watch> watches_;
    QHash<QString, MakeOverride> overrides_;
    QHash<QString, QHash<QString, Operation>> operations_;
};

} // namespace zuno
