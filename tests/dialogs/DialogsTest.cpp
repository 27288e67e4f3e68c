#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "FieldWithTip.h"
#include "RefusalOnOk.h"

#include "EveryDialog.h"
#include "project/Combinations.h"

namespace rivo {

namespace {

// The label that names `field`.
QLabel* labelOf(QWidget* field)
{
    for (QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}

}  // namespace

// Numbers as they are written in Estonian: digits in groups of three,
// a decimal comma (or point); nothing that could be read two ways.
TEST(Dialogs, NumbersAsEstonianUsersWriteThem)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"355", true, 355},
        {"355.5", true, 355.5},
        {"355,5", true, 355.5},
        {" -1,2 ", true, -1.2},
        {"2 500,5", true, 2500.5},
        {"2\u00A0500", true, 2500},  // a no-break space
        {"-1 234 567.25", true, -1234567.25},
        {"12345", true, 12345},
        {"0,0000001", true, 1e-7},
        {"007", true, 7},
        {"+7", false, 0},
        {"1e3", false, 0},
        {"-1.2e3", false, 0},
        {".5", false, 0},
        {"5.", false, 0},
        {"5,", false, 0},
        {",5", false, 0},
        {"1.000,5", false, 0},
        {"1,000.5", false, 0},
        {"1.2.3", false, 0},
        {"2  500", false, 0},  // two blanks
        {"25 00", false, 0},
        {"2 5000", false, 0},
        {"1234 567", false, 0},
        {"2 500 ,5", false, 0},
        {"2 500,500 1", false, 0},  // groups only before the separator
        {"2\t500", false, 0},
        {"- 5", false, 0},
        {"--5", false, 0},
        {"-", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"12 kN", false, 0},
    };
    for (const Case& c : cases) {
        double v = 0;
        EXPECT_EQ(parseNumber(QString::fromUtf8(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    // Beyond what a double holds.
    double v = 0;
    EXPECT_FALSE(parseNumber(QString(400, u'9'), v));
    EXPECT_EQ(formatNumber(0.3), "0.3");
    EXPECT_EQ(formatNumber(210000), "210000");
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A field shows every digit its value needs: what it shows reads back as the
// very same double, so OK without an edit writes back what was there.
TEST(Dialogs, NumbersShowTheDigitsTheyNeed)
{
    struct Case {
        double value;
        const char* shown;
    } cases[] = {{0.1 + 0.2, "0.30000000000000004"},
                 {1e-7, "0.0000001"},
                 {0.4999996, "0.4999996"},
                 {123.4567891, "123.4567891"},
                 {-0.0, "-0"},
                 {1e9, "1000000000"},
                 {355.00000000000006, "355.00000000000006"},
                 {1.0 / 3.0, "0.3333333333333333"}};
    for (const Case& c : cases) {
        EXPECT_EQ(formatNumber(c.value), QString::fromUtf8(c.shown));
        double back = 1;
        ASSERT_TRUE(parseNumber(formatNumber(c.value), back)) << c.shown;
        EXPECT_TRUE(sameBits(back, c.value)) << c.shown;
    }
}

// Every number input just beside its value of a new project (or at a value
// six decimals do not hold), in every number dialog: OK without an edit
// leaves each bit as it was.
template <class Dialog>
void expectOkKeepsEveryNumber(const ProjectRecord& project, const char* title)
{
    SCOPED_TRACE(title);
    Dialog dialog(project);
    ASSERT_EQ(refusalOnOk(dialog), "");
    ProjectRecord after = project;
    dialog.copyInto(after);
    for (const InputField& f : inputFields())
        if (f.number) {
            EXPECT_TRUE(sameBits(after.*f.number, project.*f.number))
                << f.name << ": " << formatNumber(after.*f.number).toStdString();
        }
    const std::vector<LoadCombination> before = combinationsOf(project), kept = combinationsOf(after);
    ASSERT_EQ(kept.size(), before.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].name, before[i].name);
        for (double LoadCombination::*value : {&LoadCombination::NEd, &LoadCombination::MyEd, &LoadCombination::MzEd,
                                               &LoadCombination::VyEd, &LoadCombination::VzEd, &LoadCombination::psi,
                                               &LoadCombination::psiZ, &LoadCombination::REd, &LoadCombination::FEd})
            EXPECT_TRUE(sameBits(kept[i].*value, before[i].*value)) << kept[i].name;
    }
}

TEST(Dialogs, OkWithoutAnEditKeepsEveryNumberExactly)
{
    ProjectRecord project;
    for (const InputField& f : inputFields())
        if (f.number) {
            const double up = std::nextafter(project.*f.number, 1e300);
            project.*f.number = f.range.contains(up) ? up : std::nextafter(project.*f.number, -1e300);
        }
    project.nu = 0.4999996;
    project.LLT = 1e-7;
    project.Ly = 123.4567891;
    project.NEd = -0.0;
    project.psi = 1.0 / 3.0;
    project.combinationName = "ULS 1";
    project.moreCombinations = {{"ULS 2", -0.0, 0.1 + 0.2, 1e-7, 12, 123.4567891, -1.0 / 3.0, 0.4999996, 5e-324, 1e9}};
    expectOkKeepsEveryNumber<SteelDialog>(project, "SteelDialog");
    expectOkKeepsEveryNumber<ForcesDialog>(project, "ForcesDialog");
    expectOkKeepsEveryNumber<BucklingLengthsDialog>(project, "BucklingLengthsDialog");
    expectOkKeepsEveryNumber<LateralTorsionalDialog>(project, "LateralTorsionalDialog");
    expectOkKeepsEveryNumber<StiffenerDialog>(project, "StiffenerDialog");
    expectOkKeepsEveryNumber<WeldedGirderDialog>(project, "WeldedGirderDialog");
    expectOkKeepsEveryNumber<TwoWebGirderDialog>(project, "TwoWebGirderDialog");
}

TEST(Dialogs, SteelExchangeAndOkOnly)
{
    ProjectRecord project;
    SteelDialog dialog(project);
    QLineEdit* fyk = fieldWithTip(dialog, "Terase normvoolupiir");
    QLineEdit* nu = fieldWithTip(dialog, "Terasae Poisson'i tegur");
    QLineEdit* g0 = fieldWithTip(dialog, "Terase osavarutegur g_M0");
    ASSERT_TRUE(fyk && nu && g0);
    EXPECT_EQ(fyk->text(), "355");
    EXPECT_EQ(nu->text(), "0.3");
    EXPECT_EQ(dialog.windowTitle(), "TERASE ANDMED");

    fyk->setText("460");
    nu->setText("abc");
    EXPECT_EQ(dialog.takeNumbers(), nu);  // "µ: sisestage arv, nt 2 500,5."
    ProjectRecord untouched = project;
    EXPECT_EQ(project, untouched);

    // Values that would make the report meaningless, each refused by name.
    struct Refused {
        QLineEdit* field;
        const char* text;
        const char* message;
    };
    // Both limits where both are allowed values; else the one crossed.
    const Refused refused[] = {
        {g0, "0", "γ M0 peab olema suurem kui 0."},
        {g0, "10.000000000000002", "γ M0 peab olema kõige rohkem 10."},
        {fyk, "-355", "f yk peab olema vahemikus 1…2000 MPa."},
        {fyk, "2 000,5", "f yk peab olema vahemikus 1…2000 MPa."},
        {nu, "0,5", "µ peab olema väiksem kui 0,5."},
        {nu, "-0,1", "µ peab olema vähemalt 0."},
    };
    nu->setText("0,3");
    for (const Refused& r : refused) {
        const QString before = r.field->text();
        r.field->setText(QString::fromUtf8(r.text));
        ASSERT_EQ(dialog.takeNumbers(), nullptr) << r.text;
        const auto [field, why] = dialog.inputOutOfRange(dialog.values);
        EXPECT_EQ(field, r.field) << r.text;
        EXPECT_EQ(why.toStdString(), r.message);
        r.field->setText(before);
    }

    g0->setText("1,05");
    ASSERT_EQ(dialog.takeNumbers(), nullptr);
    EXPECT_EQ(dialog.inputOutOfRange(dialog.values).first, nullptr);
    dialog.copyInto(project);
    EXPECT_EQ(project.fyk, 460);
    EXPECT_EQ(project.gammaM0, 1.05);
    EXPECT_EQ(project.nu, 0.3);
    EXPECT_EQ(project.fuk, 510);
}

TEST(Dialogs, BucklingLengthsAndStiffeners)
{
    ProjectRecord project;
    BucklingLengthsDialog lengths(project);
    QLineEdit* ly = fieldWithTip(lengths, "Nõtkepikkus paindel ümber  y-y telje -> läbipaine z suunas");
    ASSERT_TRUE(ly);
    ly->setText("4");
    ASSERT_EQ(lengths.takeNumbers(), nullptr);
    lengths.copyInto(project);
    EXPECT_EQ(project.Ly, 4);
    EXPECT_EQ(project.Lz, 6);

    StiffenerDialog stiffeners(project);
    QLineEdit* a = fieldWithTip(stiffeners, "Põikribide vahekaugus");
    QLineEdit* vs = fieldWithTip(stiffeners, "Põikribile möjuv põikjõud");
    ASSERT_TRUE(a && vs);
    EXPECT_EQ(a->text(), "1200");
    a->setText("1500");
    vs->setText("-1");
    ASSERT_EQ(stiffeners.takeNumbers(), nullptr);
    stiffeners.copyInto(project);
    EXPECT_EQ(project.a, 1500);
    EXPECT_EQ(project.stiffVs, -1);
    EXPECT_EQ(project.stiffR, 1560);
}

TEST(Dialogs, LateralTorsionalBucklingInputAndItsRanges)
{
    ProjectRecord project;
    project.Lz = 4.5;
    project.LLT = 4.5;
    LateralTorsionalDialog dialog(project);
    EXPECT_EQ(dialog.windowTitle(), "VARDA KIIVEPÜSIVUS");
    EXPECT_EQ(dialog.lltField->text(), "4.5");
    EXPECT_EQ(dialog.diagramBox->count(), 4);
    EXPECT_EQ(dialog.diagramBox->itemText(1), "Otsamomendid (ψ)");
    EXPECT_EQ(dialog.loadLevelBox->itemText(0), "Ülemisel vööl");
    // Constant moment: neither ψ nor a load level applies, their labels off
    // with them; ψ z always does.
    EXPECT_FALSE(dialog.psiField->isEnabled());
    EXPECT_FALSE(dialog.loadLevelBox->isEnabled());
    EXPECT_FALSE(labelOf(dialog.psiField)->isEnabled());
    EXPECT_FALSE(labelOf(dialog.loadLevelBox)->isEnabled());
    EXPECT_TRUE(dialog.psiZField->isEnabled());
    dialog.diagramBox->setCurrentIndex(diagramEndMoments);
    EXPECT_TRUE(dialog.psiField->isEnabled());
    EXPECT_TRUE(labelOf(dialog.psiField)->isEnabled());
    EXPECT_FALSE(dialog.loadLevelBox->isEnabled());
    dialog.diagramBox->setCurrentIndex(diagramUniformLoad);
    EXPECT_TRUE(dialog.loadLevelBox->isEnabled());
    EXPECT_TRUE(labelOf(dialog.loadLevelBox)->isEnabled());
    EXPECT_FALSE(dialog.psiField->isEnabled());
    EXPECT_TRUE(dialog.psiZField->isEnabled());

    // Out of range, each with a message that names it and its range.
    struct Case {
        QLineEdit* field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {dialog.lltField, "0", "L LT peab olema suurem kui 0 m."},
        {dialog.lltField, "1000,001", "L LT peab olema kõige rohkem 1000 m."},
        {dialog.psiField, "1.5", "ψ peab olema vahemikus -1…1."},
        {dialog.psiZField, "-1,01", "ψ z peab olema vahemikus -1…1."},
    };
    for (const Case& c : cases) {
        const QString before = c.field->text();
        c.field->setText(QString::fromUtf8(c.text));
        ASSERT_EQ(dialog.takeNumbers(), nullptr);
        const auto [field, why] = dialog.outOfRange();
        EXPECT_EQ(field, c.field) << c.text;
        EXPECT_EQ(why.toStdString(), c.message);
        c.field->setText(before);
    }

    dialog.lltField->setText("7,5");
    dialog.psiField->setText("-0.5");
    dialog.loadLevelBox->setCurrentIndex(loadTopFlange);
    ASSERT_EQ(dialog.takeNumbers(), nullptr);
    EXPECT_EQ(dialog.outOfRange().first, nullptr);
    dialog.copyInto(project);
    EXPECT_EQ(project.LLT, 7.5);
    EXPECT_EQ(project.diagram, diagramUniformLoad);
    EXPECT_EQ(project.psi, -0.5);
    EXPECT_EQ(project.loadLevel, loadTopFlange);
    EXPECT_EQ(project.psiZ, 1);
    // L LT is its own: the buckling length about z-z does not move it.
    EXPECT_EQ(project.Lz, 4.5);
}

TEST(Dialogs, JobTextsAreLimitedToWhatTheFileHolds)
{
    ProjectRecord project;
    JobInfoDialog dialog(project);
    EXPECT_EQ(dialog.fields[0]->text(), "....(töö nimi)");
    dialog.fields[0]->setText("Sild üle Pärnu jõe");
    dialog.fields[3]->setText("");  // empty texts are fine
    EXPECT_TRUE(dialog.problem().isEmpty());
    dialog.copyInto(project);
    EXPECT_EQ(project.jobName, "Sild üle Pärnu jõe");
    EXPECT_EQ(project.programOwner, "");
    EXPECT_EQ(project.client, "....(töö teliija)");

    // Each refusal names the field by its label and what it allows.
    const std::string allowed = "lubatud on tähed, numbrid, tühik ja kirjavahemärgid, mida Windows-1257 kodeering "
                                "sisaldab, tabulaator ja reavahetus mitte.";
    dialog.fields[1]->setText(QStringLiteral("Tellija 中 ja 文"));
    EXPECT_EQ(dialog.problem().toStdString(), "TELLIJA: märk \"中\" ei ole lubatud; " + allowed);
    dialog.fields[1]->setText(QStringLiteral("Tellija\tAS"));
    EXPECT_EQ(dialog.problem().toStdString(), "TELLIJA: tabulaator ei ole lubatud; " + allowed);
    dialog.fields[1]->setText(QStringLiteral("Tellija\nAS"));
    EXPECT_EQ(dialog.problem().toStdString(), "TELLIJA: reavahetus ei ole lubatud; " + allowed);

    // Longer than the file keeps: refused with the limit, nothing cut.
    dialog.fields[1]->setText(QStringLiteral("Tellija"));
    dialog.fields[0]->setText(QString(998, QChar(u'õ')));
    EXPECT_TRUE(dialog.problem().isEmpty());
    dialog.fields[0]->setText(QString(999, QChar(u'õ')));
    EXPECT_EQ(dialog.fields[0]->text().size(), 999);
    EXPECT_EQ(dialog.problem().toStdString(), "TÖÖ: tekst on 999 märki pikk, projektifail mahutab kuni 998 märki.");

    // What the file refuses on reading, the dialog refuses on OK.
    dialog.fields[0]->setText(QStringLiteral("Töö"));
    dialog.fields[2]->setText(QStringLiteral("Arvutaja\x07"));
    EXPECT_EQ(dialog.problem().toStdString(), "ARVUTAS: juhtmärk U+0007 ei ole lubatud; " + allowed);
    EXPECT_EQ(refusalOnOk(dialog), "ARVUTAS: juhtmärk U+0007 ei ole lubatud; " + allowed);
    dialog.fields[2]->setText(QStringLiteral("member of staff"));
    EXPECT_EQ(dialog.problem().toStdString(),
              "ARVUTAS: tekst ei saa alata sõnaga \"member\", see on projektifaili lisarea märksõna.");
    dialog.fields[2]->setText(QStringLiteral("Member of staff"));
    EXPECT_TRUE(dialog.problem().isEmpty());
    EXPECT_EQ(refusalOnOk(dialog), "");
}

TEST(Dialogs, SelectAllDrivesTheEightBoxes)
{
    ProjectRecord project;
    project.showSummary = project.showCombinations = 0;
    {
        // Checking "Vali kõik", then unchecking "Sisejõud".
        ReportSectionsDialog d(project);
        d.boxes[8]->click();
        d.boxes[1]->click();
        EXPECT_FALSE(d.allCombinationsBox->isChecked());  // the window's choice, not a section
        d.copyInto(project);
        EXPECT_EQ(project.showForces, 0);
        EXPECT_EQ(project.showSteelData + project.showStrengthParams + project.showResistances + project.showCombined +
                      project.showMemberBuckling + project.showWebShear + project.showStiffeners,
                  7);
        EXPECT_EQ(project.selectAll, 1);
        EXPECT_EQ(project.showSummary, 1);
        EXPECT_EQ(project.showCombinations, 1);
    }
    {
        // "Vali kõik" shows its last state; unchecking it clears all eight.
        ReportSectionsDialog d(project);
        EXPECT_TRUE(d.boxes[8]->isChecked());
        EXPECT_FALSE(d.boxes[1]->isChecked());
        d.boxes[1]->click();
        d.boxes[8]->click();
        d.copyInto(project);
        EXPECT_EQ(project.showSteelData + project.showForces + project.showStrengthParams + project.showResistances +
                      project.showCombined + project.showMemberBuckling + project.showWebShear + project.showStiffeners,
                  0);
        EXPECT_EQ(project.selectAll, 0);
        EXPECT_EQ(project.showSummary, 0);       // "Vali kõik" takes the summary along
        EXPECT_EQ(project.showCombinations, 0);  // and the combinations table
    }
    {
        // The summary's and the combinations table's own boxes, each alone.
        for (QCheckBox* ReportSectionsDialog::*box :
             {&ReportSectionsDialog::summaryBox, &ReportSectionsDialog::combinationsBox}) {
            ProjectRecord p = project;
            ReportSectionsDialog d(p);
            EXPECT_FALSE((d.*box)->isChecked());
            (d.*box)->click();
            d.copyInto(p);
            EXPECT_EQ(p.showSummary, box == &ReportSectionsDialog::summaryBox ? 1 : 0);
            EXPECT_EQ(p.showCombinations, box == &ReportSectionsDialog::combinationsBox ? 1 : 0);
            EXPECT_EQ(p.showSteelData, 0);
        }
    }
    {
        // Tab goes down the boxes in report order: the table after the
        // forces, the window's own choice last.
        ReportSectionsDialog d(project);
        std::vector<QWidget*> order;
        QWidget* w = d.boxes[8];
        do {
            if (qobject_cast<QCheckBox*>(w))
                order.push_back(w);
            w = w->nextInFocusChain();
        } while (w != d.boxes[8]);
        EXPECT_EQ(order, (std::vector<QWidget*>{d.boxes[8], d.boxes[0], d.boxes[1], d.combinationsBox, d.boxes[2],
                                                d.boxes[3], d.boxes[4], d.boxes[5], d.boxes[6], d.boxes[7],
                                                d.summaryBox, d.allCombinationsBox}));
    }
    {
        // Clicking without OK changes nothing in the project.
        const ProjectRecord before = project;
        ReportSectionsDialog d(project);
        d.boxes[0]->click();
        d.boxes[8]->click();
        EXPECT_EQ(project, before);
    }
}

TEST(Dialogs, QuestionsHaveEstonianButtons)
{
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* b : box->buttons())
            seen << b->text();
        box->button(QMessageBox::Discard)->click();
    });
    poll.start(10);
    const auto answer = askEstonian(nullptr, "RIVOVUVOVO", "Kas salvestada?",
                                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    poll.stop();
    EXPECT_EQ(answer, QMessageBox::Discard);
    seen.sort();
    EXPECT_EQ(seen, QStringList({"&Salvesta", "Loobu", "Ä&ra salvesta"}));
}

