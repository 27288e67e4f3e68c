#include "drawings/LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace rivo {

namespace {

constexpr double labelGap = 2;    // air between two labels
constexpr double plateGap = 1;    // the outline pen is 2 wide about the plate's edge
constexpr double frameGap = 2;    // a label that moves keeps off the frame's border
constexpr double drawingGap = 4;  // and off the section when it leaves its line
constexpr double endGap = 8;      // past the end of its line: 5 of overshoot and 3 of air
constexpr double gridStep = 2;    // places tried in the margin
// Costs in pixels of moving a label: a step across its line reads worse than
// one along it; a label that hides a tick or another dimension's line reads
// worse than a long leader, one on an axis a little worse, and a leader
// through another label or across a plate worse still.
constexpr double acrossCost = 2;
constexpr double hideCost = 200;
constexpr double axisCost = 30;
constexpr double crossLabelCost = 1000;
constexpr double crossPlateCost = 100;
constexpr double crossDimensionCost = 50;
// A leader shorter than this is lost among the ticks; one straight across or
// down hides in the axes and the outline, so it rather runs at a slant.
constexpr double shortestLeader = 12;
constexpr double shortLeaderCost = 3;  // per pixel short
constexpr double straightLeaderCost = 15;

bool overlaps(const LabelRect& a, const LabelRect& b, double gap)
{
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap;
}

bool inside(const LabelRect& a, const LabelRect& f)
{
    return a.left >= f.left && a.right <= f.right && a.top >= f.top && a.bottom <= f.bottom;
}

LabelRect inset(const LabelRect& r, double d)
{
    return {r.left + d, r.top + d, r.right - d, r.bottom - d};
}

// A stroke as a box a leader cannot slip through along its edge.
LabelRect grown(const LabelRect& r)
{
    return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

LabelRect at(const LabelRect& r, double left, double top)
{
    return {left, top, left + (r.right - r.left), top + (r.bottom - r.top)};
}

// The point of r nearest (x, y).
void nearestPoint(const LabelRect& r, double x, double y, double& px, double& py)
{
    px = std::clamp(x, r.left, r.right);
    py = std::clamp(y, r.top, r.bottom);
}

// Whether the segment runs through r's inside (not along its edge).
bool crosses(double x1, double y1, double x2, double y2, const LabelRect& r)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    // Liang-Barsky: clip the segment to each side in turn.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - r.left, r.right - x1, y1 - r.top, r.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    return true;
}

class Placer {
public:
    Placer(const std::vector<LabelBox>& wanted, const LabelScene& scene)
        : wanted_(wanted)
        , scene_(scene)
        , out_(wanted.size())
        , placed_(wanted.size(), false)
        , roomy_(inset(scene.frame, frameGap))
    {
    }

    std::vector<LabelPlacement> run()
    {
        for (std::size_t i = 0; i < wanted_.size(); ++i)
            if (!wanted_[i].hasLine)
                place(i, wanted_[i].box);
        for (std::size_t i = 0; i < wanted_.size(); ++i)
            if (wanted_[i].hasLine && isFree(wanted_[i].box, i, scene_.frame))
                place(i, wanted_[i].box);
        for (std::size_t i = 0; i < wanted_.size(); ++i)
            if (!placed_[i] && !besideLine(i) && !moveOut(i))
                out_[i].shown = false;
        return out_;
    }

private:
    const std::vector<LabelBox>& wanted_;
    const LabelScene& scene_;
    std::vector<LabelPlacement> out_;
    std::vector<bool> placed_;
    LabelRect roomy_;

    void place(std::size_t i, const LabelRect& box)
    {
        out_[i].box = box;
        placed_[i] = true;
    }

    bool owns(std::size_t i, std::size_t plate) const
    {
        return plate < 32 && ((wanted_[i].ownPlates >> plate) & 1u);
    }

    // Inside `frame`, clear of the labels placed so far, of the plates the
    // label does not name and of the edges of those it does.
    bool isFree(const LabelRect& r, std::size_t i, const LabelRect& frame) const
    {
        if (!inside(r, frame))
            return false;
        for (std::size_t j = 0; j < out_.size(); ++j)
            if (j != i && placed_[j] && overlaps(r, out_[j].box, labelGap))
                return false;
        for (std::size_t k = 0; k < scene_.plates.size(); ++k) {
            const LabelRect& p = scene_.plates[k];
            if (!owns(i, k)) {
                if (overlaps(r, p, plateGap))
                    return false;
            } else if (overlaps(r, {p.left, p.top, p.left, p.bottom}, 0) ||
                       overlaps(r, {p.right, p.top, p.right, p.bottom}, 0) ||
                       overlaps(r, {p.left, p.top, p.right, p.top}, 0) ||
                       overlaps(r, {p.left, p.bottom, p.right, p.bottom}, 0)) {
                return false;
            }
        }
        return true;
    }

    // Another dimension's line or ticks under r.
    bool hidesOtherDimension(const LabelRect& r, std::size_t i) const
    {
        for (const LabelStroke& s : scene_.strokes)
            if (s.kind != LabelStroke::Axis && s.label != static_cast<int>(i) && overlaps(r, s.extent, 0))
                return true;
        return false;
    }
    // The label's own ticks under r: its line it may lie on.
    int ownTicksHidden(const LabelRect& r, std::size_t i) const
    {
        int n = 0;
        for (const LabelStroke& s : scene_.strokes)
            if (s.kind == LabelStroke::Ticks && s.label == static_cast<int>(i) && overlaps(r, s.extent, 0))
                ++n;
        return n;
    }

