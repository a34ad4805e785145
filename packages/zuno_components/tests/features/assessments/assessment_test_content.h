/*
 * Builds small assessment records and tiles from a bare id, and runs a local HTTP server that
 * answers three GET paths with JSON made from them. A test writes the list, the answered ids and
 * the dimensions through the server struct's references, then points a container at the server's
 * base URL. The bodies are made when a request arrives, so a change between two loads shows in the
 * next reply.
 */
#pragma once

// Small assessment content for the tests of the assessment features: records built in code and
// the server's bodies made from them.

#include "assessment_category.h"
#include "models/assessments/assessment.h"
#include "persistence/module_keys.h"
#include "records/codecs.h"
#include "state/state.h"

#include "support/fixture_server.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuno::test {

// Everything is derived from the id, so a test can foretell each field. Value ids are id * 10 + v:
// assessment 2 gets 21, 22 and 23, which clash with no other assessment's values.
inline api::Assessment makeAssessment(qint64 id, api::AssessmentType type = api::AssessmentType::dropdown,
                                      bool bilateral = false, std::optional<qint64> seriesId = std::nullopt)
{
    api::Assessment a;
    a.id = id;
    a.partnerId = 7;
    a.label = QStringLiteral("Assessment %1").arg(id);
    a.assessmentThumbnail = QStringLiteral("http://127.0.0.1:1/thumb-%1.png").arg(id);
    a.assessmentType = type;
    a.assessmentSeriesId = seriesId;
    a.description = QStringLiteral("About %1").arg(id);
    a.isBilateral = bilateral;
    for (int v = 1; v <= 3; ++v)
        a.availableAssessmentValues.push_back(
            {id * 10 + v, QStringLiteral("Choice %1").arg(v), id, QString::number(v), QString()});
    return a;
}

// The tile and the assessment it stands for share one id, and serieId stays unset; that is what
// tells it from a series tile.
inline assessments::AssessmentInfo singleTile(qint64 id, bool complete = false)
{
    assessments::AssessmentInfo info;
    info.id = id;
    info.name = QStringLiteral("Assessment %1").arg(id);
    info.isComplete = complete;
    info.assessmentId = id;
    return info;
}

// Sets serieId and leaves assessmentId unset, the reverse of a single tile. The members are moved
// in from the by-value parameter.
inline assessments::AssessmentInfo seriesTile(qint64 id, QList<api::Assessment> members, bool complete = false)
{
    assessments::AssessmentInfo info;
    info.id = id;
    info.name = QStringLiteral("Series %1").arg(id);
    info.isComplete = complete;
    info.serieId = id;
    info.assessments = std::move(members);
    return info;
}

inline assessments::AssessmentCategory category(qint64 id, QList<assessments::AssessmentInfo> tiles)
{
    return {id, QStringLiteral("Category %1").arg(id), 0, std::move(tiles)};
}

// A server with assessments `list`, no dimensions (one nameless category of them all) and the
// user values of `answered`.
struct AssessmentServer
{
    // What the server answers with; its handlers share it, so a request still being answered
    // while the test ends reads nothing freed.
    struct Content
    {
        std::vector<api::Assessment> list;
        std::vector<qint64> answered;
        rec::Json dimensions =
            rec::Json{{"assessment_series", rec::Json::array()}, {"assessment_categories", rec::Json::array()}};
    };
    // Must stay above the references and the server: members are initialised in declaration order,
    // and the references bind to what this points at.
    std::shared_ptr<Content> content = std::make_shared<Content>();
    // These three are aliases into the shared content, so assigning to them in a test changes what
    // the handlers send next.
    std::vector<api::Assessment> &list = content->list;
    std::vector<qint64> &answered = content->answered;
    rec::Json &dimensions = content->dimensions;
    FixtureServer server;

    AssessmentServer()
    {
        // The lambda takes its own copy of the shared pointer instead of this, which keeps the
        // content alive as long as the handler is.
        server.on("GET", "/api/v1/assessments", [c = content](const RecordedRequest &) {
            rec::Json result = rec::Json::array();
            for (const auto &a : c->list)
                result.push_back(rec::toJson(a));
            return FixtureResponse{200, rec::Json{{"result", result}}.dump()};
        });
        // One value record per answered id, with that id as both the record's and the
        // assessment's. The user id is echoed from the first query item, or empty without a query,
        // so the same answers fit whichever user the test configures.
        server.on("GET", "/api/v1/assessment_values", [c = content](const RecordedRequest &request) {
            rec::Json result = rec::Json::array();
            for (qint64 id : c->answered)
                result.push_back({{"id", id},
                                  {"user_id", request.queryItems.empty() ? "" : request.queryItems[0].second},
                                  {"zuno_user_id", 1},
                                  {"partner_id", 7},
                                  {"assessment_id", id},
                                  {"value", "1"}});
            return FixtureResponse{200, rec::Json{{"result", result}}.dump()};
        });
        server.on("GET", "/api/v1/assessments_dimensions", [c = content](const RecordedRequest &) {
            return FixtureResponse{200, rec::Json{{"result", c->dimensions}}.dump()};
        });
    }

    // Returns copies in the order the server reports them, so the result stays valid while more
    // requests come in.
    std::vector<RecordedRequest> posts() const
    {
        std::vector<RecordedRequest> out;
        for (const auto &r : server.requests())
            if (r.method == "POST")
                out.push_back(r);
        return out;
    }
};

// Sets key, user and address in one replace, so no reader sees a half-made configuration, then
// flushes before the caller goes on. Calling it again with another user id is how a test switches
// users.
inline void configureFor(Container &container, const QString &baseUrl, const QString &userId = QStringLiteral("u-1"))
{
    ModuleKeys::Changes changes;
    changes.apiKey = QStringLiteral("key");
    changes.userId = userId;
    changes.apiBaseUrl = baseUrl;
    container.read(moduleKeysManagerProvider.notifier())->replace(changes);
    container.flush();
}

} // namespace zuno::test