namespace {

// The line edits in the order Tab visits them, from the first one.
std::vector<QString> tabOrder(QLineEdit* first)
{
    std::vector<QString> tips;
    QWidget* w = first;
    do {
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->isEnabled())
            tips.push_back(edit->toolTip());
        w = w->nextInFocusChain();
    } while (w && w != first && tips.size() < 20);
    return tips;
}

}  // namespace

TEST(Dialogs, TabFollowsTheColumnsAsTheyAreSeen)
{
    ProjectRecord project;
    SteelDialog steel(project);
    // Left column f yk, γ M0, γ M1, γ M2; right column f uk, E, µ, density.
    EXPECT_EQ(tabOrder(fieldWithTip(steel, "Terase normvoolupiir")),
              (std::vector<QString>{"Terase normvoolupiir", "Terase osavarutegur g_M0", "Terase osavarutegur g_M1",
                                    "Terase osavarutegur g_M2", "Terase normtõmbetugevus",
                                    "Terase elastsusmoodul,Young'i moodul", "Terasae Poisson'i tegur",
                                    "Mahumass - 1 m³ terase kaal"}));
    // Both stiffeners: their fields are on (the support's bearing is not).
    ProjectRecord stiffened = project;
    stiffened.endPost = 2;
    stiffened.intermediateStiffeners = 1;
    StiffenerDialog stiffeners(stiffened);
    // Down the left column, the support's group (its bearing off: there is an end
    // post), then the transverse stiffener's group and the force in the span.
    EXPECT_EQ(
        tabOrder(fieldWithTip(stiffeners, "Toereaktsioon")),
        (std::vector<QString>{"Toereaktsioon", "Toeribi laius", "Toeribi paksus", "Jäikade toeribide telgede vahe",
                              "Toeribi kaugus tala otsast", "Põikribile möjuv põikjõud",
                              "Põikribile möjuv koondatud jõud", "Põikribi laius", "Põikribi paksus",
                              "Põikribide vahekaugus", "Koondatud jõud avas, seinale", "Koondatud jõu jäik pikkus"}));
}

