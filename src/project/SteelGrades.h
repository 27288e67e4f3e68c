#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/ProjectRecord.h"
#include "project/Words.h"

namespace rivo {

// The steel grades of EN 1993-1-1 Table 3.1 for hot rolled products (EN
// 10025-2, -3, -4) and hollow sections (EN 10210-1, EN 10219-1), with the
// nominal f y and f u the table gives for two ranges of the nominal thickness.
struct SteelGrade {
    const char* name;           // as the table writes it, without its blank: "S355NH"
    const char* standard;       // "EN 10210-1"
    double fy40 = 0, fu40 = 0;  // t ≤ 40 mm
    double fy80 = 0, fu80 = 0;  // 40 mm < t ≤ 80 mm; 0 where the table stops at 40 mm
    double thickest = 0;        // the largest t the table covers: 80, or 40 for EN 10219-1
};

// Every grade, grouped by standard in the table's order.
const std::vector<SteelGrade>& steelGrades();

// How a grade is written, in the project file and everywhere it is shown:
// its name, a blank and its standard, "S355NH EN 10210-1". The name alone
// says which standard for most grades, but not for those EN 10210-1 and
// EN 10219-1 share (S235H … S460NLH), whose values and limits differ.
std::string gradeText(const SteelGrade& grade);

// The grade `text` names: "S355NH EN 10219-1", or a name without its
// standard where only one standard has it ("S355", "S355MH"). Blanks between
// the words do not matter. Nothing for an unknown or ambiguous text;
// gradeProblem says which.
const SteelGrade* steelGradeNamed(std::string_view text);
// Why `text` names no grade, for the file's and the dialog's messages.
Words gradeProblem(std::string_view text);

// The grade's nominal values for a plate `t` mm thick; nothing above the
// thickest plate the table covers.
struct GradeStrength {
    double fy = 0;
    double fu = 0;
};
std::optional<GradeStrength> gradeStrength(const SteelGrade& grade, double t);

// The thickest plate of the project's section: the largest of t 1, t 2, t w of
// a girder, t f and t w of a rolled profile, t of a tube, with how the
// messages name it. Nothing without a section.
struct Plate {
    double t = 0;
    Words name{"", ""};  // "the top flange thickness t1", "ülemise vöö paksus t1"
};
std::optional<Plate> thickestPlate(const ProjectRecord& project);

// Why the project's grade cannot stand for its section: a plate thicker than
// the table covers for it, named. Nothing without a grade, or when it fits.
std::optional<Words> gradeRefusal(const ProjectRecord& project);

// The project's grade (when it has one) sets f yk and f uk for its thickest
// plate (for t ≤ 40 mm without a section). Refused, changing nothing, when
// the grade does not cover that plate or the project names no known grade.
std::optional<Words> applySteelGrade(ProjectRecord& project);

// The grade the steel is taken for: the project's own, or for free values
// the grade whose nominal f y the free f yk is, as the summary names it
// ("S355": EN 10025-2 for S235, S275 and S355; S420 and S460 are not
// there, and EN 10025-3 and -4 give them the same f y). Nothing otherwise.
const SteelGrade* gradeOfSteel(const ProjectRecord& project);

// The warnings on a project's strengths, each a sentence beginning
// "Hoiatus: ": f yk above the value of the grade the steel column names for
// the thickest plate (or a plate thicker than the table covers for it), and
// f uk not above f yk. Empty when there is nothing to say.
std::vector<std::string> steelWarnings(const ProjectRecord& project);

}  // namespace rivo
