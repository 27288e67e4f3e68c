#pragma once

namespace rivo {

// The zoom of the report view: the arithmetic of zooming about the window's
// centre and to a dragged rectangle, kept apart from the widget so it can be
// tested on its own. Logical units are report units; device units are pixels
// of the scrolled, zoomed document.

struct IntSize {
    int width = 0, height = 0;
    bool operator==(const IntSize&) const = default;
};

struct IntPoint {
    int x = 0, y = 0;
    bool operator==(const IntPoint&) const = default;
};

struct LogicalRect {
    int left = 0, top = 0, right = 0, bottom = 0;  // normalised: left <= right, top <= bottom
};

class ZoomState {
public:
    static constexpr float zoomMin = 0.2f;
    static constexpr float zoomMax = 5.0f;
    static constexpr int documentWidth = 850;

    float zoom = 1.0f;
    int documentHeight = 11000;  // logical units: the pages of the report

    // Half away from zero, in single precision.
    static int roundAway(float v);

    // The slider runs over the whole zoom range in per cent: 20 to 500.
    static constexpr int sliderMin = 20;
    static constexpr int sliderMax = 500;
    static float sliderZoom(int position)
    {
        return clamp(static_cast<float>(position) / 100.0f);
    }
    static int sliderPosition(float zoom)
    {
        return roundAway(clamp(zoom) * 100.0f);
    }

    static float clamp(float z);

    // The document in device pixels, and the scale from logical units to
    // pixels: the mapping is 100 logical units onto round(zoom·100) pixels.
    IntSize scaledSize() const;
    double scale() const
    {
        return roundAway(zoom * 100) / 100.0;
    }

    // Sets the zoom so that the report point at the window's centre stays
    // there; returns the new scroll position.
    IntPoint zoomAboutCentre(float newZoom, IntPoint scroll, IntSize client);

    // Zooms so that the rectangle (logical units) fills the window and centres
    // it; a rectangle of next to no size (a click) keeps the zoom and only
    // recentres. Returns the new scroll position.
    IntPoint zoomToRectangle(const LogicalRect& rect, IntSize client);
};

}  // namespace rivo