// What the member has comes first; the fields of what it lacks are off, and
// a girder with two webs is offered an end post only.
TEST(Dialogs, StiffenerKindsFirstAndTheFieldsOfWhatIsAbsentOff)
{
    ProjectRecord project;
    project.sectionType = sectionWeldedI;
    project.endPost = 0;
    project.intermediateStiffeners = 0;
    StiffenerDialog dialog(project);
    ASSERT_EQ(dialog.endPostBox->count(), 3);
    EXPECT_EQ(dialog.endPostBox->currentData().toInt(), 0);
    EXPECT_EQ(dialog.endPostBox->itemText(2), "Jäik toeribi (kaks kahepoolset ribi)");
    for (QLineEdit* off : {dialog.bsField, dialog.tsField, dialog.epField, dialog.eField, dialog.vsField,
                           dialog.psField, dialog.bsrField, dialog.tsrField, dialog.aField}) {
        EXPECT_FALSE(off->isEnabled()) << off->toolTip().toStdString();
        EXPECT_FALSE(labelOf(off)->isEnabled()) << off->toolTip().toStdString();
    }
    EXPECT_TRUE(dialog.ssField->isEnabled());  // the support's bearing, without an end post
    EXPECT_TRUE(labelOf(dialog.ssField)->isEnabled());
    dialog.endPostBox->setCurrentIndex(dialog.endPostBox->findData(2));
    dialog.intermediateBox->setCurrentIndex(1);
    EXPECT_TRUE(dialog.epField->isEnabled());
    EXPECT_TRUE(dialog.aField->isEnabled());
    EXPECT_TRUE(labelOf(dialog.aField)->isEnabled());
    EXPECT_FALSE(dialog.ssField->isEnabled());
    EXPECT_FALSE(labelOf(dialog.ssField)->isEnabled());
    dialog.endPostBox->setCurrentIndex(dialog.endPostBox->findData(1));
    EXPECT_FALSE(dialog.epField->isEnabled());
    EXPECT_TRUE(dialog.eField->isEnabled());
    ASSERT_EQ(dialog.takeNumbers(), nullptr);
    dialog.copyInto(project);
    EXPECT_EQ(project.endPost, 1);
    EXPECT_EQ(project.intermediateStiffeners, 1);

    project.sectionType = sectionTwoWeb;
    project.endPost = 2;
    StiffenerDialog twoWebs(project);
    ASSERT_EQ(twoWebs.endPostBox->count(), 2);
    EXPECT_EQ(twoWebs.endPostBox->itemData(0).toInt(), 1);
    EXPECT_EQ(twoWebs.endPostBox->currentData().toInt(), 2);
}

