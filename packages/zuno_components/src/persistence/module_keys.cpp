/*
 * Builds an updated module configuration by copying the current one and overwriting the fields for
 * which the given changes carry a value.
 */
#include "persistence/module_keys.h"

namespace zuno {

namespace {
// A plain or an optional field: an absent change keeps it.
template <class Field, class T>
void take(Field &field, const std::optional<T> &change)
{
    // A field that is itself optional can be set here but not emptied, since an empty change means
    // keep.
    if (change)
        field = *change;
}
} // namespace

ModuleKeys ModuleKeys::copyWith(const Changes &c) const
{
    // Starting from a full copy keeps workoutId, for which Changes has no member.
    ModuleKeys next = *this;
    take(next.apiKey, c.apiKey);
    take(next.userId, c.userId);
    take(next.assessmentId, c.assessmentId);
    take(next.isAppBarTransparent, c.isAppBarTransparent);
    take(next.fontFamily, c.fontFamily);
    take(next.primaryColor, c.primaryColor);
    take(next.startingPage, c.startingPage);
    take(next.apiBaseUrl, c.apiBaseUrl);
    take(next.textTheme, c.textTheme);
    take(next.colorTheme, c.colorTheme);
    take(next.workoutCategories, c.workoutCategories);
    take(next.reliefId, c.reliefId);
    take(next.dashboardItems, c.dashboardItems);
    return next;
}

} // namespace zuno
