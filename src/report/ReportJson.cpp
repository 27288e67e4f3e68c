#include "report/ReportJson.h"

#include "report/Json.h"

namespace {

void writeInputs(JsonWriter& j, const ProjectRecord& p)
{
    j.beginObject("inputs");
    j.value("jobName", p.jobName);
    j.value("client", p.client);
    j.value("calculatedBy", p.calculatedBy);
    j.value("programOwner", p.programOwner);
    j.value("fyk", p.fyk);
    j.value("fuk", p.fuk);
    j.value("E", p.E);
    j.value("nu", p.nu);
    j.value("rho", p.rho);
    j.value("gammaM0", p.gammaM0);
    j.value("gammaM1", p.gammaM1);
    j.value("gammaM2", p.gammaM2);
    j.value("MyEd", p.MyEd);
    j.value("MzEd", p.MzEd);
    j.value("VyEd", p.VyEd);
    j.value("VzEd", p.VzEd);
    j.value("NEd", p.NEd);
    j.value("Ly", p.Ly);
    j.value("Lz", p.Lz);
    j.value("h", p.h);
    j.value("b1", p.b1);
    j.value("b2", p.b2);
    j.value("t1", p.t1);
    j.value("t2", p.t2);
    j.value("tw", p.tw);
    j.value("aw", p.aw);
    j.value("boxH", p.boxH);
    j.value("boxB1", p.boxB1);
    j.value("boxB2", p.boxB2);
    j.value("boxT1", p.boxT1);
    j.value("boxT2", p.boxT2);
    j.value("boxTw", p.boxTw);
    j.value("boxGap", p.boxGap);
    j.value("boxAw", p.boxAw);
    j.value("stiffR", p.stiffR);
    j.value("stiffBs", p.stiffBs);
    j.value("stiffTs", p.stiffTs);
    j.value("stiffEp", p.stiffEp);
    j.value("stiffE", p.stiffE);
    j.value("stiffVs", p.stiffVs);
    j.value("stiffPs", p.stiffPs);
    j.value("stiffBsr", p.stiffBsr);
    j.value("stiffTsr", p.stiffTsr);
    j.value("a", p.a);
    j.value("profileTypeIndex", p.profileTypeIndex);
    j.value("profileNumberIndex", p.profileNumberIndex);
    j.value("r", p.r);
    j.value("profileName", p.profileName);
    j.value("profileNorm", p.profileNorm);
    j.value("sectionType", p.sectionType);
    j.value("showSteelData", p.showSteelData);
    j.value("showForces", p.showForces);
    j.value("showStrengthParams", p.showStrengthParams);
    j.value("showResistances", p.showResistances);
    j.value("showCombined", p.showCombined);
    j.value("showMemberBuckling", p.showMemberBuckling);
    j.value("showWebShear", p.showWebShear);
    j.value("showStiffeners", p.showStiffeners);
    j.value("selectAll", p.selectAll);
    j.endObject();
}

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
    j.value("Iw", w.Iw);
    j.value("Wely1", w.Wely1);
    j.value("Wely2", w.Wely2);
    j.value("Wply", w.Wply);
    j.value("Welz1", w.Welz1);
    j.value("Welz2", w.Welz2);
    j.value("Wplz", w.Wplz);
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
    j.value("webDepth", w.webDepth);
    j.endObject();
}

}  // namespace

std::string reportJson(const ProjectRecord& project, const Report& report)
{
    JsonWriter j;
    j.beginObject();
    writeInputs(j, project);
    writeSection(j, report.work);
    j.value("pageCount", report.pageCount());
    j.endObject();
    return j.text();
}
