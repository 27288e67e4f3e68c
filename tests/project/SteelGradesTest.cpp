#include "project/SteelGrades.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace rivo {

namespace {

const SteelGrade& grade(const char* text)
{
    const SteelGrade* g = steelGradeNamed(text);
    EXPECT_TRUE(g) << text;
    static const SteelGrade none{"", ""};
    return g ? *g : none;
}

ProjectRecord weldedGirder(double t1, double t2, double tw)
{
    ProjectRecord p;
    p.sectionType = sectionWeldedI;
    p.t1 = t1;
    p.t2 = t2;
    p.tw = tw;
    return p;
}

}  // namespace

// EN 1993-1-1 Table 3.1 read at both sides of each thickness limit: up to
// 40 mm the first pair, up to 80 mm the second, above that nothing (above
// 40 mm for the cold formed hollow sections of EN 10219-1).
TEST(SteelGrades, ValuesByThicknessAsTheTableGivesThem)
{
    struct Case {
        const char* grade;
        double t;
        std::optional<GradeStrength> expected;
    };
    const Case cases[] = {
        {"S235", 40, GradeStrength{235, 360}},
        {"S235", 40.5, GradeStrength{215, 360}},
        {"S275", 16, GradeStrength{275, 430}},
        {"S355", 40, GradeStrength{355, 490}},
        {"S355", 80, GradeStrength{335, 470}},
        {"S355", 80.5, std::nullopt},
        {"S450", 50, GradeStrength{410, 550}},
        {"S460NL", 63, GradeStrength{430, 540}},
        {"S355N", 12, GradeStrength{355, 490}},
        {"S420M", 50, GradeStrength{390, 500}},
        {"S355ML", 41, GradeStrength{335, 450}},
        {"S355H EN 10210-1", 60, GradeStrength{335, 490}},
        {"S355NH EN 10210-1", 10, GradeStrength{355, 490}},
        {"S355NH EN 10219-1", 10, GradeStrength{355, 470}},
        {"S235H EN 10210-1", 41, GradeStrength{215, 340}},
        {"S235H EN 10219-1", 40, GradeStrength{235, 360}},
        {"S235H EN 10219-1", 41, std::nullopt},
        {"S460MLH", 40, GradeStrength{460, 530}},
        {"S460MLH", 40.1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " at " + std::to_string(c.t));
        const std::optional<GradeStrength> found = gradeStrength(grade(c.grade), c.t);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_EQ(found->fy, c.expected->fy);
            EXPECT_EQ(found->fu, c.expected->fu);
        }
    }
}

// A grade is named with its standard; the name alone does where one standard
// has it. The names EN 10210-1 and EN 10219-1 share need their standard.
TEST(SteelGrades, NamesAndTheirStandards)
{
    EXPECT_STREQ(grade("S355").standard, "EN 10025-2");
    EXPECT_STREQ(grade("S355MH").standard, "EN 10219-1");
    EXPECT_STREQ(grade("  S355NH   EN  10219-1 ").standard, "EN 10219-1");
    EXPECT_EQ(gradeText(grade("S420NLH EN 10210-1")), "S420NLH EN 10210-1");
    // Every grade is found again by its text, and the texts differ.
    std::vector<std::string> texts;
    for (const SteelGrade& g : steelGrades()) {
        EXPECT_EQ(steelGradeNamed(gradeText(g)), &g) << gradeText(g);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), gradeText(g)), 0) << gradeText(g);
        texts.push_back(gradeText(g));
    }

    for (const char* unknown : {"", "S999", "s355", "S355 EN 10219-1", "S355NH EN 10219", "S355NH", "S235H"})
        EXPECT_EQ(steelGradeNamed(unknown), nullptr) << unknown;
    EXPECT_EQ(gradeProblem("S355NH").en, "the steel grade \"S355NH\" is in EN 10210-1, EN 10219-1; name the "
                                         "standard after it");
    EXPECT_EQ(gradeProblem("S355NH").et,
              "teraseklass \"S355NH\" on standardites EN 10210-1, EN 10219-1; lisage nimele standard");
    EXPECT_EQ(gradeProblem("S999").et, "tundmatu teraseklass \"S999\"");
}

