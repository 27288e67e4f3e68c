#include "project/SteelGrades.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "project/SectionType.h"

namespace rivo {

namespace {

// A number as the messages write it, with a full stop whatever the locale:
// "355", "40.5".
std::string shown(double v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// The words of `text`, single blanks between them.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t pos = 0;;) {
        pos = text.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos)
            return words;
        const std::size_t end = std::min(text.find_first_of(" \t", pos), text.size());
        words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
}

// Every grade whose name is `name`.
std::vector<const SteelGrade*> gradesNamed(std::string_view name)
{
    std::vector<const SteelGrade*> found;
    for (const SteelGrade& g : steelGrades())
        if (name == g.name)
            found.push_back(&g);
    return found;
}

Plate plate(double t, const char* english, const char* estonian)
{
    return {t, Words{english, estonian}};
}

}  // namespace

const std::vector<SteelGrade>& steelGrades()
{
    // EN 1993-1-1 Table 3.1: f y / f u in N/mm² for t ≤ 40 mm and 40 mm < t ≤ 80 mm.
    static const std::vector<SteelGrade> grades = {
        {"S235", "EN 10025-2", 235, 360, 215, 360, 80},
        {"S275", "EN 10025-2", 275, 430, 255, 410, 80},
        {"S355", "EN 10025-2", 355, 490, 335, 470, 80},
        {"S450", "EN 10025-2", 440, 550, 410, 550, 80},
        {"S275N", "EN 10025-3", 275, 390, 255, 370, 80},
        {"S275NL", "EN 10025-3", 275, 390, 255, 370, 80},
        {"S355N", "EN 10025-3", 355, 490, 335, 470, 80},
        {"S355NL", "EN 10025-3", 355, 490, 335, 470, 80},
        {"S420N", "EN 10025-3", 420, 520, 390, 520, 80},
        {"S420NL", "EN 10025-3", 420, 520, 390, 520, 80},
        {"S460N", "EN 10025-3", 460, 540, 430, 540, 80},
        {"S460NL", "EN 10025-3", 460, 540, 430, 540, 80},
        {"S275M", "EN 10025-4", 275, 370, 255, 360, 80},
        {"S275ML", "EN 10025-4", 275, 370, 255, 360, 80},
        {"S355M", "EN 10025-4", 355, 470, 335, 450, 80},
        {"S355ML", "EN 10025-4", 355, 470, 335, 450, 80},
        {"S420M", "EN 10025-4", 420, 520, 390, 500, 80},
        {"S420ML", "EN 10025-4", 420, 520, 390, 500, 80},
        {"S460M", "EN 10025-4", 460, 540, 430, 530, 80},
        {"S460ML", "EN 10025-4", 460, 540, 430, 530, 80},
        {"S235H", "EN 10210-1", 235, 360, 215, 340, 80},
        {"S275H", "EN 10210-1", 275, 430, 255, 410, 80},
        {"S355H", "EN 10210-1", 355, 510, 335, 490, 80},
        {"S275NH", "EN 10210-1", 275, 390, 255, 370, 80},
        {"S275NLH", "EN 10210-1", 275, 390, 255, 370, 80},
        {"S355NH", "EN 10210-1", 355, 490, 335, 470, 80},
        {"S355NLH", "EN 10210-1", 355, 490, 335, 470, 80},
        // The table writes "S 420 NH/NHL"; the product standard's name is NLH.
        {"S420NH", "EN 10210-1", 420, 540, 390, 520, 80},
        {"S420NLH", "EN 10210-1", 420, 540, 390, 520, 80},
        {"S460NH", "EN 10210-1", 460, 560, 430, 550, 80},
        {"S460NLH", "EN 10210-1", 460, 560, 430, 550, 80},
        // Cold formed hollow sections: the table gives t ≤ 40 mm only.
        {"S235H", "EN 10219-1", 235, 360, 0, 0, 40},
        {"S275H", "EN 10219-1", 275, 430, 0, 0, 40},
        {"S355H", "EN 10219-1", 355, 510, 0, 0, 40},
        {"S275NH", "EN 10219-1", 275, 370, 0, 0, 40},
        {"S275NLH", "EN 10219-1", 275, 370, 0, 0, 40},
        {"S355NH", "EN 10219-1", 355, 470, 0, 0, 40},
        {"S355NLH", "EN 10219-1", 355, 470, 0, 0, 40},
        {"S460NH", "EN 10219-1", 460, 550, 0, 0, 40},
        {"S460NLH", "EN 10219-1", 460, 550, 0, 0, 40},
        {"S275MH", "EN 10219-1", 275, 360, 0, 0, 40},
        {"S275MLH", "EN 10219-1", 275, 360, 0, 0, 40},
        {"S355MH", "EN 10219-1", 355, 470, 0, 0, 40},
        {"S355MLH", "EN 10219-1", 355, 470, 0, 0, 40},
        {"S420MH", "EN 10219-1", 420, 500, 0, 0, 40},
        {"S420MLH", "EN 10219-1", 420, 500, 0, 0, 40},
        {"S460MH", "EN 10219-1", 460, 530, 0, 0, 40},
        {"S460MLH", "EN 10219-1", 460, 530, 0, 0, 40},
    };
    return grades;
}

std::string gradeText(const SteelGrade& grade)
{
    std::string text = grade.name;
    text += ' ';
    return text += grade.standard;
}

const SteelGrade* steelGradeNamed(std::string_view text)
{
    const std::vector<std::string_view> words = wordsOf(text);
    if (words.empty())
        return nullptr;
    const std::vector<const SteelGrade*> named = gradesNamed(words.front());
    if (words.size() == 1)
        return named.size() == 1 ? named.front() : nullptr;
    std::string standard;
    for (std::size_t i = 1; i < words.size(); ++i)
        (standard += i > 1 ? " " : "") += words[i];
    for (const SteelGrade* g : named)
        if (standard == g->standard)
            return g;
    return nullptr;
}

