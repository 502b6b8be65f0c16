// An outline list as the point records of an IDF outline section: loop
// label, x, y and the included angle of the element that ends at the point.

#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"
#include "utils/MathUtils.h"

namespace {

// The included angle of each element: 0 for lines, the signed sweep of arcs
// (negative when clockwise), 360 for circles, 0 otherwise; kept as its
// general-format text, as the records carry it.
std::vector<double> IncludedAngles(const TBoardOutlineObjectList& aList) {
    std::vector<double> angles;
    for (const TOutlineObjectPtr& o : aList) {
        double a = 0;
        if (o->Element == etArc)
            a = SignedIncludedAngle({o->X1, o->Y1}, {o->xc, o->yc}, {o->X2, o->Y2}, o->IsCW ? -1 : 1);
        else if (o->Element == etCircle)
            a = 360;
        angles.push_back(StrToFloatWithDefault(FloatToStr(a), 0));
    }
    return angles;
}

void WritePoints(const TBoardOutlineObjectList& aList, TStringList& IdfList, double IDFFactor,
                 const std::string& sep) {
    if (aList.IsEmpty()) return;
    const std::vector<double> A = IncludedAngles(aList);
    auto line = [&](int label, double x, double y, double angle) {
        IdfList.Add(IntToStr(label) + sep + FormatFloat("0.00000", x / IDFFactor) + sep +
                    FormatFloat("0.00000", y / IDFFactor) + sep + FormatFloat("0.00000", angle));
    };
    // A loop opens at its first element's start, or a circle's centre.
    auto open = [&](int i) {
        const TOutlineObject& o = *aList.GetRecord(i);
        if (A[i] == 360)
            line(o.LoopLabel, o.xc, o.yc, 0);
        else
            line(o.LoopLabel, o.X1, o.Y1, 0);
    };
    // A loop closes at its last element's end, or a circle's rightmost point.
    auto close = [&](int i) {
        const TOutlineObject& o = *aList.GetRecord(i);
        if (A[i] == 360)
            line(o.LoopLabel, o.xc + o.Rad, o.yc, 360);
        else
            line(o.LoopLabel, o.X2, o.Y2, A[i]);
    };
    int current = aList.GetRecord(0)->LoopLabel;
    for (int i = 0; i < aList.Count(); ++i) {
        const TOutlineObject& o = *aList.GetRecord(i);
        if (i == 0) {
            open(0);
        } else if (o.LoopLabel == current) {
            line(o.LoopLabel, o.X1, o.Y1, A[i - 1]);
        } else {
            close(i - 1);
            current = o.LoopLabel;
            open(i);
        }
    }
    close(aList.Count() - 1);
}

} // namespace

void TBoardOutlineObjectList::FormatForIDF(TStringList& IdfList, double IDFFactor, char sep) const {
    WritePoints(*this, IdfList, IDFFactor, std::string(1, sep));
}

void TBoardOutlineObjectList::FormatForIdfKeepout(TStringList& IdfList, double IDFFactor,
                                                  char /*sep*/) const {
    // A circle closes on the circle itself here too, never on a stored corner.
    WritePoints(*this, IdfList, IDFFactor, " ");
}
