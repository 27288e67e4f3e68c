/*
 * Builds the JSON text of a calculation report from a project and a Report that has been computed:
 * the inputs with their load combinations, the section's working record, each check block the
 * results hold, the summary, each combination's verdict and the page count. reportJson runs the
 * writers in that fixed order, so the keys come out in that order. Most writers emit a fixed set
 * of keys and pass an empty value where a condition does not hold; a few leave keys out instead.
 * The M–N keys come from one static table, mnKeys, which both of its writers walk, so the two
 * cannot drift apart. Each begin call on the JsonWriter is paired with an end call in the same
 * function.
 */
#include "report/ReportJson.h"

#include <functional>
#include <variant>

#include "analysis/WeldedSection.h"
#include "project/Combinations.h"
#include "project/InputFields.h"
#include "report/Json.h"
#include "report/Report.h"

namespace rivo {

namespace {

// Every combination's forces, in the project's order.
void writeCombinationInputs(JsonWriter& j, const ProjectRecord& p)
{
    // This array sits inside "inputs"; the top-level "combinations" array written later holds
    // verdicts instead. It has one object for each combination in the order combinationsOf gives,
    // with all nine force fields written every time.
    j.beginArray("combinations");
    for (const LoadCombination& c : combinationsOf(p)) {
        j.beginObject();
        j.value("name", c.name);
        j.value("NEd", c.NEd);
        j.value("MyEd", c.MyEd);
        j.value("MzEd", c.MzEd);
        j.value("VyEd", c.VyEd);
        j.value("VzEd", c.VzEd);
        j.value("psi", c.psi);
        j.value("psiZ", c.psiZ);
        j.value("REd", c.REd);
        j.value("FEd", c.FEd);
        j.endObject();
    }
    j.endArray();
}

// Each InputField is written through the first member pointer that is set: number first, then
// integer. A field with neither is read through its text pointer, so every field must carry one of
// the three.
void writeInputs(JsonWriter& j, const ProjectRecord& p)
{
    j.beginObject("inputs");
    for (const InputField& field : inputFields()) {
        if (field.number)
            j.value(field.name, p.*field.number);
        else if (field.integer)
            j.value(field.name, p.*field.integer);
        else
            j.value(field.name, p.*field.text);
    }
    // The combinations are written after every input field, as the last key of "inputs".
    writeCombinationInputs(j, p);
    j.endObject();
}

// Copies the working record's geometry, properties, resistances, classes, effective values and six
// stresses, in a fixed order, with no conditions except Iw.
void writeSection(JsonWriter& j, const WorkingRecord& w)
{
    j.beginObject("section");
    j.value("geoType", w.geoType);
    j.value("geoH", w.geoH);
    j.value("geoB1", w.geoB1);
    j.value("geoB2", w.geoB2);
    j.value("geoT1", w.geoT1);
    j.value("geoT2", w.geoT2);
    j.value("geoTw", w.geoTw);
    j.value("geoR", w.geoR);
    j.value("geoAw", w.geoAw);
    j.value("geoGap", w.geoGap);
    j.value("geoStiffA", w.geoStiffA);
    j.value("A", w.A);
    j.value("Iy", w.Iy);
    j.value("Iz", w.Iz);
    j.value("It", w.It);
    // A closed section's warping constant is neither needed nor printed.
    if (w.geoType == sectionTwoWeb)
        j.null("Iw");
    else
        j.value("Iw", w.Iw);
    j.value("Wely1", w.Wely1);
    j.value("Wely2", w.Wely2);
    j.value("Wply", w.Wply);
    j.value("Welz1", w.Welz1);
    j.value("Welz2", w.Welz2);
    j.value("Wplz", w.Wplz);
    // Channels whose table gives no plastic modulus: the elastic one stands in.
    j.value("WplyFromWel", w.WplyFromWel);
    j.value("WplzFromWel", w.WplzFromWel);
    j.value("zc", w.zc);
    j.value("weight", w.weight);
    j.value("surface", w.surface);
    j.value("NplRd", w.NplRd);
    j.value("MplyRd", w.MplyRd);
    j.value("MplzRd", w.MplzRd);
    j.value("MelyRd", w.MelyRd);
    j.value("MelzRd", w.MelzRd);
    j.value("Av", w.Av);
    j.value("VplRd", w.VplRd);
    j.value("classN", w.classN);
    j.value("classMy", w.classMy);
    j.value("classMz", w.classMz);
    j.value("classNMy", w.classNMy);
    j.value("classNMz", w.classNMz);
    j.value("Aeff", w.Aeff);
    j.value("IyEff", w.IyEff);
    j.value("zcEff", w.zcEff);
    j.value("WyEff1", w.WyEff1);
    j.value("WyEff2", w.WyEff2);
    j.value("IzEff", w.IzEff);
    j.value("WzEffMin", w.WzEffMin);
    j.value("webDepth", w.webDepth);
    j.value("MeffyRd", w.MeffyRd);
    j.value("MNyRd", w.MNyRd);
    j.value("MNzRd", w.MNzRd);
    j.value("sigma1", w.sigma1);
    j.value("sigma2", w.sigma2);
    j.value("sigma3", w.sigma3);
    j.value("sigma4", w.sigma4);
    j.value("sigma5", w.sigma5);
    j.value("sigma6", w.sigma6);
    j.endObject();
}

// Takes the resistances from r but NEd, Av, VplRd and VzEd from the working record, so both must
// belong to the same combination.
void writeSeparate(JsonWriter& j, const SeparateResistances& r, const WorkingRecord& w)
{
    j.beginObject("separateResistances");
    j.value("NtRd", r.NtRd);
    j.value("NcRd", r.NcRd);
    j.value("NEd", w.NEd);
    j.value("axialOk", r.axialOk);
    j.value("axialEta", r.axialEta);
    // Each bending check becomes a nested object named by b.name. R is divided by 1e6 here, so an
    // R of 250e6 is written as 250, while MeffyRdNmm below is written undivided.
    for (const BendingCheck& b : r.bending) {
        j.beginObject(b.name);
        j.value("W", b.W);
        j.value("resistance", b.R / 1e6);
        j.value("designMoment", b.E);
        j.value("ok", b.ok);
        j.value("eta", b.eta);
        j.endObject();
    }
    // M z,Ed ≤ W eff,z,min·f y/γ M0 is a check of class 4 sections only.
    if (w.classMz != 4)
        j.null("MeffzRd");
    // Unlike MeffzRd, this key is left out entirely, not written as null, when the y-axis class is
    // not 4.
    if (w.classMy == 4)
        j.value("MeffyRdNmm", r.MeffyRd);  // the check object above is "MeffyRd"
    j.value("shearAreaWebDepth", r.hw);
    j.value("Av", w.Av);
    j.value("VplRd", w.VplRd);
    j.value("VzEd", w.VzEd);
    j.value("shearOk", r.shearOk);
    j.value("shearEta", r.shearEta);
    j.endObject();
}

// The keys of the M–N block, in order, each with the branch of the check
// that computes it; both writers go by this one list.
enum class Branch { always, plastic, closed, open, elastic };
using MnValue = std::variant<std::optional<double>, std::optional<bool>, std::optional<int>>;
// One M–N key: its JSON name, the branch that must run for it to have a value, and an accessor
// returning a variant so that one table can hold double, bool and int values.
struct MnKey {
    std::string name;
    Branch branch;
    std::function<MnValue(const BendingWithAxialForce&)> value;
};

// The table has 40 keys in a fixed order: 27 listed directly, then sigma1 to sigma6, then 7
// elastic-result keys. It is built on the first call and reused after that.
const std::vector<MnKey>& mnKeys()
{
    using D = std::optional<double>;
    using B = std::optional<bool>;
    using I = std::optional<int>;
    using M = BendingWithAxialForce;
    // A small axial force computes neither a nor a w; where N Ed reaches
    // N pl,Rd no moment resistance is left.
    auto reduced = [](const M& m) { return !m.smallAxialForce; };
    // MNyRd, MNzRd and biaxial become empty when the axial force is exhausted, while their Ok and
    // Eta keys still carry values.
    auto moments = [](const M& m) { return !m.axialExhausted; };
    // The static is built once by this immediately invoked lambda. The accessors copy reduced and
    // moments ([=]) because the table outlives this call.
    static const std::vector<MnKey> keys = [&] {
        std::vector<MnKey> k = {
            {"absNEd", Branch::always, [](const M& m) { return MnValue(D(m.absNEd)); }},
            {"quarterNplRd", Branch::always, [](const M& m) { return MnValue(D(m.NA)); }},
            {"webLimit", Branch::always, [](const M& m) { return MnValue(D(m.NB)); }},
            {"smallAxialForce", Branch::always, [](const M& m) { return MnValue(B(m.smallAxialForce)); }},
            {"doublySymmetric", Branch::always, [](const M& m) { return MnValue(B(m.doublySymmetric)); }},
            {"classNy", Branch::always, [](const M& m) { return MnValue(I(m.classNy)); }},
            {"classNz", Branch::always, [](const M& m) { return MnValue(I(m.classNz)); }},
            {"plastic", Branch::always, [](const M& m) { return MnValue(B(m.plastic)); }},
            {"elastic", Branch::always, [](const M& m) { return MnValue(B(m.elastic)); }},
            {"n", Branch::plastic, [](const M& m) { return MnValue(D(m.n)); }},
            {"aw", Branch::closed, [=](const M& m) { return MnValue(reduced(m) ? D(m.aw) : D()); }},
            {"awUsed", Branch::closed, [=](const M& m) { return MnValue(reduced(m) ? D(m.awUsed) : D()); }},
            {"af", Branch::closed, [](const M& m) { return MnValue(D(m.af)); }},
            {"afUsed", Branch::closed, [](const M& m) { return MnValue(D(m.afUsed)); }},
            {"a", Branch::open, [=](const M& m) { return MnValue(reduced(m) ? D(m.a) : D()); }},
            {"aUsed", Branch::open, [=](const M& m) { return MnValue(reduced(m) ? D(m.aUsed) : D()); }},
            {"nAboveA", Branch::open, [=](const M& m) { return MnValue(reduced(m) ? B(m.nAboveA) : B()); }},
            {"axialReachesNplRd", Branch::plastic, [](const M& m) { return MnValue(B(m.axialExhausted)); }},
            {"MNyRd", Branch::plastic, [=](const M& m) { return MnValue(moments(m) ? D(m.MNyRd) : D()); }},
            {"MNzRd", Branch::plastic, [=](const M& m) { return MnValue(moments(m) ? D(m.MNzRd) : D()); }},
            {"MNyOk", Branch::plastic, [](const M& m) { return MnValue(B(m.MNyOk)); }},
            {"MNyEta", Branch::plastic, [](const M& m) { return MnValue(D(m.MNyEta)); }},
            {"MNzOk", Branch::plastic, [](const M& m) { return MnValue(B(m.MNzOk)); }},
            {"MNzEta", Branch::plastic, [](const M& m) { return MnValue(D(m.MNzEta)); }},
            {"biaxial", Branch::plastic, [=](const M& m) { return MnValue(moments(m) ? D(m.u) : D()); }},
            {"biaxialOk", Branch::plastic, [](const M& m) { return MnValue(B(m.biaxialOk)); }},
            {"biaxialEta", Branch::plastic, [](const M& m) { return MnValue(D(m.biaxialEta)); }},
        };
        // i is captured by value, so "sigma1" reads m.sigma[0] and "sigma6" reads m.sigma[5].
        for (std::size_t i = 0; i < 6; ++i)
            k.push_back(
                {"sigma" + std::to_string(i + 1), Branch::elastic, [i](const M& m) { return MnValue(D(m.sigma[i])); }});
        // largestTension is read from m.smallest and largestCompression from m.largest.
        const std::vector<MnKey> elastic = {
            {"tensionPoint", Branch::elastic, [](const M& m) { return MnValue(I(m.tensionPoint)); }},
            {"largestTension", Branch::elastic, [](const M& m) { return MnValue(D(m.smallest)); }},
            {"compressionPoint", Branch::elastic, [](const M& m) { return MnValue(I(m.compressionPoint)); }},
            {"largestCompression", Branch::elastic, [](const M& m) { return MnValue(D(m.largest)); }},
            {"sigmaMax", Branch::elastic, [](const M& m) { return MnValue(D(m.sigmaMax)); }},
            {"elasticOk", Branch::elastic, [](const M& m) { return MnValue(B(m.elasticOk)); }},
            {"elasticEta", Branch::elastic, [](const M& m) { return MnValue(D(m.elasticEta)); }},
        };
        // Appending here places the elastic result keys after sigma1 to sigma6, which is the order
        // both writers emit.
        k.insert(k.end(), elastic.begin(), elastic.end());
        return k;
    }();
    return keys;
}

// The always branch falls to the default and runs every time. Both closed and open also need
// plastic, so with plastic true and closedSection false the plastic and open keys run but not the
// closed ones; a check that is neither plastic nor elastic gives only the always keys.
bool branchRuns(Branch b, const BendingWithAxialForce& m)
{
    switch (b) {
    case Branch::plastic: return m.plastic;
    case Branch::closed: return m.plastic && m.closedSection;
    case Branch::open: return m.plastic && !m.closedSection;
    case Branch::elastic: return m.elastic;
    default: return true;
    }
}

// std::visit passes j.value whichever optional the variant holds: double, bool or int.
void writeMnValue(JsonWriter& j, const std::string& key, const MnValue& v)
{
    std::visit([&](const auto& x) { j.value(key, x); }, v);
}

// Every key of the M–N block at one level, null where its branch does not run
// (or where there is no check at all).
void writeBendingWithAxialForceFlat(JsonWriter& j, const BendingWithAxialForce* m)
{
    // All 40 keys are always written. A null m writes every one as null, and a key whose branch
    // does not run is null as well.
    for (const MnKey& key : mnKeys()) {
        if (m && branchRuns(key.branch, *m))
            writeMnValue(j, key.name, key.value(*m));
        else
            j.null(key.name);
    }
}

// The keys of the branches that run only.
void writeBendingWithAxialForceKeys(JsonWriter& j, const BendingWithAxialForce& m)
{
    // Keys of branches that do not run are left out, not nulled. A key in a running branch can
    // still carry an empty value through reduced or moments.
    for (const MnKey& key : mnKeys())
        if (branchRuns(key.branch, m))
            writeMnValue(j, key.name, key.value(m));
}

// Writes the class-4 interaction as a fixed set of eight keys.
void writeClass4(JsonWriter& j, const Class4Interaction& k)
{
    j.beginObject("class4");
    j.value("NRd", k.NRd);
    j.value("MyRd", k.MyRd);
    j.value("MzRd", k.MzRd);
    j.value("eNy", k.eNy);
    j.value("eNz", k.eNz);
    j.value("ratio", k.ratio);
    j.value("ok", k.ok);
    j.value("eta", k.eta);
    j.endObject();
}

// EN 1993-1-1 6.2.10; keys always present.
void writeWithShear(JsonWriter& j, const BendingShearAndAxialForce& r)
{
    using D = std::optional<double>;
    // Whether r.check holds a value decides both VRd and the source of the flat M–N keys. Without
    // it VRd is empty and all 40 M–N keys are null, so the key set of "withShear" stays the same
    // either way.
    const bool repeated = r.check.has_value();
    j.beginObject("withShear");
    j.value("applies", r.applies);
    j.value("VRd", repeated ? D(r.VRd) : D());
    j.value("rho", r.applies ? D(r.rho) : D());
    // ρ ≥ 1 leaves no yield strength: none, not a negative one.
    j.value("fyReduced", r.applies && !r.shearAlone ? D(r.fyReduced) : D());
    writeBendingWithAxialForceFlat(j, repeated ? &*r.check : nullptr);
    // class4 is written as an object only when the check exists and holds one; otherwise it is
    // null, never left out.
    if (repeated && r.check->class4)
        writeClass4(j, *r.check->class4);
    else
        j.null("class4");
    // ok and eta are written whether or not the reduction applies.
    j.value("ok", r.ok);
    j.value("eta", r.eta);
    j.endObject();
}

// Writes LLT, diagram, psi and loadLevel from the working record. The values from compressedFlange
// through lambdaBarLT0, and ignored, are empty for a closed section; alphaLT through eta always
// carry values.
void writeLateralTorsional(JsonWriter& j, const LateralTorsionalBucklingResult& r, const WorkingRecord& w)
{
    using D = std::optional<double>;
    using B = std::optional<bool>;
    using I = std::optional<int>;
    const bool open = !r.closedSection;
    j.beginObject("lateralTorsionalBuckling");
    j.value("LLT", w.LLT);
    j.value("diagram", w.diagram);
    j.value("psi", w.psi);
    j.value("loadLevel", w.loadLevel);
    j.value("compressedFlange", open ? I(r.compressedFlange) : I());
    j.value("C1", open ? D(r.factors.C1) : D());
    j.value("C2", open ? D(r.factors.C2) : D());
    j.value("C3", open ? D(r.factors.C3) : D());
    j.value("zg", open ? D(r.zg) : D());
    j.value("zj", open ? D(r.zj) : D());
    j.value("G", open ? D(r.G) : D());
    j.value("Mcr", open ? D(r.Mcr) : D());
    j.value("Wy", open ? D(r.Wy) : D());
    j.value("lambdaBarLT", open ? D(r.lambdaBarLT) : D());
    j.value("lambdaBarLT0", open ? D(r.lambdaBarLT0) : D());
    j.value("alphaLT", r.alphaLT);
    j.value("PhiLT", r.PhiLT);
    j.value("chiLT", r.chiLT);
    j.value("kc", r.kc);
    j.value("f", r.f);
    j.value("chiLTmod", r.chiLTmod);
    j.value("MbRd", r.MbRd);
    j.value("ignored", open ? B(r.ignored) : B());
    j.value("closedSection", r.closedSection);
    j.value("ok", r.ok);
    j.value("eta", r.eta);
    j.endObject();
}

void writeMemberInteraction(JsonWriter& j, const MemberInteractionResult& r)
{
    using D = std::optional<double>;
    using B = std::optional<bool>;
    // When applies is false, every key except applies is written empty, so the object keeps the
    // same keys either way.
    const bool a = r.applies;
    j.beginObject("memberInteraction");
    j.value("applies", r.applies);
    j.value("NRk", a ? D(r.NRk) : D());
    j.value("MyRk", a ? D(r.MyRk) : D());
    j.value("MzRk", a ? D(r.MzRk) : D());
    j.value("deltaMyEd", a ? D(r.deltaMyEd) : D());
    j.value("deltaMzEd", a ? D(r.deltaMzEd) : D());
    j.value("chiy", a ? D(r.chiy) : D());
    j.value("chiz", a ? D(r.chiz) : D());
    j.value("chiLT", a ? D(r.chiLT) : D());
    j.value("Cmy", a ? D(r.Cmy) : D());
    j.value("Cmz", a ? D(r.Cmz) : D());
    j.value("CmLT", a ? D(r.CmLT) : D());
    j.value("ny", a ? D(r.ny) : D());
    j.value("nz", a ? D(r.nz) : D());
    j.value("kyy", a ? D(r.k.kyy) : D());
    j.value("kyz", a ? D(r.k.kyz) : D());
    j.value("kzy", a ? D(r.k.kzy) : D());
    j.value("kzz", a ? D(r.k.kzz) : D());
    j.value("eq661", a ? D(r.eq661) : D());
    j.value("eq662", a ? D(r.eq662) : D());
    j.value("ok661", a ? B(r.ok661) : B());
    j.value("eta661", a ? D(r.eta661) : D());
    j.value("ok662", a ? B(r.ok662) : B());
    j.value("eta662", a ? D(r.eta662) : D());
    j.value("ok", a ? B(r.ok) : B());
    j.value("eta", a ? D(r.eta) : D());
    j.endObject();
}

// Writes "bendingWithShear" with two different key sets. Without shear reduction it has MyRd only.
// Otherwise it has rho, Aw, shearExceedsVplRd, MyVRd, ok and eta.
void writeCombined(JsonWriter& j, const CombinedResistance& c)
{
    j.beginObject("combinedResistance");
    j.beginObject("bendingWithShear");
    j.value("classText", c.classTextMy);
    j.value("classOk", c.classOk);
    j.value("symmetricOk", c.symmetricOk);
    j.value("shearOk", c.shearOk);
    j.value("halfVplRd", c.halfVplRd);
    j.value("noShearReduction", c.noShearReduction);
    if (c.noShearReduction) {
        j.value("MyRd", c.MyRd);
    } else {
        j.value("rho", c.rho);
        j.value("Aw", c.Aw);
        // V z,Ed > V pl,Rd: no M y,V,Rd is left, the shear alone fails.
        j.value("shearExceedsVplRd", c.shearExceeds);
        if (c.shearExceeds)
            j.null("MyVRd");
        else
            j.value("MyVRd", c.MyVRd);
        j.value("ok", c.MyVOk);
        j.value("eta", c.MyVEta);
    }
    j.endObject();

    j.beginObject("bendingWithAxialForce");
    // c itself is passed where a BendingWithAxialForce is expected, so only the keys of the
    // branches that ran appear in this object.
    writeBendingWithAxialForceKeys(j, c);
    j.endObject();

    // Here class4 is left out when absent, whereas inside withShear it is written as null.
    if (c.class4)
        writeClass4(j, *c.class4);
    writeWithShear(j, c.withShear);
    j.endObject();
}

void writeBuckling(JsonWriter& j, const MemberBucklingResult& r)
{
    j.beginObject("memberBuckling");
    j.value("effectiveArea", r.effective);
    j.value("Ax", r.Ax);
    // Loops over the y axis, then the z axis. The object name is chosen by comparing pointers:
    // "yy" for &r.y and "zz" for &r.z.
    for (const auto* axis : {&r.y, &r.z}) {
        j.beginObject(axis == &r.y ? "yy" : "zz");
        j.value("L", axis->L);
        j.value("lambdaBar", axis->lambdaBar);
        j.value("alpha", axis->curve.alpha);
        // True for any curve note other than none.
        j.value("curveNotInTable", axis->curve.note != CurveNote::none);
        j.value("chi", axis->chi);
        j.value("NbRd", axis->NbRd);
        j.endObject();
    }
    j.endObject();
}

void writeWebShear(JsonWriter& j, const WebShearBucklingResult& r)
{
    using D = std::optional<double>;
    using B = std::optional<bool>;
    j.beginObject("webShearBuckling");
    j.value("webDepth", r.hw);
    j.value("etaFactor", r.etaFactor);
    j.value("epsilon", r.eps);
    j.value("kTau", r.kTau);
    j.value("hwOverTw", r.slendernessRatio);
    j.value("unstiffenedLimit", r.unstiffenedLimit);
    j.value("stiffenedLimit", r.stiffenedLimit);
    j.value("bucklesInShear", r.bucklesInShear);
    j.value("lambdaBarW", r.lambdaBarW);
    j.value("chiWRigid", r.chiWRigid);
    j.value("chiWNonRigid", r.chiWNonRigid);
    j.value("VbwRdRigid", r.VbwRdRigid);
    j.value("VbwRdNonRigid", r.VbwRdNonRigid);
    j.value("flangeAxialFactor", r.flangeAxialFactor);
    j.value("MfRd", r.MfRd);
    // Written as a string, "top" or "bottom", from the topFlange flag.
    j.value("flangeUsed", r.topFlange ? "top" : "bottom");
    j.value("c", r.c);
    j.value("VbfRd", r.VbfRd);
    j.value("VbRdSum", r.VbRdSum);
    j.value("VbRdMax", r.VbRdMax);
    j.value("VbRd", r.VbRd);
    j.value("ok", r.ok);
    j.value("eta", r.eta);
    // need is a reference to the optional, and the test checks whether it holds a value. Without a
    // value the key is null.
    if (const auto& need = r.supportStiffeners) {
        j.beginObject("supportStiffeners");
        j.value("limit", need->limit);
        j.value("ratio", need->ratio);
        j.value("ok", need->ok);
        j.value("eta", need->eta);
        j.endObject();
    } else {
        j.null("supportStiffeners");
    }
    // Even when interaction71 exists, its ok and eta are optional in their own right and may be
    // written empty.
    if (const auto& k = r.interaction71) {
        j.beginObject("interaction71");
        j.value("eta1", k->eta1);
        j.value("eta3", k->eta3);
        j.value("MfRd", k->MfRd);
        j.value("MplRd", k->MplRd);
        j.value("value", k->value);
        j.value("applies", k->applies);
        j.value("ok", k->ok ? B(*k->ok) : B());
        j.value("eta", k->eta ? D(*k->eta) : D());
        j.endObject();
    } else {
        j.null("interaction71");
    }
    j.endObject();
}

// Writes null for an empty optional. Otherwise it writes an object whose four interaction72 keys
// appear only when withBending holds a value, and are left out, not nulled, when it does not.
void writePatchLoading(JsonWriter& j, const char* name, const std::optional<PatchLoading>& p)
{
    if (!p) {
        j.null(name);
        return;
    }
    j.beginObject(name);
    j.value("ss", p->ss);
    j.value("c", p->c);
    j.value("kF", p->kF);
    j.value("m1", p->m1);
    j.value("m2", p->m2);
    j.value("lambdaBarF", p->lambdaBarF);
    j.value("chiF", p->chiF);
    j.value("ly", p->ly);
    j.value("Leff", p->Leff);
    j.value("FRd", p->FRd);
    j.value("FEd", p->FEd);
    j.value("eta", p->eta);
    j.value("ok", p->ok);
    if (const auto& k = p->withBending) {
        j.value("eta1", k->eta1);
        j.value("interaction72", k->value);
        j.value("interaction72Ok", k->ok);
        j.value("interaction72Eta", k->eta);
    }
    j.endObject();
}

// EN 1993-1-5 section 6 and 7.2; null where the section type has no such web.
void writeTransverseForce(JsonWriter& j, const TransverseForceResult& r)
{
    // When the check applies, both support and span are written, and each may be null on its own.
    if (!r.applies) {
        j.null("transverseForce");
        return;
    }
    j.beginObject("transverseForce");
    writePatchLoading(j, "support", r.support);
    writePatchLoading(j, "span", r.span);
    j.endObject();
}

void writeFlangeInducedBuckling(JsonWriter& j, const FlangeInducedBucklingResult& r)
{
    // Writes null when the check does not apply, otherwise an object with seven keys.
    if (!r.applies) {
        j.null("flangeInducedBuckling");
        return;
    }
    j.beginObject("flangeInducedBuckling");
    j.value("k", r.k);
    j.value("Aw", r.Aw);
    j.value("Afc", r.Afc);
    j.value("limit", r.limit);
    j.value("ratio", r.ratio);
    j.value("ok", r.ok);
    j.value("eta", r.eta);
    j.endObject();
}

// The stiffness keys and bucklingCheckNeeded are always written; i through eta appear only when
// needed is true.
void writeStiffenerBuckling(JsonWriter& j, const char* name, const StiffenerBuckling& b)
{
    j.beginObject(name);
    j.value("NsEd", b.NsEd);
    j.value("Ast", b.Ast);
    j.value("Ist", b.Ist);
    j.value("stiffnessOk", b.stiffEnough);
    j.value("stiffnessEta", b.stiffnessEta);
    j.value("bucklingCheckNeeded", b.needed);
    if (b.needed) {
        j.value("i", b.i);
        j.value("l", b.l);
        j.value("lambdaBar", b.lambdaBar);
        j.value("Phi", b.Phi);
        j.value("chi", b.chi);
        j.value("NbsRd", b.NbsRd);
        j.value("ok", b.ok);
        j.value("eta", b.eta);
    }
    j.endObject();
}

// Only the stiffeners the member has; null where it has none.
void writeStiffeners(JsonWriter& j, const StiffenersResult& r)
{
    // Traced by endPostKind: 0 with an intermediate stiffener gives intermediate plus three nulls;
    // 1 gives nonRigidEndPost and endPost with rigidEndPost null; 2 gives rigidEndPost with the
    // other two null. Any other value nulls all three end-post keys.
    if (r.endPostKind == 0 && !r.hasIntermediate) {
        j.null("stiffeners");
        return;
    }
    j.beginObject("stiffeners");
    j.value("webDepth", r.hw);
    j.value("AsEnd", r.AsEnd);
    j.value("epsilon", r.eps);
    j.value("kTau", r.kTau);
    j.value("lambdaBarW", r.lambdaBarW);
    j.value("aOverHw", r.aOverHw);
    j.value("IstMin", r.IstMin);
    if (r.hasIntermediate)
        writeStiffenerBuckling(j, "intermediate", r.intermediate);
    else
        j.null("intermediate");
    if (r.endPostKind == 2) {
        j.beginObject("rigidEndPost");
        j.value("spacingOk", r.spacingOk);
        j.value("spacingEta", r.spacingEta);
        j.value("requiredArea", r.requiredAreaRigid);
        j.value("areaOk", r.areaOkRigid);
        j.value("areaEta", r.areaEtaRigid);
        // NribiRd and the two reaction keys are shared fields, written under whichever end-post
        // kind is present.
        j.value("NribiRd", r.NribiRd);
        j.value("reactionOk", r.reactionOk);
        j.value("reactionEta", r.reactionEta);
        j.endObject();
    } else {
        j.null("rigidEndPost");
    }
    if (r.endPostKind == 1) {
        j.beginObject("nonRigidEndPost");
        j.value("requiredArea", r.requiredAreaNonRigid);
        j.value("areaOk", r.areaOkNonRigid);
        j.value("areaEta", r.areaEtaNonRigid);
        j.value("NribiRd", r.NribiRd);
        j.value("reactionOk", r.reactionOk);
        j.value("reactionEta", r.reactionEta);
        j.value("lSeinEf", r.lSeinEf);
        j.endObject();
        writeStiffenerBuckling(j, "endPost", r.endPost);
    } else {
        j.null("nonRigidEndPost");
        j.null("endPost");
    }
    j.endObject();
}

// Where a block's values come from: its results, the working record they
// were computed with and the combination's name.
using BlockSource = std::function<const CombinationOutcome&(CheckBlock)>;

// Writes one object for each check block the results hold, in a fixed order. begin must run before
// each block's own beginObject, because nextObjectBeginsWith acts on the next object opened; that
// puts the combination's name first and returns the record the block is printed with.
void writeChecks(JsonWriter& j, const ReportResults& r, const BlockSource& of)
{
    // Each object names the combination its values come from.
    auto begin = [&](CheckBlock b) -> const WorkingRecord& {
        const WorkingRecord& w = of(b).work;
        j.nextObjectBeginsWith("combination", w.combinationName);
        return w;
    };
    j.beginObject("checks");
    if (r.classAndProperties) {
        const WorkingRecord& w = begin(CheckBlock::classAndProperties);
        j.beginObject("classAndProperties");
        j.value("classN", w.classN);
        j.value("classMy", w.classMy);
        j.value("classMz", w.classMz);
        // With NEd of zero or less the two combined-loading classes are left out.
        if (w.NEd > 0) {
            j.value("classNMy", w.classNMy);
            j.value("classNMz", w.classNMz);
        }
        j.endObject();
    }
    if (r.separate) {
        const WorkingRecord& w = begin(CheckBlock::separate);
        writeSeparate(j, *r.separate, w);
    }
    if (r.combined) {
        // Here the returned record is not needed; only the combination key matters.
        begin(CheckBlock::combined);
        writeCombined(j, *r.combined);
    }
    if (r.memberBuckling) {
        begin(CheckBlock::memberBuckling);
        writeBuckling(j, *r.memberBuckling);
    }
    if (r.lateralTorsional) {
        const WorkingRecord& w = begin(CheckBlock::lateralTorsional);
        writeLateralTorsional(j, *r.lateralTorsional, w);
    }
    if (r.memberInteraction) {
        begin(CheckBlock::memberInteraction);
        writeMemberInteraction(j, *r.memberInteraction);
    }
    if (r.webShear) {
        begin(CheckBlock::webShear);
        writeWebShear(j, *r.webShear);
    }
    if (r.transverseForce) {
        begin(CheckBlock::transverseForce);
        writeTransverseForce(j, *r.transverseForce);
    }
    if (r.flangeInducedBuckling) {
        begin(CheckBlock::flangeInducedBuckling);
        writeFlangeInducedBuckling(j, *r.flangeInducedBuckling);
    }
    if (r.stiffeners) {
        begin(CheckBlock::stiffeners);
        writeStiffeners(j, *r.stiffeners);
    }
    j.endObject();
}

// Writes the fields without opening an object, so each caller wraps them: as an element of rows,
// or as "governing".
void writeRow(JsonWriter& j, const SummaryRow& row)
{
    j.value("section", row.section);
    j.value("check", row.check);
    j.value("clause", row.clause);
    j.value("eta", row.eta);
    j.value("ok", row.ok);
    j.value("combination", row.combination);
}

// What each combination says of the member.
void writeCombinationVerdicts(JsonWriter& j, const MemberOutcome& m)
{
    // For each combination, governing holds the full row and its eta is repeated at the
    // combination's level. Both are null when the combination has no governing row.
    j.beginArray("combinations");
    for (const CombinationVerdict& c : m.combinations) {
        j.beginObject();
        j.value("name", c.name);
        if (c.governing) {
            j.beginObject("governing");
            writeRow(j, *c.governing);
            j.endObject();
            j.value("eta", c.governing->eta);
        } else {
            j.null("governing");
            j.null("eta");
        }
        j.value("ok", c.ok);
        j.endObject();
    }
    j.endArray();
}

}  // namespace

// Every check of the member, whatever the project prints.
void writeSummary(JsonWriter& j, const Summary& summary)
{
    using I = std::optional<int>;
    using B = std::optional<bool>;
    // Writes the rows in the summary's order. governing and ok are null when the summary holds no
    // value for them.
    j.beginObject("summary");
    j.beginArray("rows");
    for (const SummaryRow& row : summary.rows) {
        j.beginObject();
        writeRow(j, row);
        j.endObject();
    }
    j.endArray();
    j.value("governing", summary.governing ? I(*summary.governing) : I());
    j.value("ok", summary.ok ? B(*summary.ok) : B());
    j.endObject();
}

// Reads the report's members as they stand, so they should come from a finished draw. pageCount is
// layout.pageCount, which starts at 1.
std::string reportJson(const ProjectRecord& project, const Report& report)
{
    JsonWriter j;
    j.beginObject();
    writeInputs(j, project);
    writeSection(j, report.work);
    // Each block is sourced from outcomeFor, so blocks in the top-level checks may name different
    // combinations.
    writeChecks(j, report.results, [&](CheckBlock b) -> const CombinationOutcome& { return report.outcomeFor(b); });
    writeSummary(j, report.summary);
    writeCombinationVerdicts(j, report.outcome);
    // combinationChecks is written only when outcome.every has entries; with none, the key is left
    // out rather than nulled.
    if (!report.outcome.every.empty()) {
        j.beginArray("combinationChecks");
        for (const std::shared_ptr<const CombinationOutcome>& o : report.outcome.every) {
            j.beginObject();
            j.value("name", o->work.combinationName);
            // Each entry's blocks are chosen by printedResults from that combination's results and
            // the report's record. The lambda ignores the block and returns *o, so every block
            // names this one combination.
            writeChecks(j, printedResults(o->results, report.work),
                        [&](CheckBlock) -> const CombinationOutcome& { return *o; });
            j.endObject();
        }
        j.endArray();
    }
    j.value("pageCount", report.pageCount());
    j.endObject();
    // Returns the text the writer has built; by now every object and array opened has been closed.
    return j.text();
}

}  // namespace rivo
