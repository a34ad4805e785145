// Reading large wire payloads with the record readers, against a bare ordered_json parse of the
// same bytes in the same run: 5,000 and 200,000 assessments (the assessments list body) and a
// workout of 200 blocks (the generated-workout envelope); for the 200,000 also the checked parse
// alone (depth scan and parse, as every body from outside gets it). Also the grouping of 10,000
// assessments into 100 series. A measurement, not a test.

#include "assessment_grouping.h"
#include "envelope.h"
#include "features/workout/data/json_string_to_int.h"
#include "features/workout/data/workout.h"
#include "models/assessments/assessment.h"
#include "resources/resource_call.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <string>

namespace {

using zuno::rec::Json;

// Builds one assessment whose content depends only on its id, so every run reads the same bytes.
// The id also varies the shape: odd and even ids differ in type, every third is bilateral, and the
// series cycles through 100 to 199 (id 250 gets 150). Two fields are null, so the readers meet
// missing values too.
Json assessment(int id)
{
    // Four answers each, with ids that stay unique across assessments because v is below 10:
    // assessment 7 has 70 to 73.
    Json values = Json::array();
    for (int v = 0; v < 4; ++v)
        values.push_back(
            Json{{"id", id * 10 + v},
                 {"description", "Answer " + std::to_string(v)},
                 {"assessment_id", id},
                 {"value", std::to_string(v)},
                 {"assessment_value_image", "https://content.example/values/" + std::to_string(v) + ".jpg"}});
    return Json{{"id", id},
                {"partner_id", 2},
                {"label", "Assessment number " + std::to_string(id)},
                {"assessment_thumbnail", "https://content.example/thumbs/" + std::to_string(id) + ".jpg"},
                {"assessment_video", "https://content.example/videos/" + std::to_string(id) + ".mp4"},
                {"assessment_type", id % 2 ? "Multiple Choice" : "Video-Slider"},
                {"assessment_series_id", 100 + id % 100},
                {"assessment_category_id", nullptr},
                {"cues", Json::array({"Stand tall", "Breathe out as you move", "Keep your heels down"})},
                {"description", "Move slowly through the whole range and stop where it feels tight."},
                {"available_assessment_values", values},
                {"is_bilateral", id % 3 == 0},
                {"assessment_question", "How far can you go?"},
                {"answering_directions", "Pick the picture closest to what you see."},
                {"sub_assessment_order", id % 5},
                {"primary_assessment_id", nullptr}};
}

// Builds one exercise of a block. The block number enters only exercise_id, so names and media
// addresses repeat from block to block. That id is written as text where the others are numbers:
// block 3, n 2 gives "32", while the id inside exercise_data is the number 2. It stays unique as
// long as n is below 10.
Json workoutExercise(int block, int n)
{
    // The two dates have different forms, UTC with milliseconds and a +02:00 offset without them,
    // so reading a cue covers both.
    Json cues = Json::array();
    for (int c = 0; c < 2; ++c)
        cues.push_back(Json{{"id", c},
                            {"exercise_id", n},
                            {"label", "Keep the movement controlled " + std::to_string(c)},
                            {"created_at", "2024-05-01T10:00:00.000Z"},
                            {"updated_at", "2024-05-02T08:30:00+02:00"}});
    return Json{{"reps", 10},
                {"rest", 15},
                {"sets", 3},
                {"duration", 40},
                {"is_amrap", false},
                {"is_timed", true},
                {"exercise_id", std::to_string(block * 10 + n)},
                {"exercise_type", "main"},
                {"exercise_data",
                 Json{{"id", n},
                      {"name", "Exercise " + std::to_string(n)},
                      {"is_bilateral", n % 2 == 0},
                      {"tags", Json::array({"strength", "lower-body"})},
                      {"recommended_duration", 40},
                      {"exercise_video_url", "https://content.example/ex/" + std::to_string(n) + ".mp4"},
                      {"exercise_image_url", "https://content.example/ex/" + std::to_string(n) + ".jpg"},
                      {"exercise_equipment", Json::array({Json{{"id", 1}, {"label", "Mat"}}})},
                      {"exercise_cues", cues},
                      {"exercise_audio_cue_url", "https://content.example/audio/cue-" + std::to_string(n) + ".mp3"},
                      {"exercise_audio_name_url", "https://content.example/audio/name-" + std::to_string(n) + ".mp3"}}},
                {"block_name", nullptr}};
}

// Returns the list as compact text under "result". The Json tree it is dumped from is freed on
// return, so only the text stays in memory.
std::string assessmentsBodyOf(int count)
{
    Json all = Json::array();
    for (int i = 0; i < count; ++i)
        all.push_back(assessment(i));
    return Json{{"result", all}}.dump();
}

const std::string &assessmentsBody()
{
    // Built on the first call and kept until exit. Google Benchmark may call a benchmark function
    // several times while it looks for an iteration count, and this way the text is not generated
    // again.
    static const std::string body = assessmentsBodyOf(5000);
    return body;
}

// Used both to build the body and to check the number of records read from it, so the two can't
// drift apart.
constexpr int kManyAssessments = 200000;

const std::string &manyAssessmentsBody()
{
    static const std::string body = assessmentsBodyOf(kManyAssessments);
    return body;
}

const std::string &workoutBody()
{
    // 200 blocks of 4 exercises make 800 exercises. BM_ReadWorkout checks for the 200, so change
    // both together.
    static const std::string body = [] {
        Json blocks = Json::array();
        for (int b = 0; b < 200; ++b) {
            Json exercises = Json::array();
            for (int n = 0; n < 4; ++n)
                exercises.push_back(workoutExercise(b, n));
            blocks.push_back(Json{{"exercises", exercises},
                                  {"block_name", "Block " + std::to_string(b)},
                                  {"number_of_repetitions", 2},
                                  {"block_description", "Two rounds"}});
        }
        const Json workout{{"id", 9},
                           {"workout_template_body", Json{{"workout_name", "Long one"},
                                                          {"workout_blocks", blocks},
                                                          {"workout_duration", 600},
                                                          {"workout_modality", "Strength"},
                                                          {"workout_description", "Very long"},
                                                          {"workout_area_of_body", "Full body"},
                                                          {"required_equipment_labels", Json::array({"Mat"})}}},
                           {"partner_id", 2},
                           {"created_at", "2024-05-01T10:00:00Z"},
                           {"updated_at", "2024-05-01T10:05:00Z"}};
        // The workout sits under "result" next to a success flag; BM_ReadWorkout times the
        // unwrapping of this envelope as well.
        return Json{{"success", true}, {"result", workout}}.dump();
    }();
    return body;
}

// The baseline for BM_ReadAssessments. The parsed tree is a temporary, so freeing it is part of
// each timed iteration, as freeing the list is in the reading benchmark. main finds both results
// by function name, so a rename has to be made there too.
void BM_ParseAssessments(benchmark::State &state)
{
    const std::string &body = assessmentsBody();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(body));
    // Total bytes over all iterations, from which the library prints a throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

// What GET /api/v1/assessments does with a 200 body.
void readAssessments(benchmark::State &state, const std::string &body, int count)
{
    // The response, with its copy of the body, and the converter are made once outside the loop,
    // so only the reading is timed.
    zuno::HttpResponse response;
    response.status = 200;
    response.body = QByteArray::fromStdString(body);
    const QString label = QStringLiteral("GET /assessments");
    const auto convert = zuno::rec::arrayReader<zuno::api::Assessment>();
    for (auto _ : state) {
        auto list = zuno::resource::readResult<QList<zuno::api::Assessment>>(label, response, convert);
        // A wrong count marks the run as failed. RecordingReporter leaves failed runs out, so no
        // ratio is printed from a bad reading.
        if (list.size() != count)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * response.body.size()));
}

