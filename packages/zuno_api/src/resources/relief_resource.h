#pragma once

#include "models/relief/relief_response.h"

#include <QCoroTask>
#include <QMap>
#include <QString>

namespace zuno {

class ZunoApi;

// The relief flow's one request: the next step after `currentNode`.
class ReliefResource
{
public:
    explicit ReliefResource(ZunoApi &apiClient) : apiClient_(apiClient) {}

    // POST /api/v1/relief/<reliefId>/next_page with
    // {"current_node": currentNode, "assessment_values": {<assessment id>: <value>, ...}}.
    QCoro::Task<api::ReliefResponse> nextPage(const QMap<QString, QString> &assessmentValues, qint64 currentNode,
                                              qint64 reliefId);

private:
    ZunoApi &apiClient_;
};

} // namespace zuno
