#include "report/Transcript.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace rivo {

namespace {

struct TextLine {
    int page = 0;
    int y = 0;  // y of the line's first piece
    std::vector<const RecordingSurface::Call*> pieces;
};

// A subscript sits at most 9 below a line's text and a superscript or Greek
// letter 5 above it, so pieces drawn one after another within 14 of the first
// belong to the same line; the next line is a full line step away.
constexpr int sameLineSpread = 14;

// About one blank of the report's normal font.
constexpr int columnGap = 9;

}  // namespace

std::string transcriptOf(const RecordingSurface& recorded, int pageHeight)
{
    std::vector<TextLine> lines;
    std::size_t current = 0;  // the line the last piece went to
    int figureDepth = 0;
    for (const auto& call : recorded.calls) {
        if (call.op == RecordingSurface::Op::BeginFigure)
            ++figureDepth;
        else if (call.op == RecordingSurface::Op::EndFigure && figureDepth > 0)
            --figureDepth;
        // Sketch labels are not report lines.
        if (call.op != RecordingSurface::Op::Text || call.text.empty() || figureDepth > 0)
            continue;
        const int page = call.y1 >= 0 ? call.y1 / pageHeight : 0;
        std::size_t target = lines.size();
        // A piece continues the line being written when it follows on to the right.
        if (!lines.empty() && lines[current].page == page && std::abs(call.y1 - lines[current].y) <= sameLineSpread &&
            call.x1 >= lines[current].pieces.back()->x2 - 1)
            target = current;
        for (std::size_t i = lines.size(); target == lines.size() && i-- > 0 && lines[i].page == page;)
            if (lines[i].y == call.y1)
                target = i;  // a second column written later on the same line
        if (target == lines.size())
            lines.push_back({page, call.y1, {}});
        lines[target].pieces.push_back(&call);
        current = target;
    }

    std::stable_sort(lines.begin(), lines.end(), [](const TextLine& a, const TextLine& b) {
        return a.page != b.page ? a.page < b.page : a.y < b.y;
    });

    std::string out;
    int page = 0;
    for (TextLine& line : lines) {
        while (page < line.page) {
            out += '\f';
            ++page;
        }
        std::stable_sort(line.pieces.begin(), line.pieces.end(),
                         [](const auto* a, const auto* b) { return a->x1 < b->x1; });
        std::string text;
        int end = line.pieces.front()->x1;
        for (const auto* piece : line.pieces) {
            // A gap on the page (a second column) becomes blanks in the text.
            const int gap = piece->x1 - end;
            if (gap > 2)
                text.append(static_cast<std::size_t>(std::max(1, gap / columnGap)), ' ');
            text += piece->text;
            end = piece->x2;
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        out += text;
        out += '\n';
    }
    return out;
}

}  // namespace rivo
