#include "report/SectionWriter.h"

#include "report/Report.h"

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
    for (int i = 0; i < times; ++i)
        l.curY = report_.nextLine(s_, l.lineStep, l.lineStep);
    return l.curY;
}

int SectionWriter::advanceKeepingRoom(int room)
{
    ReportLayout& l = report_.layout;
    return l.curY = report_.nextLine(s_, l.lineStep, l.lineStep + room);
}

int SectionWriter::line(int x, const Spans& spans, Weight weight)
{
    ReportLayout& l = report_.layout;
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

int SectionWriter::verdict(const Spans& head, bool ok, const Spans& tail)
{
    const int x = line(x0(), head, Weight::Bold);
    return ok ? line(x, tail, Weight::Bold) : inRed(x, tail, Weight::Bold);
}

}  // namespace rivo
