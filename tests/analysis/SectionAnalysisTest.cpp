#include <gtest/gtest.h>

#include "analysis/SectionAnalysis.h"
#include "analysis/WeldedSection.h"
#include "report/RecordingSurface.h"
#include "report/Report.h"

TEST(SectionAnalysis, DrawingPassClassifiesAndReducesTheDefaultGirder)
{
    ProjectRecord p;
    computeWeldedProperties(p, 6);
    RecordingSurface s;
    Report report;
    report.draw(s, p);
    const WorkingRecord& w = report.work;
    // Web c/t 117.5 beyond 42ε = 34.2 in compression and beyond 124ε = 100.9 in bending.
    EXPECT_EQ(w.classN, 4);
    EXPECT_EQ(w.classMy, 4);
    EXPECT_EQ(w.classMz, 1);
    EXPECT_EQ(w.classNMy, 4);
    EXPECT_EQ(w.classNMz, 1);
    EXPECT_GT(w.Aeff, 0);
    EXPECT_LT(w.Aeff, w.A);
    // The rest of the pass works about the effective axis.
    EXPECT_NEAR(w.zc, 493.3102108, 1e-6);
    EXPECT_EQ(w.zc, w.zcEff);
    EXPECT_DOUBLE_EQ(w.WyEff2, w.IyEff / w.zcEff);
    EXPECT_DOUBLE_EQ(w.WyEff1, w.IyEff / (1000 - w.zcEff));
    EXPECT_DOUBLE_EQ(w.NplRd, 19680 * 355.0);
}

TEST(SectionAnalysis, ClassesUnderCompressionWithBendingWithoutCompression)
{
    ProjectRecord p;
    computeWeldedProperties(p, 6);
    p.NEd = -300;  // tension
    // A report that never saw compression takes the classes in bending alone.
    Report fresh;
    RecordingSurface s;
    fresh.draw(s, p);
    EXPECT_EQ(fresh.work.classNMy, fresh.work.classMy);
    EXPECT_EQ(fresh.work.classNMz, fresh.work.classMz);

    // Once computed under compression they are kept while there is none.
    Report report;
    ProjectRecord c = p;
    c.h = 600;  // web c/t 67.5: class 3 with compression and bending, 2 in bending
    c.NEd = 1200;
    computeWeldedProperties(c, 6);
    report.draw(s, c);
    const int underCompression = report.work.classNMy;
    EXPECT_NE(underCompression, report.work.classMy);
    c.NEd = 0;
    report.draw(s, c);
    EXPECT_EQ(report.work.classNMy, underCompression);
}

TEST(SectionAnalysis, RolledProfilesAreSketchedWithoutWeldsAndNoSectionComputesNothing)
{
    ProjectRecord p;
    p.sectionType = 1;
    p.profH = 300;
    p.profB1 = 300;
    p.profTf1 = 19;
    p.profTw = 11;
    p.r = 27;
    p.secA = 14910;
    p.secIy = 2.517e8;
    Report report;
    RecordingSurface s;
    report.draw(s, p);
    EXPECT_EQ(report.work.geoR, 27);
    EXPECT_EQ(report.work.geoAw, 0);
    EXPECT_EQ(report.work.classN, 1);

    ProjectRecord none;
    Report empty;
    empty.draw(s, none);
    EXPECT_EQ(empty.work.classN, 0);
    EXPECT_EQ(empty.work.A, 0);
}