void BM_ReadAssessments(benchmark::State &state)
{
    readAssessments(state, assessmentsBody(), 5000);
}

// The baseline for both the checked parse and the full reading of the 200,000: the same text and
// the same bare parse.
void BM_ParseManyAssessments(benchmark::State &state)
{
    const std::string &body = manyAssessmentsBody();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(body));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

// The parse every text from outside gets: the nesting limit's scan, then the parse.
void BM_CheckedParseManyAssessments(benchmark::State &state)
{
    // Copied into a QByteArray before the loop, so the conversion is not charged to the checked
    // parse.
    const QByteArray body = QByteArray::fromStdString(manyAssessmentsBody());
    for (auto _ : state)
        benchmark::DoNotOptimize(zuno::rec::parseJson(body));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void BM_ReadManyAssessments(benchmark::State &state)
{
    readAssessments(state, manyAssessmentsBody(), kManyAssessments);
}

void BM_ParseWorkout(benchmark::State &state)
{
    const std::string &body = workoutBody();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(body));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

// What a generated-workout request does with its envelope.
void BM_ReadWorkout(benchmark::State &state)
{
    // As above, the copy stays outside the timing, while unwrapping the envelope and building the
    // records are both inside it.
    const QByteArray body = QByteArray::fromStdString(workoutBody());
    const QString operation = QStringLiteral("getWorkout");
    for (auto _ : state) {
        auto workout = zuno::rec::fromJson<zuno::workout::Workout>(zuno::envelope::resultOf(body, operation));
        if (workout.workoutTemplateBody.workoutBlocks.size() != 200)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(workout);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

// Times the grouping alone; the input is built before the loop and reused by each iteration. The
// 10,000 assessments spread evenly over the series 1000 to 1099, so each series gets 100.
void BM_GroupTenThousandAssessments(benchmark::State &state)
{
    QList<zuno::api::Assessment> assessments;
    for (int i = 0; i < 10000; ++i) {
        zuno::api::Assessment a;
        a.id = i;
        a.label = QStringLiteral("A%1").arg(i);
        // Even ids have no thumbnail, so the grouping sees series with and without pictures.
        a.assessmentThumbnail = i % 2 ? QStringLiteral("https://x/%1.jpg").arg(i) : QString();
        a.assessmentSeriesId = 1000 + i % 100;
        // Every seventh from 0 on, which makes 1,429 of the 10,000.
        a.hasUserData = i % 7 == 0;
        assessments.push_back(a);
    }
    QList<zuno::api::AssessmentCategory> categories;
    for (int c = 0; c < 10; ++c) {
        zuno::api::AssessmentCategory category{c, QStringLiteral("C%1").arg(c), c, {}};
        // Ten categories of ten series cover the same ids as the assessments: c = 3, s = 4 gives
        // 1034, the series of assessment 1234 (1000 + 1234 % 100).
        for (int s = 0; s < 10; ++s)
            category.assessmentSeries.push_back({1000 + c * 10 + s, QStringLiteral("S"), 0, QString(), QString()});
        categories.push_back(category);
    }
    // A category without any series, as an edge case for the grouping.
    categories.push_back({10, QStringLiteral("Quick"), 10, {}});
    for (auto _ : state)
        benchmark::DoNotOptimize(zuno::assessments::groupAssessments(assessments, categories));
}

BENCHMARK(BM_ParseAssessments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAssessments)->Unit(benchmark::kMillisecond);
// A few seconds each: 300 MB of text.
BENCHMARK(BM_ParseManyAssessments)->Unit(benchmark::kMillisecond)->Iterations(3);
// With a fixed count the library appends "/iterations:3" to the benchmark's name. main looks the
// results up under that full name, so a new count here needs the same change there.
BENCHMARK(BM_CheckedParseManyAssessments)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadManyAssessments)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParseWorkout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWorkout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupTenThousandAssessments)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's mean real time per iteration for the ratios.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    // Called by the library with finished runs; it notes their times and then passes them on, so
    // the usual console table still appears.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // Only plain runs count, not aggregates such as a mean or median, nor failed runs. The
        // accumulated time is the total in seconds: 6 s over 3 iterations is stored as 2. With
        // repetitions, the last one overwrites the earlier ones.
        for (const auto &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

// Prints nothing when either result is missing, as after --benchmark_filter or a failed run, or
// when the baseline is not positive and can't be divided by.
void printRatio(const RecordingReporter &reporter, const char *what, const std::string &read, const std::string &parse,
                double goal = 2)
{
    const auto r = reporter.seconds.find(read);
    const auto p = reporter.seconds.find(parse);
    if (r == reporter.seconds.end() || p == reporter.seconds.end() || p->second <= 0)
        return;
    // Stored seconds are shown as milliseconds: 0.09 s against 0.06 s prints 90.000 ms / 60.000 ms
    // = ratio 1.50.
    std::printf("%-40s %8.3f ms / %8.3f ms = ratio %.2f (goal: at most %g)\n", what, r->second * 1e3, p->second * 1e3,
                r->second / p->second, goal);
}

} // namespace

int main(int argc, char **argv)
{
    // Takes the library's own flags out of argv; anything left over ends the program before the Qt
    // application is made.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication app(argc, argv);
    // Also builds all three bodies, since each accessor fills its static on first use. No
    // benchmark then pays for generating its input.
    std::printf("assessments body: %zu bytes; 200,000 assessments: %zu bytes; workout body: %zu bytes\n",
                assessmentsBody().size(), manyAssessmentsBody().size(), workoutBody().size());
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nReading (parse + records) against a bare ordered_json parse of the same bytes:\n");
    printRatio(reporter, "5,000 assessments", "BM_ReadAssessments", "BM_ParseAssessments");
    // These names carry the suffix that the fixed iteration count adds; without it the lookup
    // fails and the line is silently left out.
    printRatio(reporter, "200,000 assessments", "BM_ReadManyAssessments/iterations:3",
               "BM_ParseManyAssessments/iterations:3", 1.5);
    // The gap between the two is the cost of the nesting scan, shown apart from the building of
    // records.
    printRatio(reporter, "200,000 assessments, checked parse alone", "BM_CheckedParseManyAssessments/iterations:3",
               "BM_ParseManyAssessments/iterations:3", 1.5);
    printRatio(reporter, "workout of 200 blocks", "BM_ReadWorkout", "BM_ParseWorkout");
    benchmark::Shutdown();
    // The goals are only printed; a ratio above its goal does not change the exit code.
    return 0;
}
