#include "resources/relief_resource.h"

#include "models/relief/page_type_codec.h"
#include "resources/resource_call.h"

namespace zuno {

QCoro::Task<api::ReliefResponse> ReliefResource::nextPage(const QMap<QString, QString> &assessmentValues,
                                                          qint64 currentNode, qint64 reliefId)
{
    // Starting from an explicit object keeps an empty map as {}; a default Json would be sent as
    // null. Values stay text, so 3 goes out as "3".
    rec::Json values = rec::Json::object();
    for (auto it = assessmentValues.cbegin(); it != assessmentValues.cend(); ++it)
        values[it.key().toStdString()] = it.value().toStdString();
    rec::Json body = rec::Json::object();
    body["current_node"] = currentNode;
    body["assessment_values"] = std::move(values);
    // The label names the route, not the id.
    return resource::post<api::ReliefResponse>(
        apiClient_.shared_from_this(), QStringLiteral("/api/v1/relief/%1/next_page").arg(reliefId), std::move(body),
        QStringLiteral("POST /api/v1/relief/:reliefId/next_page"), rec::objectReader<api::ReliefResponse>());
}

} // namespace zuno
