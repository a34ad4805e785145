/*
 * Keeps a stack of routes in a list model and settles each push's coroutine when its route leaves.
 * Rows below depth_ are the stack; rows from depth_ on are routes still animating out, so stack
 * logic must go by depth() and not by the size of entries_. Stack operations share one order: note
 * the top id, collect the results to settle, change the rows, announce, then resume the waiters.
 * Resuming comes last because a waiter may navigate again or delete the navigator.
 */
#include "navigation/navigator.h"

#include <QTimer>

#include <stdexcept>

#include <utility>

namespace zuno {

namespace detail {

// The first completion wins and later ones are ignored. The value is stored before the waiter
// resumes, because await_resume reads it at once. The handle is swapped out first, so the same
// coroutine cannot be resumed twice.
void PendingRouteResult::complete(QVariant result)
{
    if (value)
        return;
    value = std::move(result);
    if (auto handle = std::exchange(waiter, {}))
        handle.resume();
}

namespace {
struct PendingRouteAwaiter
{
    std::shared_ptr<PendingRouteResult> result;
    // True when the route already left before the push began to wait, for instance closed by a
    // slot of stackChanged. Suspending then would hang, since complete() has already run.
    bool await_ready() const noexcept { return result->value.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) { result->waiter = handle; }
    QVariant await_resume() const { return *result->value; }
};

// A coroutine of its own: g++ 12 destroys an awaiter temporary that holds a shared_ptr twice when
// it is written inside a co_await expression.
QCoro::Task<QVariant> awaitRoute(std::shared_ptr<PendingRouteResult> result)
{
    // The awaiter lives in this coroutine's frame and shares ownership of the result, so the
    // result outlasts the entry erased from the navigator.
    PendingRouteAwaiter awaiter{std::move(result)};
    QVariant value = co_await awaiter;
    co_return value;
}
} // namespace

} // namespace detail

Navigator::Navigator(Route initial, QString key, QObject *parent) : QAbstractListModel(parent), key_(std::move(key))
{
    // The first route gets a result too, though no push awaits it, so code that collects
    // completions needs no special case for row 0.
    entries_.push_back({std::move(initial), nextId_++, std::make_shared<detail::PendingRouteResult>()});
    depth_ = 1;
}

Navigator::~Navigator()
{
    // Finish the pending pushes once this object is gone, so a continuation that checks a
    // QPointer to the navigator finds it null instead of a half-destroyed object.
    auto orphans = std::make_shared<std::vector<Completion>>(leaving(0));
    // The signal comes from the QObject destructor, when the members here are already destroyed;
    // the lambda therefore owns the completions and calls a static function.
    connect(this, &QObject::destroyed, [orphans]() { complete(std::move(*orphans)); });
}

std::shared_ptr<detail::PendingRouteResult> Navigator::append(Route route)
{
    // Below the leaving rows, which are drawn over the stack until they are gone.
    auto result = std::make_shared<detail::PendingRouteResult>();
    // With depth 2 and one leaving row at row 2, the new route takes row 2 and the leaving row
    // shifts to 3.
    const int row = depth();
    beginInsertRows({}, row, row);
    entries_.insert(entries_.begin() + row, Entry{std::move(route), nextId_++, result});
    ++depth_;
    endInsertRows();
    return result;
}

std::vector<Navigator::Completion> Navigator::leaving(int from) const
{
    std::vector<Completion> out;
    for (int i = depth() - 1; i >= from; --i)
        out.push_back({entries_[static_cast<std::size_t>(i)].result, QVariant()});
    return out;
}

std::vector<Navigator::Completion> Navigator::removeFrom(int from)
{
    // Results are gathered before any row goes, since takeOff may erase the entries holding them.
    // Going from the top down keeps the lower indices valid and spares takeOff its row move.
    std::vector<Completion> out = leaving(from);
    for (int i = depth() - 1; i >= from; --i)
        takeOff(i);
    return out;
}

bool Navigator::leavesAnimated(RouteKind kind)
{
    return kind == RouteKind::dialog || kind == RouteKind::bottomSheet;
}

bool Navigator::closesOnDimTap(RouteKind kind)
{
    return kind == RouteKind::bottomSheet;
}

// A page at depth 2 closes, while at depth 1 it asks to leave the module. A sheet at depth 1 does
// nothing, as the last route cannot be popped.
Navigator::BackStep Navigator::backStep(RouteKind topKind, int depth)
{
    switch (topKind) {
    case RouteKind::bottomSheet:
        return depth > 1 ? BackStep::closeTop : BackStep::nothing;
    case RouteKind::page:
        return depth > 1 ? BackStep::closeTop : BackStep::leaveModule;
    case RouteKind::dialog:
    case RouteKind::fullScreenDialog:
        break;
    }
    return BackStep::nothing;
}

bool Navigator::back()
{
    switch (backStep(top().kind, depth())) {
    case BackStep::closeTop:
        return closeRoute(topRouteId());
    case BackStep::leaveModule:
        Q_EMIT leaveRequested();
        return true;
    case BackStep::nothing:
        break;
    }
    return false;
}

void Navigator::takeOff(int index)
{
    const auto at = static_cast<std::size_t>(index);
    if (!leaveAnimations_ || !leavesAnimated(entries_[at].route.kind)) {
        beginRemoveRows({}, index, index);
        entries_.erase(entries_.begin() + index);
        // Lowered between the begin and end calls, so slots of rowsRemoved already see a depth
        // that matches the rows.
        --depth_;
        endRemoveRows();
        return;
    }
    // The leaving row goes right after the stack, over it.
    const int last = depth() - 1;
    if (index != last) {
        // Qt counts the destination before the move, the vector after the erase. For index 1 of
        // depth 3, last is 2: the model is told 3, and the entry is inserted at 2.
        beginMoveRows({}, index, index, {}, last + 1);
        Entry entry = std::move(entries_[at]);
        entries_.erase(entries_.begin() + index);
        entries_.insert(entries_.begin() + last, std::move(entry));
        endMoveRows();
    }
    Entry &entry = entries_[static_cast<std::size_t>(last)];
    entry.leaving = true;
    // Lowering the depth is what turns the stack's last row into the first leaving row; no row is
    // removed here.
    --depth_;
    Q_EMIT dataChanged(this->index(last), this->index(last), {LeavingRole});
    // Whether or not a view plays the animation to its end.
    QTimer::singleShot(1000, this, [this, id = entry.id]() { finishLeaving(id); });
}

// Searches leaving rows only, so the id of a route still on the stack removes nothing. The later
// of the view's call and the timer's finds no row and has no effect.
void Navigator::finishLeaving(int routeId)
{
    for (int row = depth(); row < static_cast<int>(entries_.size()); ++row) {
        if (entries_[static_cast<std::size_t>(row)].id == routeId) {
            beginRemoveRows({}, row, row);
            entries_.erase(entries_.begin() + row);
            endRemoveRows();
            return;
        }
    }
}

void Navigator::setLeaveAnimations(bool on)
{
    if (on == leaveAnimations_)
        return;
    leaveAnimations_ = on;
    Q_EMIT leaveAnimationsChanged();
}

bool Navigator::closeRoute(int routeId, const QVariant &result)
{
    const int index = indexOfRoute(routeId);
    if (index < 0 || !canPop())
        return false;
    if (index == depth() - 1) {
        pop(result);
        return true;
    }
    const int previousTop = topRouteId();
    // The result is taken before takeOff, which may erase the entry. The top stays the same on
    // this path, so announce sends stackChanged alone.
    std::vector<Completion> closed{{entries_[static_cast<std::size_t>(index)].result, result}};
    takeOff(index);
    announce(previousTop);
    complete(std::move(closed));
    return true;
}

bool Navigator::dimTapped(int routeId)
{
    const int index = indexOfRoute(routeId);
    if (index < 0 || !closesOnDimTap(entries_[static_cast<std::size_t>(index)].route.kind))
        return false;
    return closeRoute(routeId);
}

int Navigator::indexOfRoute(int routeId) const
{
    for (int i = 0; i < depth(); ++i)
        if (entries_[static_cast<std::size_t>(i)].id == routeId)
            return i;
    return -1;
}

// For page, page, dialog the first visible index is 1: row 0 is hidden, row 1 covered, row 2 top.
// Leaving rows are looked up separately, as indexOfRoute stops at the depth.
Navigator::Place Navigator::placeOf(int routeId) const
{
    const int index = indexOfRoute(routeId);
    if (index < 0) {
        for (std::size_t row = static_cast<std::size_t>(depth()); row < entries_.size(); ++row)
            if (entries_[row].id == routeId)
                return Place::leaving;
        return Place::gone;
    }
    if (index == depth() - 1)
        return Place::top;
    return index >= firstVisibleIndex() ? Place::covered : Place::hidden;
}

QString Navigator::placeName(Place place)
{
    switch (place) {
    case Place::top:
        return QStringLiteral("top");
    case Place::covered:
        return QStringLiteral("covered");
    case Place::hidden:
        return QStringLiteral("hidden");
    case Place::leaving:
        return QStringLiteral("leaving");
    case Place::gone:
        break;
    }
    return QStringLiteral("gone");
}

// Needs the top id read before the change. Ids are compared rather than depths, because a
// replacement changes the top while the depth stays equal.
void Navigator::announce(int previousTopId)
{
    Q_EMIT stackChanged();
    if (topRouteId() != previousTopId)
        Q_EMIT topChanged();
}

void Navigator::complete(std::vector<Completion> completions)
{
    // Continuations may change the stack, or destroy the navigator: touch nothing of it here.
    for (auto &c : completions)
        c.result->complete(std::move(c.value));
}

QCoro::Task<QVariant> Navigator::push(Route route)
{
    const int previousTop = topRouteId();
    auto result = append(std::move(route));
    announce(previousTop);
    // Only the awaiter is used from here on: the navigator may be gone when it resumes.
    co_return co_await detail::awaitRoute(std::move(result));
}

QCoro::Task<QVariant> Navigator::pushReplacement(Route route, QVariant resultForReplaced)
{
    const int previousTop = topRouteId();
    // The new route goes in before the old one leaves, so the stack is never empty.
    auto result = append(std::move(route));
    // The append put the new route at depth - 1, so the old top is one below: from depth 3, the
    // new route is row 3 and the replaced one row 2.
    const int replacedRow = depth() - 2;
    std::vector<Completion> replaced{{entries_[static_cast<std::size_t>(replacedRow)].result, resultForReplaced}};
    takeOff(replacedRow);
    announce(previousTop);
    complete(std::move(replaced));
    co_return co_await detail::awaitRoute(std::move(result));
}

void Navigator::pop(const QVariant &result)
{
    if (!canPop())
        return;
    const int previousTop = topRouteId();
    std::vector<Completion> popped = removeFrom(depth() - 1);
    // removeFrom returned exactly one completion here, with a null value that is now replaced by
    // the caller's result.
    popped.front().value = result;
    announce(previousTop);
    complete(std::move(popped));
}

void Navigator::popUntil(const QString &name)
{
    // Stays 0 when no route above the first has the name. The search runs from the top, so of
    // several routes with one name the uppermost is kept.
    int keep = 0;
    for (int i = depth() - 1; i > 0; --i) {
        if (entries_[static_cast<std::size_t>(i)].route.name == name) {
            keep = i;
            break;
        }
    }
    if (keep == depth() - 1)
        return;
    const int previousTop = topRouteId();
    std::vector<Completion> popped = removeFrom(keep + 1);
    announce(previousTop);
    complete(std::move(popped));
}

bool Navigator::canPop() const
{
    return depth() > 1;
}

void Navigator::reset(Route route)
{
    const int previousTop = topRouteId();
    // Must precede the clear, which drops the entries. Leaving rows vanish as well; their pushes
    // were completed earlier, and their timers will find no row.
    std::vector<Completion> discarded = leaving(0);
    beginResetModel();
    entries_.clear();
    // Ids keep counting across a reset, so an id held by a discarded page never matches a new
    // route.
    entries_.push_back({std::move(route), nextId_++, std::make_shared<detail::PendingRouteResult>()});
    depth_ = 1;
    endResetModel();
    announce(previousTop);
    complete(std::move(discarded));
}

bool Navigator::setKey(const QString &key, Route initialRoute)
{
    if (key == key_)
        return false;
    key_ = key;
    // Sent before the reset, so its slots see the new key with the old stack.
    Q_EMIT keyChanged();
    reset(std::move(initialRoute));
    return true;
}

// Relies on the stack never being empty. The reference points into entries_ and does not survive a
// change of the stack.
const Route &Navigator::top() const
{
    return entries_[static_cast<std::size_t>(depth() - 1)].route;
}

int Navigator::topRouteId() const
{
    return entries_[static_cast<std::size_t>(depth() - 1)].id;
}

QString Navigator::topName() const
{
    return top().name;
}

int Navigator::depth() const
{
    return depth_;
}

const Route &Navigator::routeAt(int index) const
{
    if (index < 0 || index >= depth())
        throw std::out_of_range("Navigator::routeAt");
    return entries_[static_cast<std::size_t>(index)].route;
}

// Walks down to the nearest route that fills the screen; dialogs and sheets are passed over, as
// what lies under them still shows.
int Navigator::firstVisibleIndex() const
{
    for (int i = depth() - 1; i > 0; --i) {
        const RouteKind kind = entries_[static_cast<std::size_t>(i)].route.kind;
        if (kind == RouteKind::page || kind == RouteKind::fullScreenDialog)
            return i;
    }
    return 0;
}

void Navigator::setPageResolver(PageResolver resolver)
{
    resolver_ = std::move(resolver);
    if (!entries_.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {SourceRole});
}

Navigator::PageResolver Navigator::pagesUnder(const QUrl &base)
{
    QUrl folder = base;
    // Resolving a relative URL replaces whatever follows the last slash: from /ui/pages, Home
    // would give /ui/Home.qml instead of /ui/pages/Home.qml.
    if (!folder.path().endsWith(QLatin1Char('/')))
        folder.setPath(folder.path() + QLatin1Char('/'));
    return [folder](const QString &page) { return folder.resolved(QUrl(page + QStringLiteral(".qml"))); };
}

QUrl Navigator::sourceOf(const QString &page) const
{
    return resolver_ ? resolver_(page) : QUrl();
}

int Navigator::rowCount(const QModelIndex &parent) const
{
    // Counts leaving rows too, so it can exceed depth(). A valid parent has no children, as the
    // list is flat.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant Navigator::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Entry &entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole:
        return entry.route.name;
    case PageRole:
        return entry.route.page;
    case ArgumentsRole:
        return entry.route.arguments;
    case KindRole:
        return routeKindName(entry.route.kind);
    case RouteIdRole:
        return entry.id;
    case SourceRole:
        return sourceOf(entry.route.page);
    case NavigatorRole:
        return QVariant::fromValue(const_cast<QObject *>(static_cast<const QObject *>(this)));
    case LeavingRole:
        return entry.leaving;
    default:
        return {};
    }
}

QHash<int, QByteArray> Navigator::roleNames() const
{
    return {{NameRole, "name"},       {PageRole, "page"},     {ArgumentsRole, "arguments"}, {KindRole, "kind"},
            {RouteIdRole, "routeId"}, {SourceRole, "source"}, {NavigatorRole, "navigator"}, {LeavingRole, "leaving"}};
}

} // namespace zuno
