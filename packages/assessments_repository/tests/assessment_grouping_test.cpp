/*
 * Checks how groupAssessments turns a flat list of assessments and the server's categories into
 * tiles, how markAnswered sets the answered marks, and how the resulting types compare, hash,
 * print and convert for QML. Small builders derive the texts, links and order numbers from the id,
 * so an expected value can be worked out from the id alone. Nothing is requested and the tests
 * share no state, so they can run in any order.
 */
#include "assessment_grouping.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace zuno;
using namespace zuno::assessments;

namespace {

// Without a thumbnail the field is a null string, which keeps the assessment out of the tiles of a
// category that has no series.
api::Assessment assessment(qint64 id, std::optional<qint64> serieId, bool answered = false, bool thumbnail = true)
{
    api::Assessment a;
    a.id = id;
    a.label = QStringLiteral("A%1").arg(id);
    a.description = QStringLiteral("about %1").arg(id);
    a.assessmentThumbnail = thumbnail ? QStringLiteral("https://x/%1.jpg").arg(id) : QString();
    a.assessmentSeriesId = serieId;
    a.hasUserData = answered;
    return a;
}

// The order falls as the id rises: series 101, 102 and 103 get -91, -92 and -93, so grouping that
// sorted by order would reverse them and fail the tests.
api::AssessmentSerie serie(qint64 id)
{
    return {id, QStringLiteral("S%1").arg(id), 10 - id, QStringLiteral("series %1").arg(id),
            QStringLiteral("https://x/s%1.jpg").arg(id)};
}

api::AssessmentCategory category(qint64 id, QList<api::AssessmentSerie> series)
{
    return {id, QStringLiteral("C%1").arg(id), 5 - id, std::move(series)};
}

QList<qint64> ids(const QList<api::Assessment> &assessments)
{
    QList<qint64> out;
    for (const auto &a : assessments)
        out.push_back(a.id);
    return out;
}

// A tile's id is the assessment's id for a single assessment and the series' id for a series tile.
QList<qint64> tileIds(const AssessmentCategory &category)
{
    QList<qint64> out;
    for (const auto &info : category.assessmentInfos)
        out.push_back(info.id);
    return out;
}

TEST(AssessmentGroupingTest, NoCategoriesGiveOneNamelessCategoryWithEveryAssessment)
{
    // Assessment 2 belongs to a series and has no thumbnail, yet it gets a tile of its own: with
    // no categories at all, neither fact filters anything.
    const QList<api::Assessment> all = {assessment(1, std::nullopt, true), assessment(2, 101, false, false),
                                        assessment(3, std::nullopt, false, false)};
    const auto grouped = groupAssessments(all, {});
    ASSERT_EQ(grouped.size(), 1);
    EXPECT_EQ(grouped[0].id, 0);
    EXPECT_EQ(grouped[0].name, QString());
    EXPECT_EQ(grouped[0].order, 0);
    EXPECT_EQ(tileIds(grouped[0]), (QList<qint64>{1, 2, 3})) << "thumbnails or not, in list order";
    EXPECT_TRUE(grouped[0].assessmentInfos[0].isComplete);
    EXPECT_FALSE(grouped[0].assessmentInfos[1].isComplete);

    const AssessmentInfo &tile = grouped[0].assessmentInfos[0];
    EXPECT_EQ(tile.name, QStringLiteral("A1"));
    EXPECT_EQ(tile.description, QStringLiteral("about 1"));
    EXPECT_EQ(tile.thumbnailUrl, QStringLiteral("https://x/1.jpg"));
    EXPECT_EQ(tile.order, 0);
    // A tile for one assessment sets assessmentId and leaves serieId and the list of assessments
    // empty; a series tile sets serieId and fills the list instead.
    EXPECT_EQ(tile.assessmentId, 1);
    EXPECT_EQ(tile.serieId, std::nullopt);
    EXPECT_TRUE(tile.assessments.isEmpty());
}

TEST(AssessmentGroupingTest, SeriesTilesHoldTheirAssessmentsInServerOrder)
{
    // The members of series 101 arrive as 5, 3, 9 with 4 from another series between them, so
    // sorting by id would give 3, 5, 9 and be noticed.
    const QList<api::Assessment> all = {assessment(5, 101), assessment(3, 101, true), assessment(4, 102),
                                        assessment(9, 101), assessment(6, std::nullopt, true)};
    // 102 has one unanswered assessment, 103 none; the order fields are carried, not applied.
    const auto grouped = groupAssessments(all, {category(2, {serie(101), serie(102), serie(103)}), category(1, {})});
    ASSERT_EQ(grouped.size(), 2);
    EXPECT_EQ(grouped[0].id, 2);
    EXPECT_EQ(grouped[0].name, QStringLiteral("C2"));
    EXPECT_EQ(grouped[0].order, 3);
    ASSERT_EQ(grouped[0].assessmentInfos.size(), 3);

    const AssessmentInfo &first = grouped[0].assessmentInfos[0];
    EXPECT_EQ(first.id, 101);
    EXPECT_EQ(first.serieId, 101);
    EXPECT_EQ(first.assessmentId, std::nullopt);
    EXPECT_EQ(first.name, QStringLiteral("S101"));
    EXPECT_EQ(first.order, -91);
    EXPECT_EQ(first.description, QStringLiteral("series 101"));
    EXPECT_EQ(first.thumbnailUrl, QStringLiteral("https://x/s101.jpg"));
    EXPECT_EQ(ids(first.assessments), (QList<qint64>{5, 3, 9}));
    EXPECT_TRUE(first.isComplete) << "one answered member completes the series";
    EXPECT_TRUE(first.assessments[1].hasUserData);

    EXPECT_EQ(ids(grouped[0].assessmentInfos[1].assessments), (QList<qint64>{4}));
    EXPECT_FALSE(grouped[0].assessmentInfos[1].isComplete);
    // A series without assessments still gets a tile, and having no members it is not complete.
    EXPECT_TRUE(grouped[0].assessmentInfos[2].assessments.isEmpty());
    EXPECT_FALSE(grouped[0].assessmentInfos[2].isComplete);
}

TEST(AssessmentGroupingTest, CategoriesWithoutSeriesShareTheTilesOfAssessmentsWithThumbnails)
{
    // Assessments 2 and 4 have no thumbnail, which leaves 1, 3 and 5 for both categories without
    // series, although 3 also belongs to series 101.
    const QList<api::Assessment> all = {assessment(1, std::nullopt), assessment(2, 101, false, false),
                                        assessment(3, 101, true), assessment(4, std::nullopt, false, false),
                                        assessment(5, std::nullopt)};
    const auto grouped = groupAssessments(all, {category(1, {}), category(2, {serie(101)}), category(3, {})});
    ASSERT_EQ(grouped.size(), 3);
    EXPECT_EQ(tileIds(grouped[0]), (QList<qint64>{1, 3, 5})) << "the category id of an assessment is not consulted";
    EXPECT_EQ(grouped[2].assessmentInfos, grouped[0].assessmentInfos);
    EXPECT_TRUE(grouped[0].assessmentInfos[1].isComplete);
    EXPECT_EQ(ids(grouped[1].assessmentInfos[0].assessments), (QList<qint64>{2, 3}))
        << "an assessment without thumbnail is reachable through its series";
}

TEST(AssessmentGroupingTest, SeriesMembershipIsByIdOnly)
{
    // Assessment 1 is answered and has no series. Reading the missing id as 0 would put it in
    // series 0, giving members 1 and 2 and a complete tile, so both checks on that tile would
    // fail.
    const QList<api::Assessment> all = {assessment(1, std::nullopt, true), assessment(2, 0), assessment(3, 7)};
    const auto grouped = groupAssessments(all, {category(1, {serie(0), serie(7)}), category(2, {serie(7)})});
    EXPECT_EQ(ids(grouped[0].assessmentInfos[0].assessments), (QList<qint64>{2}))
        << "an assessment without series never enters series 0";
    EXPECT_FALSE(grouped[0].assessmentInfos[0].isComplete);
    EXPECT_EQ(ids(grouped[1].assessmentInfos[0].assessments), (QList<qint64>{3}))
        << "a series listed twice shows the same assessments";
}

TEST(AssessmentGroupingTest, MarksComeFromTheValuesByAssessmentId)
{
    api::UserAssessmentValue answer;
    answer.assessmentId = 2;
    // No assessment has id 99; this value must change no mark and add no entry to the result.
    api::UserAssessmentValue stray;
    stray.assessmentId = 99;
    // Assessment 1 comes in marked but has no value, and assessment 2 the other way round, so both
    // marks have to flip.
    const auto marked = markAnswered({assessment(1, std::nullopt, true), assessment(2, std::nullopt)}, {answer, stray});
    ASSERT_EQ(marked.size(), 2);
    EXPECT_FALSE(marked[0].hasUserData) << "marks are replaced, not added to";
    EXPECT_TRUE(marked[1].hasUserData);
    EXPECT_EQ(marked[0].label, QStringLiteral("A1"));
}

TEST(AssessmentGroupingTest, TileEqualityLeavesTheAssessmentsOut)
{
    AssessmentInfo a;
    a.id = 101;
    a.serieId = 101;
    AssessmentInfo b = a;
    b.assessments = {assessment(1, 101)};
    EXPECT_EQ(a, b);
    // Equal tiles must hash alike, so the hash has to leave out the assessments just as the
    // comparison does.
    EXPECT_EQ(hashValue(a), hashValue(b));
    b.isComplete = true;
    EXPECT_NE(a, b);
    AssessmentCategory withA{1, QStringLiteral("x"), 0, {a}};
    AssessmentCategory withB = withA;
    // The categories now differ only inside a tile, which shows that comparing categories compares
    // their tiles too.
    withB.assessmentInfos[0].serieId = 102;
    EXPECT_NE(withA, withB);
    // The text form does list the assessments that equality ignores, and an unset id is printed as
    // null.
    EXPECT_EQ(rec::textOf(a),
              QStringLiteral("AssessmentInfo(id: 101, name: , order: 0, description: , thumbnailUrl: , isComplete: "
                             "false, serieId: 101, assessmentId: null, assessments: [])"));
    const QVariantMap qml = rec::toVariant(AssessmentCategory{1, QStringLiteral("x"), 0, {b}}).toMap();
    EXPECT_EQ(qml.value(QStringLiteral("assessmentInfos"))
                  .toList()
                  .at(0)
                  .toMap()
                  .value(QStringLiteral("assessments"))
                  .toList()
                  .size(),
              1);
}

TEST(AssessmentGroupingTest, TenThousandAssessmentsInAHundredSeries)
{
    QList<api::Assessment> all;
    // Ids 0 to 9999 are spread over series 1000 to 1099, a hundred each; every seventh is
    // answered, and the even ones have a thumbnail.
    for (int i = 0; i < 10000; ++i)
        all.push_back(assessment(i, 1000 + i % 100, i % 7 == 0, i % 2 == 0));
    QList<api::AssessmentCategory> categories;
    for (int c = 0; c < 10; ++c) {
        QList<api::AssessmentSerie> series;
        // Category c takes the ten series from 1000 + 10c on, so category 3 holds 1030 to 1039.
        for (int s = 0; s < 10; ++s)
            series.push_back(serie(1000 + c * 10 + s));
        categories.push_back(category(c, series));
    }
    categories.push_back(category(10, {}));
    const auto grouped = groupAssessments(all, categories);
    ASSERT_EQ(grouped.size(), 11);
    EXPECT_EQ(grouped[3].assessmentInfos[4].assessments.size(), 100);
    // Tile 4 of category 3 is series 1034, whose members are 34, 134, 234 and so on; the second is
    // 134.
    EXPECT_EQ(grouped[3].assessmentInfos[4].assessments[1].id, 134);
    // The last category has no series and so shows the 5000 assessments with even ids.
    EXPECT_EQ(grouped[10].assessmentInfos.size(), 5000);
    // Series 1000 starts with assessment 0, which is answered because 0 % 7 is 0.
    EXPECT_TRUE(grouped[0].assessmentInfos[0].isComplete);
}

} // namespace