    // The strokes a label out of the section hides, as a cost.
    double hidingCost(const LabelRect& r) const
    {
        double cost = 0;
        for (const LabelStroke& s : scene_.strokes)
            if (overlaps(r, s.extent, 0))
                cost += s.kind == LabelStroke::Axis ? axisCost : hideCost;
        return cost;
    }

    // Still touching its line: moved along it, past one of its ends, or off
    // it to either side. No leader is needed there.
    bool besideLine(std::size_t i)
    {
        const LabelBox& b = wanted_[i];
        const LabelRect& n = b.box;
        const bool v = b.vertical;
        const double length = v ? n.bottom - n.top : n.right - n.left;
        const double thickness = v ? n.right - n.left : n.bottom - n.top;
        const double along0 = v ? n.top : n.left, across0 = v ? n.left : n.top;
        const double lineAt = v ? b.x1 : b.y1;
        const double alongLo = (v ? std::min(b.y1, b.y2) : std::min(b.x1, b.x2)) - endGap - length;
        const double alongHi = (v ? std::max(b.y1, b.y2) : std::max(b.x1, b.x2)) + endGap;
        const double acrossLo = std::min(across0, lineAt - thickness - 1);
        const double acrossHi = std::max(across0, lineAt + 1);

        double bestCost = std::numeric_limits<double>::infinity();
        LabelRect best;
        // Whole pixels from the natural place.
        for (double a = std::ceil(alongLo - along0); a <= alongHi - along0; a += 1)
            for (double c = std::ceil(acrossLo - across0); c <= acrossHi - across0; c += 1) {
                double cost = std::abs(a) + acrossCost * std::abs(c);
                if (cost >= bestCost)
                    continue;
                const LabelRect r = v ? at(n, n.left + c, n.top + a) : at(n, n.left + a, n.top + c);
                if (!isFree(r, i, roomy_) || hidesOtherDimension(r, i))
                    continue;
                cost += hideCost * ownTicksHidden(r, i);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = r;
                }
            }
        if (!std::isfinite(bestCost))
            return false;
        place(i, best);
        return true;
    }

    // Into the free margin outside the section, as near its line as may be.
    bool moveOut(std::size_t i)
    {
        const LabelBox& b = wanted_[i];
        const double w = b.box.right - b.box.left, h = b.box.bottom - b.box.top;
        if (!(w <= roomy_.right - roomy_.left && h <= roomy_.bottom - roomy_.top))
            return false;
        const double ax = (b.x1 + b.x2) / 2, ay = (b.y1 + b.y2) / 2;
        double bestCost = std::numeric_limits<double>::infinity();
        LabelRect best;
        // Rows and columns of places nearest the line's middle first, so that
        // the search stops as soon as no place left can be nearer than the
        // best found.
        auto byGap = [](double from, double to, double size, double anchor) {
            std::vector<std::pair<double, double>> places;  // gap to the anchor, place
            for (double p = from; p + size <= to; p += gridStep)
                places.push_back({std::max({0.0, p - anchor, anchor - (p + size)}), p});
            std::stable_sort(places.begin(), places.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            return places;
        };
        const auto rows = byGap(roomy_.top, roomy_.bottom, h, ay);
        const auto columns = byGap(roomy_.left, roomy_.right, w, ax);
        for (const auto& [rowGap, top] : rows) {
            if (rowGap >= bestCost)
                break;
            for (const auto& [columnGap, left] : columns) {
                if (std::hypot(rowGap, columnGap) >= bestCost)
                    break;
                const LabelRect r = at(b.box, left, top);
                double px = 0, py = 0;
                nearestPoint(r, ax, ay, px, py);
                const double length = std::hypot(px - ax, py - ay);
                double cost = length + shortLeaderCost * std::max(0.0, shortestLeader - length);
                if (cost >= bestCost || overlaps(r, scene_.drawing, drawingGap) || !isFree(r, i, roomy_))
                    continue;
                if (std::abs(px - ax) < 3 || std::abs(py - ay) < 3)
                    cost += straightLeaderCost;
                cost += hidingCost(r);
                for (std::size_t j = 0; j < out_.size() && cost < bestCost; ++j)
                    if (placed_[j] && crosses(ax, ay, px, py, out_[j].box))
                        cost += crossLabelCost;
                for (std::size_t k = 0; k < scene_.plates.size() && cost < bestCost; ++k)
                    if (!owns(i, k) && crosses(ax, ay, px, py, scene_.plates[k]))
                        cost += crossPlateCost;
                for (const LabelStroke& s : scene_.strokes)
                    if (cost < bestCost && s.kind != LabelStroke::Axis && s.label != static_cast<int>(i) &&
                        crosses(ax, ay, px, py, grown(s.extent)))
                        cost += crossDimensionCost;
                if (cost < bestCost) {
                    bestCost = cost;
                    best = r;
                }
            }
        }
        if (!std::isfinite(bestCost))
            return false;
        place(i, best);
        LabelPlacement& p = out_[i];
        p.fromX = ax;
        p.fromY = ay;
        nearestPoint(best, ax, ay, p.toX, p.toY);
        p.leader = p.toX != ax || p.toY != ay;
        return true;
    }
};

}  // namespace

std::vector<LabelPlacement> placeLabels(const std::vector<LabelBox>& wanted, const LabelScene& scene)
{
    return Placer(wanted, scene).run();
}

}  // namespace rivo
