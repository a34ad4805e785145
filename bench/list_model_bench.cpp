// One changed row of a 1,000-row list shown by a ListView: the holder's list model (rows changed
// one by one) against the whole value as the view's model (the view made again from the list), in
// the same run. Prints the time per change and the delegates made per change. A measurement, not
// a test.

#include "qml/holder_registry.h"
#include "qml/platform_qml.h"
#include "records/record.h"
#include "state/state.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace list_model_bench {

struct Row
{
    int id = 0;
    QString title;
    QString text;
    bool operator==(const Row &) const = default;
    static const auto &fields()
    {
        using Self = Row;
        // Built once, on the first call, and shared by all rows. The delegate in measure() reads
        // the title under the name given here.
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, zuno::rec::required),
            ZUNO_FIELD("title", title, zuno::rec::required),
            ZUNO_FIELD("text", text, zuno::rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "Row";
};

class Rows : public zuno::Notifier<std::vector<Row>>
{
public:
    // Row n stands at index n - 1, which rename() relies on.
    std::vector<Row> build() override
    {
        std::vector<Row> rows;
        for (int i = 1; i <= 1000; ++i)
            rows.push_back({i, QStringLiteral("Row %1").arg(i), QStringLiteral("Some text of row %1").arg(i)});
        return rows;
    }
    // Changes a copy of all 1000 rows and sets it as the new state, so the holder is told of a
    // whole new list and not of the row that changed. Id 5 edits index 4; ids outside 1 to 1000
    // are not checked for.
    void rename(int id, const QString &title)
    {
        auto next = state();
        next[std::size_t(id - 1)].title = title;
        setState(std::move(next));
    }
};
// The Holder in the QML text finds the provider by this name, so the two strings must stay equal.
inline const auto rowsProvider = zuno::NotifierProvider<Rows>::keepAlive("benchRowsProvider");

struct Result
{
    double msPerChange = 0;
    double delegatesPerChange = 0;
};

Result measure(QQmlEngine &engine, zuno::Container &container, const char *modelExpression)
{
    QQmlComponent component(&engine);
    // One delegate serves both models: it uses `title` when the model offers it as a role and
    // modelData.title otherwise. Each finished delegate adds one to `created`.
    component.setData(QByteArray("import QtQuick\nimport Zuno.Platform\nListView {\n"
                                 "  id: view; width: 300; height: 600; property int created: 0\n"
                                 "  Holder { id: rows; name: \"benchRowsProvider\" }\n  model: ") +
                          modelExpression +
                          "\n  delegate: Text { height: 20\n"
                          "    text: typeof title !== \"undefined\" ? title : modelData.title\n"
                          "    Component.onCompleted: view.created++ }\n}",
                      QUrl(QStringLiteral("file:///bench.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return {};
    }
    QQuickWindow window;
    // Sets only the visual parent; the unique_ptr still owns the root.
    qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
    QCoreApplication::processEvents();
    auto notifier = container.read(rowsProvider.notifier());
    // Taken after the first fill, so the delegates of the initial view are not counted.
    const int before = root->property("created").toInt();
    constexpr int kChanges = 50;
    std::vector<double> samples;
    for (int i = 0; i < kChanges; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Rows are 20 px high in a view of 600 px, so row 5 is on screen and its change has to
        // reach a delegate. The title differs each time, so no change is empty.
        notifier->rename(5, QStringLiteral("Renamed %1").arg(i));
        // Inside the timed part, so updates that are posted for later count too.
        QCoreApplication::processEvents();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    // Of 50 sorted samples this takes index 25, the upper of the two middle ones; a median keeps
    // one slow change from moving the result. Delegates are a mean: 1500 made over 50 changes
    // gives 30.
    return {samples[samples.size() / 2], double(root->property("created").toInt() - before) / kChanges};
}

} // namespace list_model_bench

int main(int argc, char **argv)
{
    using namespace list_model_bench;
    QGuiApplication app(argc, argv);
    zuno::registerPlatformQml();
    // Has to be registered before measure() loads QML that asks for the name.
    zuno::HolderRegistry::instance().add(rowsProvider);
    // Declared before the engine, so the engine that was set up with it is destroyed first.
    zuno::Container container;
    QQmlEngine engine;
    zuno::setupPlatformQml(engine, container);
    const Result whole = measure(engine, container, "rows.value");
    const Result rows = measure(engine, container, "rows.model");
    std::printf("one changed row of 1000 in a ListView: list model %.2f ms, whole value %.2f ms, ratio %.2f\n",
                rows.msPerChange, whole.msPerChange, whole.msPerChange > 0 ? rows.msPerChange / whole.msPerChange : 0);
    std::printf("delegates made per change:             list model %.1f, whole value %.1f\n", rows.delegatesPerChange,
                whole.delegatesPerChange);
    return 0;
}
