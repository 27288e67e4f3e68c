#include "app/ZoomState.h"

#include <cmath>
#include <limits>

namespace rivo {

int ZoomState::roundAway(float v)
{
    const float r = v >= 0 ? std::floor(v + 0.5f) : std::ceil(v - 0.5f);
    if (!(r == r))
        return 0;
    if (r >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

float ZoomState::clamp(float z)
{
    if (!(z > zoomMin))
        return zoomMin;  // a NaN zoom too
    if (z >= zoomMax)
        return zoomMax;
    return z;
}

IntSize ZoomState::scaledSize() const
{
    return {roundAway(documentWidth * zoom), roundAway(documentHeight * zoom)};
}

IntPoint ZoomState::zoomAboutCentre(float newZoom, IntPoint scroll, IntSize client)
{
    const float oldZoom = zoom;
    const float cx = static_cast<float>(scroll.x) + static_cast<float>(client.width / 2);
    const float cy = static_cast<float>(scroll.y) + static_cast<float>(client.height / 2);
    zoom = clamp(newZoom);
    return {roundAway(cx / oldZoom * zoom) - client.width / 2, roundAway(cy / oldZoom * zoom) - client.height / 2};
}

IntPoint ZoomState::zoomToRectangle(const LogicalRect& rect, IntSize client)
{
    const double s = scale();
    const float width = static_cast<float>((rect.right - rect.left) * s);
    const float height = static_cast<float>((rect.bottom - rect.top) * s);
    const float f = std::fmin(static_cast<float>(client.width) / width, static_cast<float>(client.height) / height);
    // A rectangle of next to no size, a plain click included, keeps the zoom.
    const float newZoom = f > 500 || !(f == f) ? zoom : zoom * f;
    zoom = clamp(newZoom);
    const int cx = rect.left + (rect.right - rect.left) / 2;
    const int cy = rect.top + (rect.bottom - rect.top) / 2;
    return {roundAway(static_cast<float>(cx) * zoom) - client.width / 2,
            roundAway(static_cast<float>(cy) * zoom) - client.height / 2};
}

}  // namespace rivo
