/*
 * Runs a short count-down from construction and then moves to the next exercise. next and back
 * both go through closeDialog, where done_ lets only the first of them act. After a successful
 * close, next replaces the player route that the preview had covered.
 */
#include "features/prescription/provider/prescription_preview.h"

#include "features/prescription/provider/prescription_routes.h"
#include "navigation/navigator_provider.h"
#include "timer/system_timer_driver.h"
#include "utils/minutes_format.h"

namespace zuno {

PrescriptionPreview::PrescriptionPreview(Container &container, Setup setup, std::shared_ptr<TimerDriver> driver)
    : container_(container), containerAlive_(container.lifetime()), setup_(setup),
      timer_(kPreset, driver ? std::move(driver) : std::make_shared<SystemTimerDriver>())
{
    timer_.onSeconds([this](int) {
        if (onChanged_) {
            const auto handler = onChanged_;
            handler();
        }
    });
    timer_.onEnd([this] { next(); });
    // The count-down starts before a caller can set onChanged, so the seconds handler has to cope
    // with an empty one.
    timer_.start();
}

QString PrescriptionPreview::countdownText() const
{
    return toMinutesFormat(timer_.secondsLeft());
}

bool PrescriptionPreview::closeDialog()
{
    if (done_ || containerAlive_.expired())
        return false;
    // Set before the route closes, so a call arriving during the closing is turned away.
    done_ = true;
    timer_.stop();
    Navigator *navigator = container_.read(navigatorProvider);
    return navigator && navigator->closeRoute(setup_.routeId);
}

void PrescriptionPreview::next()
{
    // Read before closing: closing destroys this preview's page, and with it this object.
    Container &container = container_;
    const Setup setup = setup_;
    if (!closeDialog())
        return;
    // This has to follow the close: replacePlayerRoute acts only when the player is the top route,
    // which it is not while the preview covers it.
    if (Navigator *navigator = container.read(navigatorProvider))
        replacePlayerRoute(*navigator, setup.playerRouteId, setup.index, setup.prescribedExerciseId);
}

void PrescriptionPreview::back()
{
    closeDialog();
}

} // namespace zuno
