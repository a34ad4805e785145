/*
 * Registers the API routes and translates between HTTP and the content functions. A handler checks
 * its parameters or body, calls the content code, and sends the outcome in the answer style of its
 * client. Content functions report an unknown id as an empty optional or a lookup code, and the
 * handler chooses the status. Links are built per request, so they carry the origin that the
 * request came in on. User values live in the store passed in the context, which the handlers
 * share.
 */
#include "routes.h"

#include "content/content.h"
#include "http_util.h"
#include "request_bodies.h"

#include <sstream>

namespace zuno::sandbox {

namespace {

using httplib::Request;
using httplib::Response;

constexpr const char *kUserIdRequired = "the query parameter \"user_id\" is required";

// Empty pieces are dropped, so "core,,cardio" gives two tags and an empty text gives none, which
// workoutTemplates treats as no filter. Blanks are kept as part of a tag.
std::vector<std::string> splitTags(const std::string &text)
{
    std::vector<std::string> tags;
    std::stringstream stream(text);
    std::string tag;
    while (std::getline(stream, tag, ','))
        if (!tag.empty())
            tags.push_back(tag);
    return tags;
}

// "available_equipment[<id>]" keys; the id is taken from the key (the module repeats it as the
// value). Other keys, and keys with a malformed id, are ignored like any unknown parameter.
std::set<int> equipmentOf(const httplib::Params &params)
{
    static const std::string prefix = "available_equipment[";
    std::set<int> ids;
    for (const auto &[key, value] : params) {
        // The prefix has 20 characters, so a key needs at least 22 to hold an id and the closing
        // bracket. For "available_equipment[3]" the substring starts at 20, has length 22 - 20 - 1
        // = 1, and gives "3".
        if (key.size() > prefix.size() + 1 && key.compare(0, prefix.size(), prefix) == 0 && key.back() == ']') {
            if (const auto id = parseId(std::string_view(key).substr(prefix.size(), key.size() - prefix.size() - 1)))
                ids.insert(*id);
        }
    }
    return ids;
}

// Keeps an absent parameter apart from an empty one: "area_of_body=" yields an empty text, which
// is then refused as an unknown area instead of getting the default.
std::optional<std::string> paramOf(const Request &req, const char *name)
{
    if (!req.has_param(name))
        return std::nullopt;
    return req.get_param_value(name);
}

} // namespace

void addApiRoutes(httplib::Server &server, RouteContext context)
{
    // Copied into each handler that needs links. The port is asked for on every request, not once
    // at registration.
    auto links = [port = context.listeningPort](const Request &req) { return MediaLinks(originOf(req, port())); };
    // The handlers capture this reference, so the store must outlive the server.
    UserValuesStore &userValues = context.userValues;

    // Client A endpoints: {"result": ...}.

    server.Get("/api/v1/theme", [](const Request &, Response &res) { sendResult(res, theme()); });

    server.Get("/api/v1/assessments",
               [links](const Request &req, Response &res) { sendResult(res, assessments(links(req))); });

    server.Get(R"(/api/v1/assessments/(\d+))", [links](const Request &req, Response &res) {
        // The pattern accepts any number of digits but parseId at most nine, so a longer id ends
        // in the same 404 as an unknown one.
        const auto id = parseId(req.matches[1].str());
        const auto found = id ? assessment(*id, links(req)) : std::nullopt;
        if (!found)
            return sendError(res, 404, "assessment not found");
        sendResult(res, *found);
    });

    server.Get("/api/v1/assessments_dimensions",
               [links](const Request &req, Response &res) { sendResult(res, assessmentsDimensions(links(req))); });

    server.Get("/api/v1/assessment_values", [&userValues](const Request &req, Response &res) {
        const auto userId = paramOf(req, "user_id");
        if (!userId)
            return sendError(res, 400, kUserIdRequired);
        sendResult(res, userValues.valuesOf(*userId));
    });

    // Here the user id comes from the body, not from the query. Saving happens only after the
    // whole body has been accepted.
    server.Post("/api/v1/assessment_values", [&userValues](const Request &req, Response &res) {
        auto read = readSubmission(req.body);
        if (const auto *problem = std::get_if<std::string>(&read))
            return sendError(res, 400, *problem);
        const Submission &submission = std::get<Submission>(read);
        userValues.save(submission.userId, submission.answers);
        sendResult(res, Json{{"saved", static_cast<int>(submission.answers.size())}});
    });

    server.Get("/api/v1/body_segments/body_segment_exercises", [links](const Request &req, Response &res) {
        if (!req.has_param("user_id"))
            return sendError(res, 400, kUserIdRequired);
        // Only the exact text "true" switches the filter on; an absent parameter reads as empty
        // and leaves it off.
        const bool excludeAllEquipment = req.get_param_value("exclude_all_equipment") == "true";
        sendResult(res, bodySegmentExercises(excludeAllEquipment, links(req)));
    });

    server.Get(R"(/api/v1/partner_exercises/(\d+))", [links](const Request &req, Response &res) {
        const auto id = parseId(req.matches[1].str());
        const auto found = id ? partnerExercise(*id, links(req)) : std::nullopt;
        if (!found)
            return sendError(res, 404, "exercise not found");
        sendResult(res, *found);
    });

    server.Post(R"(/api/v1/relief/(\d+)/next_page)", [](const Request &req, Response &res) {
        const auto reliefId = parseId(req.matches[1].str());
        if (!reliefId)
            return sendError(res, 404, "relief flow not found");
        // The body is checked before the flow is looked up, so a malformed body gets a 400 even
        // when the flow number is unknown.
        auto read = readReliefRequest(req.body);
        if (const auto *problem = std::get_if<std::string>(&read))
            return sendError(res, 400, *problem);
        // The flow is fixed: the next step depends on the node just finished, not on the answers.
        ReliefAnswer answer = reliefNextPage(*reliefId, std::get<ReliefRequest>(read).currentNode);
        switch (answer.lookup) {
        case ReliefLookup::unknownRelief:
            return sendError(res, 404, "relief flow not found");
        case ReliefLookup::unknownNode:
            return sendError(res, 400, "\"current_node\" is not a node of this relief flow");
        // Reaching the end of the flow is also a step: its node and page are null, and the status
        // is 200.
        case ReliefLookup::step:
            return sendResult(res, std::move(answer.step));
        }
    });

    // Client B endpoints: {"success": true, "result": ...}.

    server.Get("/api/v1/exercises/equipment", [](const Request &, Response &res) { sendEnvelope(res, equipment()); });

    server.Get("/api/v1/workout_templates/attributes",
               [](const Request &, Response &res) { sendEnvelope(res, templateAttributes()); });

    server.Get("/api/v1/workout_templates/list", [links](const Request &req, Response &res) {
        if (!req.has_param("user_id"))
            return sendEnvelopeFailure(res, 400, kUserIdRequired);
        const auto tags = paramOf(req, "tags");
        sendEnvelope(res, workoutTemplates(tags ? splitTags(*tags) : std::vector<std::string>{}, links(req)));
    });

    server.Get(R"(/api/v1/workout_templates/(\d+)/generate_workout)", [links](const Request &req, Response &res) {
        if (!req.has_param("user_id"))
            return sendEnvelopeFailure(res, 400, kUserIdRequired);
        const auto id = parseId(req.matches[1].str());
        auto workout = id ? generateWorkout(*id, links(req)) : std::nullopt;
        // An unknown template is a failure the envelope reports, not a transport error.
        if (!workout)
            return sendEnvelopeFailure(res, 200, "Workout template not found");
        sendEnvelope(res, std::move(*workout));
    });

    server.Get("/api/v1/workout_templates/generate_workout_from_attributes", [links](const Request &req,
                                                                                     Response &res) {
        WorkoutRequest request;
        // A malformed or out-of-range duration is a 400, whereas an unknown area or modality is
        // reported below with status 200 and success false. When absent, the generator uses its
        // own default.
        if (const auto duration = paramOf(req, "duration")) {
            const auto minutes = parseId(*duration);
            if (!minutes || *minutes < 1 || *minutes > 180)
                return sendEnvelopeFailure(res, 400, "\"duration\" must be a whole number of minutes from 1 to 180");
            request.durationMinutes = *minutes;
        }
        request.areaOfBody = paramOf(req, "area_of_body");
        request.modality = paramOf(req, "modality");
        request.availableEquipment = equipmentOf(req.params);
        auto workout = generateWorkoutFromAttributes(request, links(req));
        if (!workout)
            return sendEnvelopeFailure(res, 200, "Workout not found with attributes selected");
        sendEnvelope(res, std::move(*workout));
    });

    server.Get("/api/v1/movement_health/score", [](const Request &req, Response &res) {
        if (!req.has_param("user_id"))
            return sendEnvelopeFailure(res, 400, kUserIdRequired);
        sendEnvelope(res, movementHealthScore(req.get_param_value("user_id")));
    });

    server.Get("/api/v1/body_segments/user_body_flags", [](const Request &req, Response &res) {
        if (!req.has_param("user_id"))
            return sendEnvelopeFailure(res, 400, kUserIdRequired);
        // The flags do not depend on the user; the parameter is required but its value is not
        // used.
        sendEnvelope(res, userBodyFlags());
    });
}

} // namespace zuno::sandbox
