#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "report/RecordingSurface.h"
#include "report/Report.h"
#include "report/Transcript.h"

namespace rivo {

// Drawing options with a fixed date, so that the page footers of two runs
// compare.
inline DrawOptions fixedClock()
{
    DrawOptions o;
    o.date = [] { return std::string("12.12.2026"); };
    return o;
}

// The lines of a drawn report's transcript, its page breaks taken out.
inline std::vector<std::string> reportLines(const RecordingSurface& surface)
{
    std::vector<std::string> lines;
    const std::string text = transcriptOf(surface, reportPageHeight);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        line.erase(std::remove(line.begin(), line.end(), '\f'), line.end());
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace rivo