// The thickest plate of each kind of section, the first named of equal ones.
TEST(SteelGrades, ThickestPlateOfEachSection)
{
    ProjectRecord rolled;
    rolled.sectionType = sectionRolledI;
    rolled.profTf1 = rolled.profTf2 = 19;
    rolled.profTw = 11;
    ProjectRecord tube;
    tube.sectionType = sectionCircularTube;
    tube.profTf1 = tube.profTf2 = tube.profTw = 8;
    ProjectRecord twoWebs;
    twoWebs.sectionType = sectionTwoWeb;
    twoWebs.boxT1 = 12;
    twoWebs.boxT2 = 14;
    twoWebs.boxTw = 16;
    struct Case {
        ProjectRecord project;
        double t;
        const char* name;
    };
    const Case cases[] = {
        {weldedGirder(20, 25, 30), 30, "seina paksus tw"},
        {weldedGirder(20, 45, 30), 45, "alumise vöö paksus t2"},
        {weldedGirder(20, 20, 20), 20, "ülemise vöö paksus t1"},
        {twoWebs, 16, "seinte paksus tw"},
        {rolled, 19, "vöö paksus tf"},
        {tube, 8, "seina paksus t"},
    };
    for (const Case& c : cases) {
        const std::optional<Plate> plate = thickestPlate(c.project);
        ASSERT_TRUE(plate) << c.name;
        EXPECT_EQ(plate->t, c.t) << c.name;
        EXPECT_EQ(plate->name.et, c.name);
    }
    EXPECT_FALSE(thickestPlate(ProjectRecord{}));
}

// The grade sets f yk and f uk for the thickest plate, and refuses, naming
// it, a plate the table does not cover; without a section, t ≤ 40 mm.
TEST(SteelGrades, AppliedForTheThickestPlateOrRefusedNamingIt)
{
    ProjectRecord p = weldedGirder(20, 50, 12);
    p.steelGrade = "S355";
    EXPECT_FALSE(applySteelGrade(p));
    EXPECT_EQ(p.fyk, 335);
    EXPECT_EQ(p.fuk, 470);

    ProjectRecord thick = weldedGirder(20, 90, 12);
    thick.steelGrade = "S355 EN 10025-2";
    const ProjectRecord before = thick;
    const std::optional<Words> why = applySteelGrade(thick);
    ASSERT_TRUE(why);
    EXPECT_EQ(why->et, "EN 1993-1-1 tabel 3.1 annab S355 EN 10025-2 väärtused paksuseni 80 mm, alumise vöö "
                       "paksus t2 on aga 90 mm");
    EXPECT_EQ(why->en, "EN 1993-1-1 Table 3.1 gives S355 EN 10025-2 for plates up to 80 mm; the bottom flange "
                       "thickness t2 is 90 mm");
    EXPECT_EQ(thick, before);

    ProjectRecord none;
    none.steelGrade = "S460N";
    EXPECT_FALSE(applySteelGrade(none));
    EXPECT_EQ(none.fyk, 460);
    EXPECT_EQ(none.fuk, 540);

    ProjectRecord free = weldedGirder(20, 90, 12);
    EXPECT_FALSE(applySteelGrade(free));
    EXPECT_EQ(free.fyk, 355);  // free values stay as given
}

// The warnings on free values: f yk above what the grade the summary names
// gives for the thickest plate, and f uk not above f yk.
TEST(SteelGrades, WarningsOnFreeValues)
{
    struct Case {
        double fyk, fuk, t;
        const char* grade;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        // S355 at 40 < t ≤ 80 mm: f y = 335 MPa < 355 MPa.
        {355, 510, 50, "", {"Hoiatus: f yk = 355 MPa on suurem kui S355 väärtus 335 MPa paksusel 50 mm."}},
        {355, 510, 40, "", {}},
        {335, 510, 50, "", {}},  // 335 is no grade's nominal value
        {420, 520, 41, "", {"Hoiatus: f yk = 420 MPa on suurem kui S420 väärtus 390 MPa paksusel 41 mm."}},
        {355, 510, 90, "", {"Hoiatus: EN 1993-1-1 tabel 3.1 ei anna S355 väärtust paksusel 90 mm (f yk = 355 MPa)."}},
        {690, 510, 20, "", {"Hoiatus: f uk = 510 MPa ei ole suurem kui f yk = 690 MPa."}},
        {235,
         235,
         60,
         "",
         {"Hoiatus: f yk = 235 MPa on suurem kui S235 väärtus 215 MPa paksusel 60 mm.",
          "Hoiatus: f uk = 235 MPa ei ole suurem kui f yk = 235 MPa."}},
        // A grade's own values for the plate: nothing to say.
        {335, 470, 50, "S355", {}},
    };
    for (const Case& c : cases) {
        ProjectRecord p = weldedGirder(c.t, 20, 10);
        p.fyk = c.fyk;
        p.fuk = c.fuk;
        p.steelGrade = c.grade;
        EXPECT_EQ(steelWarnings(p), c.warnings) << c.fyk << " " << c.fuk << " " << c.t;
    }
}

}  // namespace rivo