Words gradeProblem(std::string_view text)
{
    const std::vector<std::string_view> words = wordsOf(text);
    const std::string quoted = std::string("\"").append(text) + "\"";
    if (words.size() == 1) {
        const std::vector<const SteelGrade*> named = gradesNamed(words.front());
        if (named.size() > 1) {
            std::string standards;
            for (const SteelGrade* g : named)
                (standards += standards.empty() ? "" : ", ") += g->standard;
            return {"the steel grade " + quoted + " is in " + standards + "; name the standard after it",
                    "teraseklass " + quoted + " on standardites " + standards + "; lisage nimele standard"};
        }
    }
    return {"unknown steel grade " + quoted, "tundmatu teraseklass " + quoted};
}

std::optional<GradeStrength> gradeStrength(const SteelGrade& grade, double t)
{
    if (!(t <= grade.thickest))
        return std::nullopt;
    if (t <= 40)
        return GradeStrength{grade.fy40, grade.fu40};
    return GradeStrength{grade.fy80, grade.fu80};
}

std::optional<Plate> thickestPlate(const ProjectRecord& p)
{
    // The first named of equal plates.
    const auto thickest = [](std::initializer_list<Plate> plates) {
        Plate result = *plates.begin();
        for (const Plate& candidate : plates)
            if (candidate.t > result.t)
                result = candidate;
        return result;
    };
    switch (p.sectionType) {
    case sectionWeldedI:
        return thickest({plate(p.t1, "the top flange thickness t1", "ülemise vöö paksus t1"),
                         plate(p.t2, "the bottom flange thickness t2", "alumise vöö paksus t2"),
                         plate(p.tw, "the web thickness tw", "seina paksus tw")});
    case sectionTwoWeb:
        return thickest({plate(p.boxT1, "the top flange thickness t1", "ülemise vöö paksus t1"),
                         plate(p.boxT2, "the bottom flange thickness t2", "alumise vöö paksus t2"),
                         plate(p.boxTw, "the web thickness tw", "seinte paksus tw")});
    case sectionRolledI:
    case sectionChannel:
        return thickest({plate(p.profTf1, "the flange thickness tf", "vöö paksus tf"),
                         plate(p.profTw, "the web thickness tw", "seina paksus tw")});
    case sectionSquareTube:
    case sectionRectangularTube:
    case sectionCircularTube: return plate(p.profTw, "the wall thickness t", "seina paksus t");
    default: return std::nullopt;
    }
}

std::optional<Words> gradeRefusal(const ProjectRecord& project)
{
    if (project.steelGrade.empty())
        return std::nullopt;
    const SteelGrade* grade = steelGradeNamed(project.steelGrade);
    if (!grade)
        return gradeProblem(project.steelGrade);
    const std::optional<Plate> plate = thickestPlate(project);
    if (!plate || gradeStrength(*grade, plate->t))
        return std::nullopt;
    const std::string name = gradeText(*grade), most = shown(grade->thickest), t = shown(plate->t);
    return Words{"EN 1993-1-1 Table 3.1 gives " + name + " for plates up to " + most + " mm; " + plate->name.en +
                     " is " + t + " mm",
                 "EN 1993-1-1 tabel 3.1 annab " + name + " väärtused paksuseni " + most + " mm, " + plate->name.et +
                     " on aga " + t + " mm"};
}

std::optional<Words> applySteelGrade(ProjectRecord& project)
{
    if (project.steelGrade.empty())
        return std::nullopt;
    if (std::optional<Words> why = gradeRefusal(project))
        return why;
    const std::optional<Plate> plate = thickestPlate(project);
    const GradeStrength strength = *gradeStrength(*steelGradeNamed(project.steelGrade), plate ? plate->t : 0);
    project.fyk = strength.fy;
    project.fuk = strength.fu;
    return std::nullopt;
}

const SteelGrade* gradeOfSteel(const ProjectRecord& project)
{
    if (!project.steelGrade.empty())
        return steelGradeNamed(project.steelGrade);
    for (const char* nominal : {"S235", "S275", "S355", "S420N", "S460N"}) {
        const SteelGrade* grade = gradesNamed(nominal).front();
        if (project.fyk == grade->fy40)
            return grade;
    }
    return nullptr;
}

std::vector<std::string> steelWarnings(const ProjectRecord& project)
{
    std::vector<std::string> warnings;
    if (const SteelGrade* grade = gradeOfSteel(project)) {
        // Free values name the grade by its nominal f y alone: "S420".
        const std::string name = project.steelGrade.empty() ? std::string("S") + shown(grade->fy40) : gradeText(*grade);
        const std::optional<Plate> plate = thickestPlate(project);
        const double t = plate ? plate->t : 0;
        const std::string fyk = std::string("f yk = ") + shown(project.fyk) + " MPa";
        if (const std::optional<GradeStrength> strength = gradeStrength(*grade, t)) {
            if (project.fyk > strength->fy)
                warnings.push_back("Hoiatus: " + fyk + " on suurem kui " + name + " väärtus " + shown(strength->fy) +
                                   " MPa paksusel " + shown(t) + " mm.");
        } else {
            warnings.push_back("Hoiatus: EN 1993-1-1 tabel 3.1 ei anna " + name + " väärtust paksusel " + shown(t) +
                               " mm (" + fyk + ").");
        }
    }
    if (!(project.fuk > project.fyk))
        warnings.push_back(std::string("Hoiatus: f uk = ") + shown(project.fuk) +
                           " MPa ei ole suurem kui f yk = " + shown(project.fyk) + " MPa.");
    return warnings;
}

}  // namespace rivo