namespace {

// Each labelled field, check box and button of `dialog` with its Alt letter
// ("" for none): "label text -> letter".
std::vector<std::pair<QString, QString>> altLetters(QDialog& dialog)
{
    std::vector<std::pair<QString, QString>> letters;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
            text = button->text();
        else
            continue;
        const QKeySequence key = QKeySequence::mnemonic(text);
        letters.emplace_back(text, key.isEmpty() ? QString() : key.toString());
    }
    return letters;
}

}  // namespace

TEST(Dialogs, EveryLabelAndButtonHasAnAltLetterOfItsOwn)
{
    ProjectRecord project;
    const ProfileLibrary bundled(RIVO_SOURCE_DIR "/Profiilid");
    std::vector<std::unique_ptr<QDialog>> dialogs = everyDialog(project, bundled);
    // The stiffener dialog of a welded girder with both stiffeners, and of a
    // girder with two webs.
    ProjectRecord stiffened = project;
    stiffened.sectionType = sectionWeldedI;
    stiffened.endPost = 2;
    stiffened.intermediateStiffeners = 1;
    dialogs.emplace_back(new StiffenerDialog(stiffened));
    stiffened.sectionType = sectionTwoWeb;
    dialogs.emplace_back(new StiffenerDialog(stiffened));
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        QStringList taken;
        for (const auto& [text, letter] : altLetters(*dialog)) {
            if (text == "OK")
                continue;  // Enter
            EXPECT_FALSE(letter.isEmpty()) << text.toStdString();
            EXPECT_FALSE(taken.contains(letter)) << text.toStdString() << " " << letter.toStdString();
            taken << letter;
        }
    }

    // The letters of the steel dialog, down each column: f yk, γ M0, γ M1, γ M2;
    // f uk, E s, µ (the letter itself), the density's g; the grade; then Loobu. The mark sits inside the
    // subscript where the letter is taken: γ<sub>&M0</sub>.
    SteelDialog steel(project);
    QStringList letters;
    for (const auto& [text, letter] : altLetters(steel))
        if (text != "OK")
            letters << letter;
    const QString mu = QKeySequence::mnemonic(QStringLiteral("&µ")).toString();
    EXPECT_EQ(letters,
              QStringList({"Alt+F", "Alt+M", "Alt+1", "Alt+2", "Alt+U", "Alt+E", mu, "Alt+G", "Alt+T", "Alt+L"}));

    // The letter takes the focus to the field.
    steel.show();
    QApplication::setActiveWindow(&steel);
    QLineEdit* fuk = fieldWithTip(steel, "Terase normtõmbetugevus");
    QTest::keyClick(&steel, Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(fuk->hasFocus());
}

