#include "features/prescription/view/prescription_player_item.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zuno;

namespace {

// The preview gets the next exercise's id as a JS number: one that is no exact id (a fraction, or
// beyond what a double holds exactly, as a 64-bit id near the top of its range is) is refused
// rather than cut, and never converted out of range.
TEST(PrescriptionPreviewTest, TakesOnlyAnExactIdFromQml)
{
    PrescriptionPreviewItem preview;
    preview.setPrescribedExerciseId(41.0);
    EXPECT_EQ(preview.prescribedExerciseId(), 41.0);
    for (const double wrong : {41.5, 9.3e18, -9.3e18, 1e300, std::nan("")}) {
        preview.setPrescribedExerciseId(wrong);
        EXPECT_EQ(preview.prescribedExerciseId(), 0.0) << wrong;
    }
}

} // namespace
