/*
 * Counts what the user starts and completes during a module visit and turns the counts into a map
 * or JSON. UsageDataManager holds the current UsageData, starting from zeros, and each increment
 * method publishes a new value through bump. The conversions both go through fields(), so they
 * carry the same entries.
 */
#pragma once

#include "records/record.h"
#include "state/state.h"

#include <QString>
#include <QVariantMap>

namespace zuno {

// Usage counters of one module visit, sent to the host on exit.
struct UsageData
{
    qint64 assessmentsStarted = 0;
    qint64 assessmentsSubmitted = 0;
    qint64 exercisesViewed = 0; // never counted
    qint64 workoutsStarted = 0;
    qint64 workoutsCompleted = 0;

    bool operator==(const UsageData &) const = default;

    // A new counter must be listed here too: otherwise it still counts and takes part in equality,
    // but is absent from toMap and toJson.
    static const auto &fields()
    {
        using Self = UsageData;
        static const auto f = std::tuple{
            ZUNO_FIELD("assessmentsStarted", assessmentsStarted, rec::required),
            ZUNO_FIELD("assessmentsSubmitted", assessmentsSubmitted, rec::required),
            ZUNO_FIELD("exercisesViewed", exercisesViewed, rec::required),
            ZUNO_FIELD("workoutsStarted", workoutsStarted, rec::required),
            ZUNO_FIELD("workoutsCompleted", workoutsCompleted, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "UsageData";

    QVariantMap toMap() const { return rec::toVariant(*this).toMap(); }
    // Compact JSON, keys in the order above.
    QString toJson() const;
};

class UsageDataManager : public Notifier<UsageData>
{
public:
    UsageData build() override { return UsageData{}; }
    void incrementAssessmentsStarted() { bump(&UsageData::assessmentsStarted); }
    void incrementAssessmentsSubmitted() { bump(&UsageData::assessmentsSubmitted); }
    void incrementWorkoutsStarted() { bump(&UsageData::workoutsStarted); }
    void incrementWorkoutsCompleted() { bump(&UsageData::workoutsCompleted); }

private:
    // Raises the one counter the member pointer names, on a copy of the state, and publishes that
    // copy whole: workoutsStarted goes from 2 to 3 while the others keep their values.
    void bump(qint64 UsageData::*counter)
    {
        UsageData next = state();
        ++(next.*counter);
        setState(next);
    }
};

inline const auto usageDataManagerProvider = NotifierProvider<UsageDataManager>::keepAlive("usageDataManagerProvider");

} // namespace zuno