// Every refusal begins with the field's symbol as its label shows it, then
// what the field takes.
TEST(Dialogs, EveryRefusalNamesTheFieldAsItsLabelShowsIt)
{
    ProjectRecord project;
    project.sectionType = sectionWeldedI;
    SteelDialog steel(project);
    BucklingLengthsDialog lengths(project);
    WeldedGirderDialog welded(project);
    TwoWebGirderDialog twoWebs(project);
    StiffenerDialog stiffeners(project);
    struct Case {
        QDialog* dialog;
        const char* tip;
        const char* text;
        const char* message;
    } cases[] = {
        {&steel, "Terase normvoolupiir", "abc", "f yk: sisestage arv, nt 2 500,5."},
        {&steel, "Terase normvoolupiir", "1e3", "f yk: sisestage arv, nt 2 500,5."},
        {&steel, "Terasae Poisson'i tegur", "0.7", "µ peab olema väiksem kui 0,5."},
        {&steel, "Mahumass - 1 m³ terase kaal", "0", "g peab olema vahemikus 1…100000 kg/m³."},
        {&steel, "Terase osavarutegur g_M1", "-1", "γ M1 peab olema suurem kui 0."},
        {&lengths, "Nõtkepikkus paindel ümber  z-z telje -> läbipaine y saaunas", "-6",
         "L z-z peab olema suurem kui 0 m."},
        {&welded, "Tala seina paksus", "0", "t w peab olema suurem kui 0 mm."},
        {&welded, "Tala ülemise vöö laius", "100 001", "b f1 peab olema kõige rohkem 100000 mm."},
        {&welded, "Tala seina ja vöö vahelise keevise kaatet", "x", "s keevis: sisestage arv, nt 2 500,5."},
        {&twoWebs, "Tala seinte välisservade vahe", "-1", "b vahe peab olema suurem kui 0 mm."},
        {&stiffeners, "Koondatud jõu jäik pikkus", "-1", "s s,F peab olema vahemikus 0…100000 mm."},
        {&stiffeners, "Toeribi kaugus tala otsast", "-1", "e ots peab olema vahemikus 0…100000 mm."},
    };
    for (const Case& c : cases) {
        QLineEdit* field = fieldWithTip(*c.dialog, QString::fromUtf8(c.tip));
        ASSERT_TRUE(field) << c.tip;
        const QString before = field->text();
        field->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(refusalOnOk(*c.dialog), c.message) << c.tip;
        field->setText(before);
        EXPECT_EQ(refusalOnOk(*c.dialog), "") << c.tip;
    }

    // A field the choices turn off is turned on with its label to be put right.
    LateralTorsionalDialog lateral(project);
    ASSERT_FALSE(lateral.psiField->isEnabled());
    lateral.psiField->setText("2");
    EXPECT_EQ(refusalOnOk(lateral), "ψ peab olema vahemikus -1…1.");
    EXPECT_TRUE(lateral.psiField->isEnabled());
    EXPECT_TRUE(labelOf(lateral.psiField)->isEnabled());
}

