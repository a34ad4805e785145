// Every reader of both clients over any 200 answer: the first byte picks the declared content
// type and whether the answer was cut off at the size limit, the rest is the body. Each read gives its record or fails
// with its documented failure (an ApiClientError with the label for the first client, a read error or a general failure
// for the envelope of the second); a record that was read is written and read again unchanged.

#include "fuzz_answer.h"

#include "api_client_error.h"
#include "errors/failure.h"
#include "features/health_score/data/user_body_flag.h"
#include "features/workout/data/equipment.h"
#include "features/workout/data/json_string_to_int.h"
#include "features/workout/data/template_attributes.h"
#include "features/workout/data/workout.h"
#include "features/workout/data/workout_template.h"
#include "models/assessments/assessment.h"
#include "models/assessments/assessments_dimensions.h"
#include "models/assessments/user_assessment_value.h"
#include "models/prescriptions/body_segment_exercise.h"
#include "models/prescriptions/prescribed_exercise.h"
#include "models/relief/page_type_codec.h"
#include "models/relief/relief_response.h"
#include "resources/resource_call.h"

#include <cstddef>
#include <cstdint>

using namespace zuno;

namespace {

template <class T>
void readA(const HttpResponse &response, const std::function<T(const rec::Json &)> &reader)
{
    const QString label = QStringLiteral("GET /fuzz");
    const QString invalid = label + QStringLiteral(" returned invalid response \"");
    try {
        (void)resource::readResult<T>(label, response, reader);
        fuzz::check(!response.tooLarge, "an answer cut off at the size limit is never read");
    } catch (const ApiClientError &error) {
        fuzz::check(error.causeText().startsWith(invalid), "an unreadable answer is the invalid-response error");
        // The body is quoted in part (whole characters of it), however long it is.
        fuzz::check(error.causeText().size() <= invalid.size() + 200 + 1, "the quoted body is cut");
    }
}

template <rec::Record T>
void roundTrip(const T &record)
{
    const rec::Json written = rec::toJson(record);
    bool same = false;
    try {
        same = rec::toJson(rec::fromJson<T>(written)) == written;
    } catch (const std::exception &) {
    }
    fuzz::check(same, "a record read is written and read again unchanged");
}

template <rec::Record T>
void readAOne(const HttpResponse &response)
{
    readA<T>(response, [](const rec::Json &json) {
        T record = rec::fromJson<T>(json);
        roundTrip(record);
        return record;
    });
}

template <rec::Record T>
void readAList(const HttpResponse &response)
{
    readA<QList<T>>(response, rec::arrayReader<T>());
}

template <class T>
void readB(const std::optional<rec::Json> &result, const std::function<T(const rec::Json &)> &reader)
{
    if (!result)
        return;
    try {
        (void)reader(*result);
    } catch (const rec::JsonReadError &) {
    } catch (const Failure &) {
    }
}

template <rec::Record T>
void readBOne(const std::optional<rec::Json> &result)
{
    readB<T>(result, [](const rec::Json &json) {
        T record = rec::fromJson<T>(json);
        roundTrip(record);
        return record;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const HttpResponse response = fuzz::responseOf(data, size);

    // The first client: "result" of a 200 answer.
    readAList<api::Assessment>(response);
    readAOne<api::Assessment>(response);
    readAList<api::UserAssessmentValue>(response);
    readAOne<api::AssessmentsDimensions>(response);
    readAList<api::BodySegmentExercise>(response);
    readAOne<api::PrescribedExercise>(response);
    readAOne<api::ReliefResponse>(response);
    readA<rec::Json>(response, [](const rec::Json &result) {
        if (!result.is_object())
            rec::throwMismatch("an object", result);
        return result;
    });

    // The second client: the envelope's "result".
    const std::optional<rec::Json> result = fuzz::envelopeResultOf(response, QStringLiteral("fuzz"));
    readB<QList<workout::Equipment>>(result, rec::arrayReader<workout::Equipment>());
    readBOne<workout::TemplateAttributes>(result);
    readBOne<workout::Workout>(result);
    readB<QList<workout::WorkoutTemplate>>(result, rec::arrayReader<workout::WorkoutTemplate>());
    readB<QList<health_score::UserBodyFlag>>(result, rec::arrayReader<health_score::UserBodyFlag>());
    return 0;
}
