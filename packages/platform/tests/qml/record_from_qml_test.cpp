#include "qml/record_from_qml.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QJSEngine>

#include <cmath>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

using namespace zuno;

namespace record_from_qml_test {

enum class Kind { dropdown, videoSlider };

} // namespace record_from_qml_test

template <>
struct zuno::rec::EnumTexts<record_from_qml_test::Kind>
{
    static constexpr std::array values{
        std::pair{record_from_qml_test::Kind::dropdown, std::string_view("DROPDOWN")},
        std::pair{record_from_qml_test::Kind::videoSlider, std::string_view("VIDEO_SLIDER")}};
};

namespace record_from_qml_test {

struct Cue
{
    qint64 id = 0;
    qint64 exerciseId = 0;
    QString label;
    bool operator==(const Cue &) const = default;
    static const auto &fields()
    {
        using Self = Cue;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("exercise_id", exerciseId, rec::required),
            ZUNO_FIELD("label", label, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "Cue";
};

// The shapes the views hand back: a family key with an enum, nullable ids and a field that never
// crosses the wire; a player's exercise with nested cues.
struct Exercise
{
    qint64 id = 0;
    QString name;
    bool isBilateral = false;
    qint64 recommendedDuration = 0;
    QString exerciseVideo;
    Kind kind = Kind::dropdown;
    std::optional<qint64> seriesId;
    std::optional<qint64> primaryId;
    QList<QString> tags;
    QList<Cue> exerciseCues;
    bool answered = false;
    bool operator==(const Exercise &) const = default;
    static const auto &fields()
    {
        using Self = Exercise;
        static const auto f = std::tuple{
            ZUNO_FIELD("id", id, rec::required),
            ZUNO_FIELD("name", name, rec::required),
            ZUNO_FIELD("is_bilateral", isBilateral, rec::required),
            ZUNO_FIELD("recommended_duration", recommendedDuration, rec::defaultsTo(qint64{0})),
            ZUNO_FIELD("exercise_video", exerciseVideo, rec::defaultsTo(QString())),
            ZUNO_FIELD("kind", kind, rec::required),
            ZUNO_FIELD("series_id", seriesId, rec::nullable),
            ZUNO_FIELD("primary_id", primaryId, rec::nullable),
            ZUNO_FIELD("tags", tags, rec::required),
            ZUNO_FIELD("exercise_cues", exerciseCues, rec::required),
            ZUNO_FIELD("", answered, rec::notOnWire),
        };
        return f;
    }
    static constexpr std::string_view recordName = "Exercise";
};

void PrintTo(const Exercise &value, std::ostream *out)
{
    *out << rec::textOf(value).toStdString();
}

Exercise sample()
{
    Exercise e;
    e.id = 9007199254740000;
    e.name = "Cat-Cow";
    e.isBilateral = true;
    e.recommendedDuration = 30;
    e.exerciseVideo = "http://s/v.mp4";
    e.kind = Kind::videoSlider;
    e.primaryId = 3;
    e.tags = {"one", "two"};
    e.exerciseCues = {{1, e.id, "Round your back"}, {2, e.id, "Lift your gaze"}};
    e.answered = true;
    return e;
}

// A record comes back equal from its QML form: a key a view hands back must be the same key, or
// the view would watch a fresh state.
TEST(RecordFromQmlTest, ARecordComesBackEqualFromItsQmlForm)
{
    const Exercise e = sample();
    EXPECT_EQ(recordFromQml<Exercise>(toQml(e)), e);
    EXPECT_EQ(recordFromQml<Exercise>(rec::toVariant(e)), e);

    Exercise bare;
    EXPECT_EQ(recordFromQml<Exercise>(toQml(bare)), bare);
}

// What JS makes of the map: numbers as doubles, whole objects wrapped as QJSValue.
TEST(RecordFromQmlTest, ARecordComesBackFromWhatJsMadeOfIt)
{
    const Exercise e = sample();
    QVariantMap asJs = toQml(e).toMap();
    asJs["id"] = 41.0;
    asJs["recommendedDuration"] = 60;
    asJs["seriesId"] = 7.0;
    const Exercise read = recordFromQml<Exercise>(asJs);
    EXPECT_EQ(read.id, 41);
    EXPECT_EQ(read.recommendedDuration, 60);
    EXPECT_EQ(read.seriesId, 7);

    QJSEngine engine;
    const QJSValue object = engine.toScriptValue(toQml(e).toMap());
    EXPECT_EQ(recordFromQml<Exercise>(QVariant::fromValue(object)), e);
}

// A map that is not such a record is refused rather than half read: a field of another type, a
// text outside the enum, or any field missing (a nullable one too: toQml writes it as null).
TEST(RecordFromQmlTest, AWrongOrIncompleteMapIsRefused)
{
    const Exercise e = sample();
    const std::vector<std::pair<QString, QVariant>> wrong = {
        {"name", 7},
        {"isBilateral", 1},
        {"recommendedDuration", "60"},
        {"recommendedDuration", 1.5},
        {"kind", "Dropdown"},
        {"kind", 0},
        {"seriesId", "3"},
        {"tags", QVariantList{1}},
        {"exerciseCues", "x"},
        {"exerciseCues", QVariantList{QVariantMap{{"id", 1}, {"label", "no exercise id"}}}},
    };
    for (const auto &[field, value] : wrong) {
        QVariantMap map = toQml(e).toMap();
        ASSERT_TRUE(map.contains(field)) << field.toStdString();
        map[field] = value;
        EXPECT_THROW(recordFromQml<Exercise>(map), QmlArgumentError) << field.toStdString();
        map.remove(field);
        EXPECT_THROW(recordFromQml<Exercise>(map), QmlArgumentError) << field.toStdString() << " missing";
    }

    QVariantMap withNull = toQml(e).toMap();
    withNull["primaryId"] = QVariant::fromValue(nullptr);
    EXPECT_FALSE(recordFromQml<Exercise>(withNull).primaryId.has_value());
    withNull.remove("primaryId");
    EXPECT_THROW(recordFromQml<Exercise>(withNull), QmlArgumentError);

    EXPECT_THROW(recordFromQml<Exercise>(QVariant(5)), QmlArgumentError);
    EXPECT_THROW(recordFromQml<Exercise>(QVariantList{toQml(e)}), QmlArgumentError);
    EXPECT_THROW(recordFromQml<Exercise>(QVariant()), QmlArgumentError);
}

// A JS number is an id only where no other id rounds to it: beyond 2^53 - 1 two ids share one
// double (2^53 + 1 arrives as 2^53), so taking it would open another record. An integer that
// came as one stays exact.
TEST(RecordFromQmlTest, AJsNumberIsAnIdOnlyWhereItIsExact)
{
    const qint64 safe = (qint64{1} << 53) - 1;
    EXPECT_EQ(fromQml<qint64>(QVariant(41.0)), 41);
    EXPECT_EQ(fromQml<qint64>(QVariant(double(safe))), safe);
    EXPECT_EQ(fromQml<qint64>(QVariant(-double(safe))), -safe);
    EXPECT_EQ(fromQml<qint64>(QVariant(safe + 2)), safe + 2) << "an integer, not a JS number";
    for (const double wrong : {double(safe + 1), double(safe + 2), -double(safe + 1), 9.3e18, 1.5,
                               std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_THROW(fromQml<qint64>(QVariant(wrong)), QmlArgumentError) << wrong;
}

} // namespace record_from_qml_test