// Values to read, not to enter (the profile's table values): on the
// background they stand on, not on a white field, and Tab passes them by.
TEST(Dialogs, ReadOnlyValuesStandOnTheBackgroundOutOfTheTabOrder)
{
    ProjectRecord project;
    RolledProfileDialog profile(project, ProfileLibrary(RIVO_SOURCE_DIR "/Profiilid"));
    QString message;
    ASSERT_TRUE(profile.load(message)) << message.toStdString();
    for (QLineEdit* value : profile.readOuts()) {
        SCOPED_TRACE(value->toolTip().toStdString());
        EXPECT_TRUE(value->isReadOnly());
        EXPECT_FALSE(value->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(value->palette().color(QPalette::Base), value->parentWidget()->palette().color(QPalette::Window));
    }
}

// A grade sets f yk and f uk for the section's thickest plate (t 1 = 50 mm,
// for which S355 gives 335 and 470) and turns those fields off; a grade that
// does not cover the plate is said at once and refused on OK, naming it.
TEST(Dialogs, SteelGradeSetsTheStrengthsForTheThickestPlate)
{
    ProjectRecord project;
    project.sectionType = sectionWeldedI;
    project.t1 = 50;
    SteelDialog dialog(project);
    QLineEdit* fyk = fieldWithTip(dialog, "Terase normvoolupiir");
    QLineEdit* fuk = fieldWithTip(dialog, "Terase normtõmbetugevus");
    ASSERT_TRUE(fyk && fuk && dialog.gradeBox && dialog.gradeNote);
    EXPECT_EQ(dialog.gradeBox->currentText(), "vabad väärtused");
    EXPECT_TRUE(fyk->isEnabled());
    // The names EN 10210-1 and EN 10219-1 share, told apart by the standard.
    EXPECT_NE(dialog.gradeBox->findText("S355NH EN 10210-1"), -1);
    EXPECT_NE(dialog.gradeBox->findText("S355NH EN 10219-1"), -1);

    dialog.gradeBox->setCurrentIndex(dialog.gradeBox->findText("S355 EN 10025-2"));
    EXPECT_EQ(fyk->text(), "335");
    EXPECT_EQ(fuk->text(), "470");
    EXPECT_FALSE(fyk->isEnabled());
    EXPECT_FALSE(fuk->isEnabled());
    EXPECT_TRUE(dialog.gradeNote->isHidden());
    EXPECT_EQ(refusalOnOk(dialog), "");
    ProjectRecord after = project;
    dialog.copyInto(after);
    EXPECT_EQ(after.steelGrade, "S355 EN 10025-2");
    EXPECT_EQ(after.fyk, 335);
    EXPECT_EQ(after.fuk, 470);

    const std::string tooThick = "EN 1993-1-1 tabel 3.1 annab S355H EN 10219-1 väärtused paksuseni 40 mm, ülemise "
                                 "vöö paksus t1 on aga 50 mm.";
    dialog.gradeBox->setCurrentIndex(dialog.gradeBox->findText("S355H EN 10219-1"));
    EXPECT_EQ(dialog.gradeNote->text().toStdString(), tooThick);
    EXPECT_FALSE(dialog.gradeNote->isHidden());
    EXPECT_EQ(refusalOnOk(dialog), tooThick);

    // Free values again: the fields are on and keep what the grade gave.
    dialog.gradeBox->setCurrentIndex(0);
    EXPECT_TRUE(fyk->isEnabled());
    EXPECT_EQ(fyk->text(), "335");
    EXPECT_EQ(refusalOnOk(dialog), "");
    dialog.copyInto(after);
    EXPECT_EQ(after.steelGrade, "");
}

// With a grade, the girder's plates decide f yk and f uk whenever they
// change; a plate the grade does not cover is refused on OK, naming it.
TEST(Dialogs, SteelGradeFollowsTheGirdersPlates)
{
    ProjectRecord project;
    project.steelGrade = "S355";
    const auto bottomFlange = [](const char* t) {
        return [t](WeldedGirderDialog& d) {
            fieldWithTip(d, "Tala alumise vöö paksus")->setText(QString::fromUtf8(t));
            return d.takeNumbers() == nullptr;
        };
    };
    ASSERT_TRUE(girderCommand<WeldedGirderDialog>(project, sectionWeldedI, bottomFlange("45")));
    EXPECT_EQ(project.fyk, 335);
    EXPECT_EQ(project.fuk, 470);
    ASSERT_TRUE(girderCommand<WeldedGirderDialog>(project, sectionWeldedI, bottomFlange("40")));
    EXPECT_EQ(project.fyk, 355);
    EXPECT_EQ(project.fuk, 490);

    WeldedGirderDialog dialog(project);
    fieldWithTip(dialog, "Tala alumise vöö paksus")->setText(QStringLiteral("85"));
    EXPECT_EQ(refusalOnOk(dialog), "EN 1993-1-1 tabel 3.1 annab S355 EN 10025-2 väärtused paksuseni 80 mm, alumise "
                                   "vöö paksus t2 on aga 85 mm.");
}

}  // namespace rivo
