/*
 * Draws the report block that prints the section classes and cross-section properties from the
 * working record kept for CheckBlock::classAndProperties. Each call to advance moves one line down
 * and returns the y to write at. Most property lines pair a left entry with a right one, placed by
 * columnAfter from x0 + 200 and from where the left entry ended. Values are scaled as they are
 * printed: areas by 100 to cm², moduli by 1000 to cm³, second moments by 10000 to cm⁴ and Iw by
 * 10⁶ to cm⁶. Lines for compression with bending and for class-4 effective values appear only when
 * NEd or the classes call for them.
 */
#include "report/ClassAndPropertiesSection.h"

#include "analysis/Classification.h"
#include "drawings/Typesetting.h"
#include "report/Report.h"
#include "report/SectionWriter.h"

namespace rivo {

namespace {

// One "symbol_sub = value unit^power" entry of the property list; returns
// where it ends.
int quantity(DrawingSurface& s, int x, int y, const char* symbol, const char* subscript, double value, const char* unit,
             const char* power)
{
    // The blank between subscript and unit is set in subscript style; the returned end x lets the
    // caller place the next column or a note.
    return writeQuantity(s, x, y, {symbol, styleNormal}, {subscript, styleSub}, {" ", styleSub}, unit,
                         {power, styleSup}, value);
}

// After a plastic modulus that the profile table does not give: it is the
// elastic one.
void wplFromWelNote(DrawingSurface& s, int x, int y)
{
    // This is called with the x where the modulus entry ended, so the note follows its unit on the
    // same line.
    writePieces10(s, x, y, {"  (= W", styleNormal}, {" el ", styleSub}, {", tabelis puudub)", styleNormal});
}

}  // namespace

void drawClassAndProperties(Report& r, DrawingSurface& s)
{
    const WorkingRecord& w = r.workFor(CheckBlock::classAndProperties);
    std::string text;  // the class as printed: "I" … "IV"
    ReportLayout& l = r.layout;
    const int x0 = l.leftMargin;
    SectionWriter out(r, s);
    int first = x0;  // where a line's first column ends
    auto advance = [&] { return out.advance(); };

    // The first advance leaves an empty line above the heading.
    advance();
    int y = advance();
    writeWeightedPieces3(s, x0, y, {"RISTLÕIKEKLASSID JA TUGEVUSPARAMEETRID", styleNormal}, {}, {}, Weight::Bold);
    out.combinationLine(CheckBlock::classAndProperties);

    y = advance();
    // classText overwrites text each time, so the one string is reused for every class.
    classText(w.classN, text);
    writePieces10(s, x0, y, {"Surutud ristlõikeklass", 1}, {" = ", 1}, {text, 1});

    y = advance();
    classText(w.classMy, text);
    first = writePieces10(s, x0, y, {" M ", 1}, {"y ", styleSub}, {" -ga ristlõikeklass", 1}, {" = ", 1}, {text, 1});
    classText(w.classMz, text);
    writePieces10(s, columnAfter(x0 + 200, first), y, {" M ", 1}, {"z ", styleSub}, {" -ga ristlõikeklass", 1},
                  {" = ", 1}, {text, 1});

    y = advance();
    // With no compressive NEd the four lines of combined classes are skipped entirely; the advance
    // at the end of the branch leaves an empty line after them.
    if (w.NEd > 0) {
        // The forces for which the classes under compression with bending hold.
        classText(w.classNMy, text);
        first = quantity(s, x0, y, "Kui N", " Ed ", w.NEd, " kN", "");
        quantity(s, columnAfter(x0 + 170, first), y, "ja M", " y,Ed ", w.MyEd, " kNm", "");
        y = advance();
        writePieces10(s, x0, y, {"siis  M ", 1}, {"y,Ed ", styleSub}, {" ja  N", 1}, {" Ed ", styleSub},
                      {"-ga ristlõikeklass = ", 1}, {text, 1});
        y = advance();
        classText(w.classNMz, text);
        // The second pair repeats only NEd; MzEd is not printed.
        quantity(s, x0, y, "Kui N", " Ed ", w.NEd, " kN", "");
        y = advance();
        writePieces10(s, x0, y, {"siis  M ", 1}, {"z ", styleSub}, {" ja  N", 1}, {" Ed ", styleSub},
                      {"-ga ristlõikeklass = ", 1}, {text, 1});
        advance();
    }

    y = advance();
    first = quantity(s, x0, y, "A", " bruto ", w.A / 100, "cm", " 2");
    quantity(s, columnAfter(x0 + 200, first), y, "W", " y, 1 ", w.Wely1 / 1000, "cm", " 3");
    // Aeff shows only for class 4 in compression, and the effective W y,1 beside it only if the My
    // class is also 4.
    if (w.classN == 4) {
        y = advance();
        first = quantity(s, x0, y, "A", " eff ", w.Aeff / 100, "cm", " 2");
        if (w.classMy == 4)
            quantity(s, columnAfter(x0 + 200, first), y, "W", " y, 1,ef ", w.WyEff1 / 1000, "cm", " 3");
    }
    y = advance();
    first = quantity(s, x0, y, "I", " y ", w.Iy / 10000, "cm", " 4");
    quantity(s, columnAfter(x0 + 200, first), y, "W", " y, 2 ", w.Wely2 / 1000, "cm", " 3");
    // An effective Iy and W y,2 row follows whenever the My class is 4, whatever the compression
    // class.
    if (w.classMy == 4) {
        y = advance();
        first = quantity(s, x0, y, "I", " y,eff ", w.IyEff / 10000, "cm", " 4");
        quantity(s, columnAfter(x0 + 200, first), y, "W", " y, 2,ef ", w.WyEff2 / 1000, "cm", " 3");
    }
    y = advance();
    first = quantity(s, x0, y, "I", " z ", w.Iz / 10000, "cm", " 4");
    quantity(s, columnAfter(x0 + 200, first), y, "W", " z, 3 ", w.Welz1 / 1000, "cm", " 3");
    if (w.classMz == 4) {
        // About its own effective centroid, to the farthest fibre.
        y = advance();
        first = quantity(s, x0, y, "I", " z,eff ", w.IzEff / 10000, "cm", " 4");
        quantity(s, columnAfter(x0 + 200, first), y, "W", " eff,z,min ", w.WzEffMin / 1000, "cm", " 3");
    }
    y = advance();
    first = quantity(s, x0, y, "I", " t ", w.It / 10000, "cm", " 4");
    quantity(s, columnAfter(x0 + 200, first), y, "W", " z, 4 ", w.Welz2 / 1000, "cm", " 3");
    y = advance();
    // A two-web section prints a dash in place of Iw, but the W y,pl column still follows on the
    // same line.
    if (w.geoType == sectionTwoWeb)
        // A closed cell does not fail by lateral-torsional buckling: no check
        // needs its warping constant.
        first =
            writePieces10(s, x0, y, {"I", styleNormal}, {" w ", styleSub}, {"  = –  (kinnine ristlõige)", styleNormal});
    else
        first = quantity(s, x0, y, "I", " w ", w.Iw / 1000000, "cm", " 6");
    const int wplyEnd = quantity(s, columnAfter(x0 + 200, first), y, "W", " y, pl ", w.Wply / 1000, "cm ", " 3");
    // The flag marks a plastic modulus the profile table lacks, which was taken from the elastic
    // one.
    if (w.WplyFromWel)
        wplFromWelNote(s, wplyEnd, y);
    y = advance();
    first = quantity(s, x0, y, "Mass", "", w.weight, "kN/m", "");
    const int wplzEnd = quantity(s, columnAfter(x0 + 200, first), y, "W", " z, pl ", w.Wplz / 1000, "cm", " 3");
    if (w.WplzFromWel)
        wplFromWelNote(s, wplzEnd, y);
    y = advance();
    quantity(s, x0, y, "Värv.pind", "", w.surface, "m²/m", "");
    // The cursor returns to the left margin for whatever is drawn after this block.
    l.curX = x0;
}

}  // namespace rivo
