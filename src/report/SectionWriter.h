#pragma once

#include "report/LineWriter.h"
#include "report/Summary.h"

namespace rivo {

class Report;

// How every report section writes: the advance to the next line with its
// page-break rule, and the kinds of line a section prints. Each line leaves
// the report's current x at its end, and returns it.
class SectionWriter {
public:
    SectionWriter(Report& report, DrawingSurface& surface);

    int x0() const;
    int y() const;
    int x() const;  // where the last line ended
    DrawingSurface& surface()
    {
        return s_;
    }

    // The next line, `times` standard steps on; returns its y.
    int advance(int times = 1);
    // One standard step, but a new page unless `room` more fits below it.
    int advanceKeepingRoom(int room);

    // Formula and verdict pieces (writeWeightedLine).
    int line(int x, const Spans& spans, Weight weight = Weight::Normal);
    // Lines of numbers put in (writeNumbersLine).
    int numbers(int x, const Spans& spans);
    // The same in red, black again after.
    int inRed(int x, const Spans& spans, Weight weight = Weight::Normal);
    int numbersInRed(int x, const Spans& spans);
    // A bold verdict at x0: its head, then its tail, red when the check fails.
    int verdict(const Spans& head, bool ok, const Spans& tail);
    // The check's utilisation after its verdict on the same line,
    // "   η = 0.83" ("   η > 999" from 1000 on), bold, red with a failing
    // verdict.
    int utilisation(double eta, bool ok);
    // The EN equation or clause a line comes from, "(6.56)", at the right of
    // the page; the line's end stays where it was.
    void equation(const std::string& number);
    // Under a heading: the load combination its block's values come from.
    // Beside the sketch a section may repeat, its lines stay left of it.
    void combinationLine(CheckBlock block, bool besideSketch = false);

private:
    Report& report_;
    DrawingSurface& s_;
};

}  // namespace rivo
