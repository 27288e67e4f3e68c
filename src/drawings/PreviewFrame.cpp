#include "drawings/PreviewFrame.h"

#include <algorithm>

namespace rivo {

PreviewFrame::PreviewFrame(DrawingSurface& s, int width, int height)
    : f_(s, std::max(width, 0), std::max(height, 0))
    , w_(std::max(width, 0))
    , h_(std::max(height, 0))
    , box_(f_, 0, 0, w_, h_)
{
}

void PreviewFrame::clear()
{
    f_.setSolidBrush(white);
    f_.setBackgroundColour(white);
    outlinePen();
    f_.rectangle(0, 0, static_cast<int>(w_), static_cast<int>(h_));
}

void PreviewFrame::outlinePen()
{
    f_.setPen(PenStyle::Solid, 2, black);
}

void PreviewFrame::line(double x1, double y1, double x2, double y2)
{
    box_.line(x1, y1, x2, y2);
}

void PreviewFrame::axes(double yAxis, double zAxis, double cy)
{
    f_.setPen(PenStyle::DashDot, 0, red);
    f_.setFont(labelFont());
    line(30, yAxis, 0.95 * w_, yAxis);
    f_.setTextColour(red);
    text(0.95 * w_ - 10, yAxis - 16, "Y");
    line(zAxis, cy + 0.45 * h_, zAxis, cy - 0.49 * h_);
    text(zAxis + 4, cy - 0.49 * h_, "Z");
}

void PreviewFrame::fibres(double zAxis, double top, double bottom)
{
    f_.setPen(PenStyle::Solid, 2, labelMagenta);
    f_.setTextColour(labelMagenta);
    f_.ellipse(x(zAxis - 1), y(top - 2), x(zAxis + 2), y(top + 2));
    text(zAxis - 7, top - 16, "1");
    f_.ellipse(x(zAxis - 1), y(bottom - 2), x(zAxis + 2), y(bottom + 2));
    text(zAxis - 7, bottom + 4, "2");
}

void PreviewFrame::text(double px, double py, const std::string& label)
{
    box_.text(px, py, label);
}

void PreviewFrame::verticalText(double px, double py, const std::string& label)
{
    box_.verticalText(px, py, label);
}

void PreviewFrame::horizontalDimension(double x1, double x2, double py, const std::string& label, double tx, double ty)
{
    box_.horizontalDimension(x1, x2, py, label, tx, ty);
}

void PreviewFrame::verticalDimension(double px, double y1, double y2, const std::string& label, double tx, double ty)
{
    box_.verticalDimension(px, y1, y2, label, tx, ty);
}

void PreviewFrame::finish()
{
    f_.setPen(PenStyle::Solid, 0, black);
    f_.setSolidBrush(white);
    f_.setTextColour(black);
    f_.setBackgroundColour(white);
}

int PreviewFrame::x(double v) const
{
    return box_.x(v);
}

int PreviewFrame::y(double v) const
{
    return box_.y(v);
}

}  // namespace rivo
