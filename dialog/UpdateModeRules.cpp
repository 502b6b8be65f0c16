/*
 * Runs in two passes. Each MCAD record first takes the action of the first IDF record with the
 * same designator. Positions compared exactly decide between upNONE and taking the IDF placement.
 * Matched IDF records get Tag set, so the second pass appends copies of only the unmatched ones.
 */
#include "dialog/UpdateModeRules.h"

#include <memory>

#include "CommonObjects/IDFfile.h"

void GetPlacementUpdateList(TSection* FromMcad, TSection* FromIdf) {
    if (!FromMcad || !FromIdf) return;
    const int mcadCount = FromMcad->Count();
    for (int i = 0; i < mcadCount; ++i) {
        TDataRec& r = *FromMcad->Items(i);
        // A record the IDF file does not hold (also when it holds none) goes.
        r.UpdatePlacementAction = upDELETE;
        for (int j = 0; j < FromIdf->Count(); ++j) {
            TDataRec& q = *FromIdf->Items(j);
            if (q.Designator != r.Designator) continue;
            // Exact floating-point equality: any difference in X or Y, however small, counts as a
            // move.
            if (q.X == r.X && q.Y == r.Y) {
                r.UpdatePlacementAction = upNONE;
            } else {
                r.TakePlacementFrom(q);
            }
            q.Tag = true;
            break;
        }
    }
    for (int j = 0; j < FromIdf->Count(); ++j) {
        TDataRec& q = *FromIdf->Items(j);
        if (q.Tag) continue;
        q.UpdatePlacementAction = upPLACE;
        FromMcad->Add(std::make_unique<TDataRec>(q));
    }
}
