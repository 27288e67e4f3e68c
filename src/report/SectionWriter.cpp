/*
 * Lets a report section write lines without handling the layout itself. Each writing method draws
 * at the layout's current y and stores the returned end x in curX, and the advance methods move
 * curY through Report::nextLine. The writer keeps no position of its own: x0, y and x read the
 * report's shared layout, so every writer over one report sees the same position. Red output sets
 * the surface's text colour and sets black again afterwards.
 */
#include "report/SectionWriter.h"

#include <algorithm>

#include "report/Report.h"
#include "report/Summary.h"

namespace rivo {

SectionWriter::SectionWriter(Report& report, DrawingSurface& surface)
    : report_(report)
    , s_(surface)
{
}

int SectionWriter::x0() const
{
    return report_.layout.leftMargin;
}

int SectionWriter::y() const
{
    return report_.layout.curY;
}

int SectionWriter::x() const
{
    return report_.layout.curX;
}

int SectionWriter::advance(int times)
{
    ReportLayout& l = report_.layout;
    // Each step is a separate nextLine call, so any one of them can start a new page; the last
    // argument is the height that must still fit, here one more step.
    for (int i = 0; i < times; ++i)
        l.curY = report_.nextLine(s_, l.lineStep, l.lineStep);
    return l.curY;
}

int SectionWriter::advanceKeepingRoom(int room)
{
    ReportLayout& l = report_.layout;
    // Asks for lineStep + room below the new line, so a block of `room` height is not split across
    // pages.
    return l.curY = report_.nextLine(s_, l.lineStep, l.lineStep + room);
}

int SectionWriter::line(int x, const Spans& spans, Weight weight)
{
    ReportLayout& l = report_.layout;
    // The end x becomes curX, so utilisation and equation can continue on the same line.
    return l.curX = writeWeightedLine(s_, x, l.curY, spans, weight);
}

int SectionWriter::numbers(int x, const Spans& spans)
{
    ReportLayout& l = report_.layout;
    return l.curX = writeNumbersLine(s_, x, l.curY, spans);
}

int SectionWriter::inRed(int x, const Spans& spans, Weight weight)
{
    s_.setTextColour(red);
    const int end = line(x, spans, weight);
    s_.setTextColour(black);
    return end;
}

int SectionWriter::numbersInRed(int x, const Spans& spans)
{
    s_.setTextColour(red);
    const int end = numbers(x, spans);
    s_.setTextColour(black);
    return end;
}

int SectionWriter::utilisation(double eta, bool ok)
{
    // A NaN prints as notComputed through the number's format.
    const Spans spans = etaOffTheScale(eta) ? Spans{t("   "), greek("h"), t(etaAfterSymbol(eta))}
                                            : Spans{t("   "), greek("h"), t(" = "), num(eta, "%.2f")};
    // Continues from where the last line ended, so this must follow its verdict with no advance
    // between them.
    const int end = report_.layout.curX;
    return ok ? line(end, spans, Weight::Bold) : inRed(end, spans, Weight::Bold);
}

void SectionWriter::combinationLine(CheckBlock block, bool besideSketch)
{
    report_.combinationLine(*this, block, besideSketch);
}

void SectionWriter::equation(const std::string& number)
{
    // Right-aligned against the frame's right edge, clear of the line's end.
    constexpr int rightEdge = 840;
    ReportLayout& l = report_.layout;
    const int end = l.curX;
    s_.setFont({faceTimes, 19, weightNormal, 0});
    // Right-aligned at 840 unless that would reach the line's end, then 10 past it: a number 60
    // wide after a line ending at 700 goes at 780; after one ending at 800, at 810.
    const int x = std::max(rightEdge - s_.textWidth(number), end + 10);
    writeWeightedLine(s_, x, l.curY, {t(number)}, Weight::Normal);
    // The number's end is not kept, so later pieces of the line continue from the formula.
    l.curX = end;
}

int SectionWriter::verdict(const Spans& head, bool ok, const Spans& tail)
{
    // The head is always black; only the tail turns red on a failing check.
    const int x = line(x0(), head, Weight::Bold);
    return ok ? line(x, tail, Weight::Bold) : inRed(x, tail, Weight::Bold);
}

}  // namespace rivo
