#pragma once
// Outline builders and checks shared by the geometry tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"

inline constexpr double Deg = M_PI / 180.0;

// An empty list that owns its elements.
inline std::shared_ptr<TBoardOutlineObjectList> NewList() {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    return list;
}

// Adds an arc about (xc, yc) with radius r from angle a0 to angle a1
// (degrees); gives its index.
inline int AddArcByAngles(TBoardOutlineObjectList& l, double xc, double yc, double r, double a0, double a1,
                          bool cw = false) {
    return l.AddArcExt(xc + r * std::cos(a0 * Deg), yc + r * std::sin(a0 * Deg), xc + r * std::cos(a1 * Deg),
                       yc + r * std::sin(a1 * Deg), xc, yc, r, a0, a1, cw);
}

// Adds a square of lines with side s from (x, y), counter-clockwise or clockwise.
inline void AddSquare(TBoardOutlineObjectList& l, double x, double y, double s, bool cw = false) {
    if (!cw) {
        l.AddLine(x, y, x + s, y);
        l.AddLine(x + s, y, x + s, y + s);
        l.AddLine(x + s, y + s, x, y + s);
        l.AddLine(x, y + s, x, y);
    } else {
        l.AddLine(x, y, x, y + s);
        l.AddLine(x, y + s, x + s, y + s);
        l.AddLine(x + s, y + s, x + s, y);
        l.AddLine(x + s, y, x, y);
    }
}

// Every element of the list is a line and each line starts where the one
// before it ended, the last one ending where the first starts (within tol;
// exactly by default). Three lines at least enclose something.
inline void ExpectClosedChainOfLines(const TBoardOutlineObjectList& list, double tol = 0) {
    ASSERT_GT(list.Count(), 2);
    for (int i = 0; i < list.Count(); ++i) {
        const auto& a = list.GetRecord(i);
        const auto& b = list.GetRecord((i + 1) % list.Count());
        EXPECT_EQ(a->Element, etLine) << i;
        EXPECT_NEAR(a->X2, b->X1, tol) << i;
        EXPECT_NEAR(a->Y2, b->Y1, tol) << i;
    }
}

// Adds a regular n-gon of circumradius r about (cx, cy) as chained lines,
// counter-clockwise from angle 0.
inline void AddRegularPolygon(TBoardOutlineObjectList& l, int n, double cx, double cy, double r) {
    for (int k = 0; k < n; ++k) {
        const double a0 = 2 * M_PI * k / n, a1 = 2 * M_PI * (k + 1) / n;
        l.AddLine(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1));
    }
}

// The geometry of every element in order (ends, centre, radius), to show
// that an operation left a list as it was.
inline std::vector<double> Coordinates(const TBoardOutlineObjectList& l) {
    std::vector<double> v;
    for (const auto& o : l)
        for (double d : {o->X1, o->Y1, o->X2, o->Y2, o->xc, o->yc, o->Rad})
            v.push_back(d);
    return v;
}

// Elements from..to-1 form one loop: each starts where the one before it
// ends, the first where the last ends (within tol).
inline void ExpectClosedLoop(const TBoardOutlineObjectList& l, int from, int to, double tol = 1e-9) {
    ASSERT_GT(to - from, 1);
    for (int i = from; i < to; ++i) {
        const auto& a = l.GetRecord(i);
        const auto& b = l.GetRecord(i + 1 < to ? i + 1 : from);
        EXPECT_NEAR(a->X2, b->X1, tol) << i;
        EXPECT_NEAR(a->Y2, b->Y1, tol) << i;
    }
}

// "name:count" for every list of a list of lists, to show groups at a glance.
inline std::vector<std::string> NamesAndCounts(const TOutlineLists& lists) {
    std::vector<std::string> names;
    for (const auto& l : lists)
        names.push_back(l->ListName + ":" + std::to_string(l->Count()));
    return names;
}
