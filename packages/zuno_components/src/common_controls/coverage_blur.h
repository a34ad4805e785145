#pragma once

#include <QtGlobal>

#include <vector>

namespace zuno {

// Blurs a w × h buffer of coverage (0 to 1, row by row) in place with a Gaussian of `sigma`
// device pixels, approximated by three box blurs (as browsers draw box shadows); outside the
// buffer is empty. A sigma of 0 or less leaves it as it is.
void blurCoverage(std::vector<float> &coverage, int w, int h, qreal sigma);

} // namespace zuno
