// Replacing one arc or circle-like element by a chain of straight chords.

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/SysUtils.h"

int TOutlineObject::ArcObjectToListInObjectList(double aTol, double aSweepAngle, TOutlineLists& List) {
    // A sweep that is not positive would never reach the end of the arc.
    if (!(aSweepAngle > 0) || !std::isfinite(aSweepAngle)) return -1;
    // Nor would an element whose geometry is not a number.
    for (double v : {X1, Y1, X2, Y2, xc, yc, Rad, StartAngle, EndAngle, WidthOrHeight})
        if (!std::isfinite(v)) return -1;

    auto chords = std::make_shared<TBoardOutlineObjectList>();
    chords->SetOwnsObjects(true);
    chords->ListNetName = NetName;

    if (IsCW) ReversePointsWithTolerance(aTol);

    const double cx = xc, cy = yc;
    const double r = Rad + WidthOrHeight / 2;
    const double a0 = StartAngle;
    const bool circleLike = IsCircleTest();
    // A circle-like element starting at angle 0 needs no turn; an arc always
    // turns, as the turn also brings its angles into the [0, 360) range.
    const bool turn = !circleLike || a0 != 0;

    if (turn) RotateObjectWithTolerance(cx, cy, -a0, aTol);
    try {
        const double e = circleLike ? 360.0 : EndAngle;
        const double px = circleLike ? xc + r : X2;
        const double py = circleLike ? yc : Y2;
        // No more than MaxChordsPerElement chords, however fine the sweep.
        const double sweep = std::max(aSweepAngle, e / MaxChordsPerElement);
        const double s = sweep * GeomPi / 180;

        // (qx, qy) is the point at k steps: the end of the chord before and
        // the start of the next.
        int k = 0;
        double qx = xc + r * std::cos(k * s);
        double qy = yc + r * std::sin(k * s);
        while (CompareValue(e, (k + 1) * sweep, 1.0) > 0) {
            const double nx = xc + r * std::cos((k + 1) * s);
            const double ny = yc + r * std::sin((k + 1) * s);
            chords->AddLine(qx, qy, nx, ny);
            qx = nx;
            qy = ny;
            ++k;
        }

        if (chords->Count() == 0) {
            // A circle-like element starts on its stroking radius at angle 0.
            const double sx = circleLike ? xc + r : X1;
            const double sy = circleLike ? yc : Y1;
            if (std::hypot(px - sx, py - sy) >= aTol) chords->AddLine(sx, sy, px, py);
        } else {
            if (std::hypot(px - qx, py - qy) < 2 * aTol) {
                const auto& last = chords->GetRecord(chords->Count() - 1);
                last->X2 = px;
                last->Y2 = py;
            } else {
                chords->AddLine(qx, qy, px, py);
            }
        }

        if (a0 != 0) chords->RotateAroundPointWithTolerance(a0, cx, cy, aTol);
        for (const auto& chord : *chords) {
            chord->LayerName = LayerName;
            chord->WidthOrHeight = WidthOrHeight;
            chord->NetName = NetName;
        }
    } catch (...) {
        if (turn) RotateObjectWithTolerance(cx, cy, a0, aTol);
        throw;
    }
    if (turn) RotateObjectWithTolerance(cx, cy, a0, aTol);

    if (chords->Count() == 0) return -1;
    return List.Add(chords);
}
