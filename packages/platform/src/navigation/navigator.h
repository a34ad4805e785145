#pragma once

// The module's navigator: one stack of routes, where pages, dialogs, full-screen dialogs and
// bottom sheets are all routes, so popping until a named route closes the dialogs above it too.
//
//   // a feature operation (C++): open a page and use what it is popped with
//   QCoro::Task<void> AssessmentTile::open(Navigator *navigator)
//   {
//       QPointer<Navigator> guard = navigator;
//       const QVariant result = co_await navigator->push(assessmentPageRoute(id));
//       if (!guard) co_return;                     // the navigator went meanwhile
//       ...
//   }
//   navigator->push(route);                        // not interested in the result: drop the task
//   navigator->pushReplacement(nextRoute);         // replaces the top route
//   navigator->popUntil("assessments");            // never pops the first route
//   navigator->closeRoute(routeId, result);        // closes that route, wherever it is; a route
//                                                  // that already left is left alone
//
// Every pending push completes exactly once, with the result the route is popped with or with a
// null QVariant when the route leaves in any other way (popUntil, replacement without a result,
// reset, the navigator's destruction). Completions run after the stack has changed and its
// signals have been sent, so a continuation may navigate again at once. Completions caused by the
// navigator's destruction run once it is gone: a QPointer to it is null by then.
//
// The stack is also a list model for QML (roles name, page, arguments, kind, routeId, source,
// leaving and navigator, this object); NavigatorView.qml of Zuno.Platform renders it. Rows
// 0 .. depth - 1 are the stack. With leave animations on (the view turns them on), a dialog or
// sheet that leaves the stack stays a row after them, `leaving`, until the view has played its
// leave animation (finishLeaving) or a second has passed; its push has completed already. Holders reach the navigator
// through navigatorProvider (navigation/navigator_provider.h).

#include "navigation/route.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QUrl>
#include <QVariant>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zuno {

namespace detail {
// The outcome of one pushed route, awaited by the push's task.
struct PendingRouteResult
{
    std::optional<QVariant> value;
    std::coroutine_handle<> waiter;

    void complete(QVariant result);
};
} // namespace detail

class Navigator : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString key READ key NOTIFY keyChanged FINAL)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged FINAL)
    Q_PROPERTY(int topRouteId READ topRouteId NOTIFY topChanged FINAL)
    Q_PROPERTY(QString topName READ topName NOTIFY topChanged FINAL)
    // Routes below this index are covered by a page or full-screen dialog above them.
    Q_PROPERTY(int firstVisibleIndex READ firstVisibleIndex NOTIFY stackChanged FINAL)
    Q_PROPERTY(bool leaveAnimations READ leaveAnimations WRITE setLeaveAnimations NOTIFY leaveAnimationsChanged FINAL)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        PageRole,
        ArgumentsRole,
        KindRole,
        RouteIdRole,
        SourceRole,
        NavigatorRole,
        LeavingRole
    };
    // Where a route stands: the top route; below a dialog or sheet (still shown); below a page or
    // full-screen dialog (not shown); playing its leave animation; not on the navigator at all.
    enum class Place { top, covered, hidden, leaving, gone };
    using PageResolver = std::function<QUrl(const QString &page)>;

    explicit Navigator(Route initial, QString key = {}, QObject *parent = nullptr);
    ~Navigator() override;

    // Completes with the result the route is popped with; null when it leaves otherwise.
    QCoro::Task<QVariant> push(Route route);
    // Replaces the top route; the replaced route's push completes with `resultForReplaced`.
    QCoro::Task<QVariant> pushReplacement(Route route, QVariant resultForReplaced = {});
    // Pops the top route; does nothing when it is the only one. For C++ only: a page closes its
    // own route (closeRoute), never whatever is on top.
    void pop(const QVariant &result = {});
    // Pops until the top route has this name. Stops at the first route of the stack when no route
    // has it: an empty stack would leave a blank screen.
    void popUntil(const QString &name);
    bool canPop() const;
    // Closes the route with this id with `result`, wherever it is in the stack (the routes above
    // it stay). False, and nothing changes, when the route is not on the stack (it left already)
    // or is the only one. What a page uses to close itself: never "whatever is on top".
    Q_INVOKABLE bool closeRoute(int routeId, const QVariant &result = {});
    // A tap on the dim around a route: closes a sheet, never a dialog (nor anything else).
    Q_INVOKABLE bool dimTapped(int routeId);
    static bool closesOnDimTap(RouteKind kind);
    // Dialogs and sheets play their arrival backwards when they leave; pages leave at once.
    static bool leavesAnimated(RouteKind kind);
    // The system back key (Android's back, Escape on a desktop) when the top route's page does
    // not take it itself: a sheet closes as a tap on its dim does, a page goes back a page, and the
    // first page asks to leave the module (leaveRequested). A dialog keeps to its own controls.
    enum class BackStep { closeTop, leaveModule, nothing };
    static BackStep backStep(RouteKind topKind, int depth);
    // Takes that step; false when it did nothing.
    Q_INVOKABLE bool back();
    // Discards the whole stack and opens `route` alone.
    void reset(Route route);

    const Route &top() const;
    int topRouteId() const;
    QString topName() const;
    int depth() const;
    const Route &routeAt(int index) const;
    int firstVisibleIndex() const;
    // The stack index of the route with this id; -1 when it is not on the stack.
    int indexOfRoute(int routeId) const;
    Place placeOf(int routeId) const;
    static QString placeName(Place place);

    bool leaveAnimations() const { return leaveAnimations_; }
    void setLeaveAnimations(bool on);
    // The view has played the leave animation of this route: its row goes.
    Q_INVOKABLE void finishLeaving(int routeId);

    QString key() const { return key_; }
    // The application root gives the navigator its key ("key-" + starting page); a different key
    // discards the stack and opens `initialRoute`. Returns whether it did.
    bool setKey(const QString &key, Route initialRoute);

    // How a route's page becomes the URL its view loads (the `source` role).
    void setPageResolver(PageResolver resolver);
    // A resolver that finds page "X" at base/X.qml.
    static PageResolver pagesUnder(const QUrl &base);
    // The file a page type is shown from; also what the module's dialog loads its child type from.
    Q_INVOKABLE QUrl sourceOf(const QString &page) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void topChanged();
    void stackChanged();
    void keyChanged();
    void leaveAnimationsChanged();
    // The system back key on the module's first page: whoever embeds the navigator leaves.
    void leaveRequested();

private:
    struct Entry
    {
        Route route;
        int id = 0;
        std::shared_ptr<detail::PendingRouteResult> result;
        bool leaving = false;
    };
    struct Completion
    {
        std::shared_ptr<detail::PendingRouteResult> result;
        QVariant value;
    };

    std::shared_ptr<detail::PendingRouteResult> append(Route route);
    // Null completions of routes [from, end), top first.
    std::vector<Completion> leaving(int from) const;
    // Removes routes [from, depth); returns their completions, top first.
    std::vector<Completion> removeFrom(int from);
    // Takes the route at stack index `index` off the stack: its row goes, or becomes a leaving row.
    void takeOff(int index);
    void announce(int previousTopId);
    static void complete(std::vector<Completion> completions);

    // The stack (rows 0 .. depth - 1), then the leaving rows.
    std::vector<Entry> entries_;
    int depth_ = 0;
    bool leaveAnimations_ = false;
    QString key_;
    PageResolver resolver_;
    int nextId_ = 1;
};

} // namespace zuno
