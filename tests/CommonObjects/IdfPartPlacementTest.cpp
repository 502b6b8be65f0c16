// The placement object and the placement list.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/CommonObjects/IdfTestSupport.h"

// The table shows the rule. A negative angle gets one 360 added, so -450 only reaches -90. Exactly
// 360 becomes 0. Angles above 360, such as 450 and 720, are kept.
TEST(IdfPartPlacement, RotationIsFoldedByOneTurnOnly) {
    const std::vector<std::pair<double, double>> cases = {{-90, 270},  {360, 0},   {-360, 0},      {450, 450},
                                                          {-450, -90}, {720, 720}, {359.9, 359.9}, {0, 0}};
    for (const auto& [given, stored] : cases) {
        // Position and side play no part in the rotation, so every case uses the same ones.
        TIdfPartPlacementObject p("U1", "PKG", "PN", 1, 2, given, true);
        EXPECT_EQ(p.Rotation(), stored) << "given " << given;
    }
}

TEST(IdfPartPlacement, ConstructionDefaults) {
    TIdfPartPlacementObject p("R7", "RES_0603", "10k", 1.5, 2.5, 90, false);
    EXPECT_EQ(p.Des(), "R7");
    EXPECT_EQ(p.PackageName(), "RES_0603");
    EXPECT_EQ(p.Comment(), "10k");
    EXPECT_EQ(p.X(), 1.5);
    EXPECT_EQ(p.Y(), 2.5);
    EXPECT_FALSE(p.Top());
    // The footprint starts as the package name.
    EXPECT_EQ(p.Footprint(), "RES_0603");
    // A new placement is electrical and not an auto part. It has zero height and an empty outline
    // list that owns what it holds.
    EXPECT_TRUE(p.IsElectrical());
    EXPECT_EQ(p.IsElectricalAsString(), "Electrical");
    EXPECT_FALSE(p.AutoPart());
    EXPECT_EQ(p.Height(), 0.0);
    EXPECT_EQ(p.OutlineList().Count(), 0);
    EXPECT_TRUE(p.OutlineList().OwnsObjects());
    // Two silk-screen lists are made, one per side, each named and flagged for its side. The
    // designator text is a text element.
    EXPECT_EQ(p.fSilkScreen->ListName, "SilkScreen");
    EXPECT_TRUE(p.fSilkScreen->Top);
    EXPECT_EQ(p.fSilkScreenBottom->ListName, "BottomSilkScreen");
    EXPECT_FALSE(p.fSilkScreenBottom->Top);
    EXPECT_EQ(p.fDesText->Element, etText);
    EXPECT_EQ(p.UpdateAction(), uaNONE);
    EXPECT_EQ(p.fStepModelSource, ssUNKNOWN);

    // The default constructor gives an empty designator, the bottom side and an electrical part.
    TIdfPartPlacementObject plain;
    EXPECT_EQ(plain.Des(), "");
    EXPECT_FALSE(plain.Top());
    EXPECT_TRUE(plain.IsElectrical());
}

TEST(IdfPartPlacement, SideAndKindTexts) {
    TIdfPartPlacementObject p;
    // Top is matched ignoring case, and TopAsString always writes Top.
    for (const char* top : {"Top", "TOP", "top"}) {
        p.SetTopAsString(top);
        EXPECT_TRUE(p.Top()) << top;
        EXPECT_EQ(p.TopAsString(), "Top");
    }
    // Any other text sets the bottom side, including the empty text and Topside, since the whole
    // text must match.
    for (const char* other : {"Bottom", "", "Topside"}) {
        p.SetTopAsString(other);
        EXPECT_FALSE(p.Top()) << other;
        EXPECT_EQ(p.TopAsString(), "Bottom");
    }
    // Electrical is matched ignoring case. Any other text, including the empty one, makes the part
    // mechanical.
    p.SetIsElectricalAsString("electrical");
    EXPECT_TRUE(p.IsElectrical());
    for (const char* other : {"Mechanical", ""}) {
        p.SetIsElectricalAsString(other);
        EXPECT_FALSE(p.IsElectrical()) << other;
        EXPECT_EQ(p.IsElectricalAsString(), "Mechanical");
    }
}

TEST(IdfPartPlacementList, LookUpsAndMechanicalMarking) {
    TIdfPartPlacementObjectList list;
    EXPECT_TRUE(list.OwnsObjects());
    list.Add(std::make_shared<TIdfPartPlacementObject>("R1", "Res_0603", "10k", 0, 0, 0, true));
    list.Add(std::make_shared<TIdfPartPlacementObject>("R2", "RES_0603", "22k", 0, 0, 0, true));
    list.Add(std::make_shared<TIdfPartPlacementObject>("H1", "MTG", "", 0, 0, 0, true));
    // The package name is matched ignoring case, so res_0603 finds R1's Res_0603 at index 0 before
    // reaching R2. An unknown name gives -1.
    EXPECT_EQ(list.GetIndexOfPackageName("res_0603"), 0);
    EXPECT_EQ(list.GetIndexOfPackageName("SOIC8"), -1);
    EXPECT_EQ(list.GetPartRecord(2)->Des(), "H1");
    // An index past the end throws EListError.
    EXPECT_THROW(list.GetPartRecord(3), EListError);

    // An unknown package changes no part.
    list.SetAsMechPart("NOT_THERE");
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_TRUE(list.GetPartRecord(i)->IsElectrical());
    // Every part of the matching package is marked, ignoring case. Both R1 and R2 become
    // mechanical, while H1 stays electrical.
    list.SetAsMechPart("res_0603");
    EXPECT_FALSE(list.GetPartRecord(0)->IsElectrical());
    EXPECT_FALSE(list.GetPartRecord(1)->IsElectrical());
    EXPECT_TRUE(list.GetPartRecord(2)->IsElectrical());

    // The log keeps its lines sorted and drops the repeated b.
    list.AutoPartLog().Add("b");
    list.AutoPartLog().Add("a");
    list.AutoPartLog().Add("b");
    EXPECT_EQ(list.AutoPartLog().ToVector(), (std::vector<std::string>{"a", "b"}));
}

