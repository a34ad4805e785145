#pragma once

#include <QImage>
#include <QSize>

namespace zuno {

// A picture for a box with rounded corners, made once when it is decoded instead of masking
// it on every frame: cropped around its centre to the box's aspect (as a cropping fill shows
// it), at most at the box's size, with its corners outside `radius` transparent. `radius` is in
// the box's pixels and shrinks with the picture when the picture is smaller than the box. A box
// without both sides, or a radius of 0 or less, returns the picture as it is.
QImage roundedCrop(const QImage &picture, const QSize &box, double radius);

} // namespace zuno
