#include "analysis/Plates.h"

namespace rivo {

Plates platesOf(const ProjectRecord& p, int type)
{
    if (type == sectionWeldedI)
        return {type, p.h, p.b1, p.b2, p.t1, p.t2, p.tw, p.aw, 0};
    if (type == sectionTwoWeb)
        return {type, p.boxH, p.boxB1, p.boxB2, p.boxT1, p.boxT2, p.boxTw, p.boxAw, p.boxGap};
    return {type, p.profH, p.profB1, p.profB1, p.profTf1, p.profTf1, p.profTw, p.r, 0};
}

Plates platesOf(const WorkingRecord& w)
{
    return {w.geoType, w.geoH, w.geoB1, w.geoB2, w.geoT1, w.geoT2, w.geoTw, w.geoAw, w.geoGap};
}

}  // namespace rivo