TEST(IdfPartPlacementList, ClearingFreesEachObjectWithItsOutline) {
    TIdfPartPlacementObjectList list;
    auto p = std::make_shared<TIdfPartPlacementObject>("U1", "PKG", "", 0, 0, 0, true);
    p->OutlineList().AddLine(0, 0, 1, 0);
    // Weak pointers watch both objects without keeping them alive. After the move, the list holds
    // the only strong reference to the placement.
    std::weak_ptr<TIdfPartPlacementObject> object = p;
    std::weak_ptr<TBoardOutlineObjectList> outline = p->FOutlineList;
    list.Add(std::move(p));
    // Clearing releases the placement and, with it, the outline list it owns.
    list.Clear();
    EXPECT_TRUE(object.expired());
    EXPECT_TRUE(outline.expired());
}

// The placement list of a fixture board built the way the import builds it:
// one object per PLACEMENT record, the side from the record, the package
// outline and height from the library section, the outline owned by the
// first placement of its package.
TEST(IdfPartPlacementList, FromAFixtureBoard) {
    TIdfFile idf;
    idf.SetOutputUnits(utCM);
    ASSERT_TRUE(LoadFixture(idf, "placements3.emn", "placements3.emp"));
    TSection* place = idf.FindFirstSection(stPLACEMENT);
    ASSERT_NE(place, nullptr);

    TIdfPartPlacementObjectList list;
    for (int i = 0; i < place->Count(); ++i) {
        // Each PLACEMENT record becomes one placement, and any side other than bottom counts as
        // top.
        const TDataRec& r = *(*place)[i];
        auto p = std::make_shared<TIdfPartPlacementObject>(r.Designator, r.PackageName, r.PartNo, r.X, r.Y,
                                                           r.Rotation, r.Side != ltBOTTOM);
        p->SetPlaceSectionIndex(i);
        p->SetIdfOffset(r.Offset);
        // This is checked before the placement is added, so it asks whether an earlier placement
        // already has this package.
        const bool firstOfPackage = list.GetIndexOfPackageName(r.PackageName) < 0;
        // Walks the electrical library sections and takes the height from each one whose name
        // matches the package, ignoring case.
        for (TSection* lib = idf.FindFirstSection(stELECTRICAL); lib; lib = idf.FindNextSection()) {
            if (!SameText(lib->GeometryName(), r.PackageName)) continue;
            p->SetHeight(lib->Thickness());
            // Only the first placement of a package gets the outline; later ones keep an empty
            // list.
            if (firstOfPackage) idf.SectionToOutlineList(*lib, p->OutlineList(), 1);
        }
        list.Add(std::move(p));
    }

    ASSERT_EQ(list.Count(), 4);
    struct Expected {
        std::string des, package, partNo;
        double x, y, rotation;
        bool top;
        double height;
        int outline;
    };
    // Values are in centimetres. X1's package has no library entry, so its height stays 0 and its
    // outline stays empty.
    const std::vector<Expected> expected = {
        {"R1", "RES_0603", "10k", 1.0, 1.0, 0, true, 0.05, 4},
        {"R2", "RES_0603", "22k", 2.0, 1.0, 270, false, 0.05, 0}, // the outline stays with R1
        {"U1", "SOIC8", "LM358", 4.0, 3.0, 0, true, 0.175, 4},
        {"X1", "NO_OUTLINE", "PN", 7.0, 5.0, 45, false, 0, 0},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.des);
        const TIdfPartPlacementObject& p = *list.GetPartRecord(static_cast<int>(i));
        EXPECT_EQ(p.Des(), e.des);
        EXPECT_EQ(p.PackageName(), e.package);
        EXPECT_EQ(p.Comment(), e.partNo);
        EXPECT_DOUBLE_EQ(p.X(), e.x);
        EXPECT_DOUBLE_EQ(p.Y(), e.y);
        EXPECT_EQ(p.Rotation(), e.rotation);
        EXPECT_EQ(p.Top(), e.top);
        EXPECT_DOUBLE_EQ(p.Height(), e.height);
        EXPECT_EQ(p.OutlineList().Count(), e.outline);
    }
    // U1's offset comes from its PLACEMENT record.
    EXPECT_DOUBLE_EQ(list.GetPartRecord(2)->IdfOffset(), 0.05);
    // The outline list takes the name of the package section it came from.
    EXPECT_EQ(list.GetPartRecord(0)->OutlineList().ListName, "RES_0603");
}
