// Placement lists from the PLACEMENT section with their package outlines,
// and a PLACEMENT section and library sections built from placement lists.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "tests/CommonObjects/IdfTestSupport.h"
#include "tests/support/ScriptedPrompts.h"

namespace {

// The part number is the package name plus _PN, so tests can see it carried into the written
// sections.
std::shared_ptr<TIdfPartPlacementObject> Place(const std::string& des, const std::string& package, double x,
                                               double y, double rotation, bool top) {
    return std::make_shared<TIdfPartPlacementObject>(des, package, package + "_PN", x, y, rotation, top);
}

// Four lines round a square with one corner at the origin, closing back to that corner.
void AddSquare(TBoardOutlineObjectList& l, double size) {
    l.AddLine(0, 0, size, 0);
    l.AddLine(size, 0, size, size);
    l.AddLine(size, size, 0, size);
    l.AddLine(0, size, 0, 0);
}

// One round body element with height, offset, colour and base plane. CylRx 90, CylRy 0 and plane
// XY are expected to come back joined as 90|0|XY.
std::shared_ptr<TBoardOutlineObjectList> RoundBody(TElementType kind) {
    auto body = std::make_shared<TBoardOutlineObjectList>();
    body->SetOwnsObjects(true);
    body->Add(std::make_shared<TOutlineObject>(kind, 0, 0, 0, 0, 1, 2, 0.5, 0, 360, false));
    body->BodyHeight = 11;
    body->Offset = 0.25;
    body->Colour = 255;
    body->CylRx = 90;
    body->CylRy = 0;
    body->BodyBasePlaneId = "XY";
    return body;
}

// Collects the sections of one kind in their list order.
std::vector<const TSection*> SectionsOf(TIdfFile& idf, TSectionType type) {
    std::vector<const TSection*> found;
    for (const auto& s : idf.SectionList())
        if (s->SectType() == type) found.push_back(s.get());
    return found;
}

} // namespace

TEST(IdfPlacementData, PlacementListFromThePlacementSection) {
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    ASSERT_TRUE(LoadFixture(idf, "placements3.emn", "placements3.emp"));
    TIdfPartPlacementObjectList list;
    // The placements are read straight from the PLACEMENT section, in millimetres.
    idf.LoadPlacementList(list);
    ASSERT_EQ(list.Count(), 4);
    const TIdfPartPlacementObject& r2 = *list[1];
    EXPECT_EQ(r2.Des(), "R2");
    EXPECT_EQ(r2.PackageName(), "RES_0603");
    EXPECT_EQ(r2.Comment(), "22k");
    EXPECT_EQ(r2.X(), 20);
    // The constructor would fold -90 to 270, but the loaded placement keeps the file's -90, and U1
    // keeps 360.
    EXPECT_EQ(r2.Rotation(), -90); // as written
    EXPECT_FALSE(r2.Top());
    const TIdfPartPlacementObject& u1 = *list[2];
    EXPECT_EQ(u1.Rotation(), 360);
    EXPECT_EQ(u1.IdfOffset(), 0.5);
    EXPECT_TRUE(u1.Top());

    // Both ways of adding the package outlines give each placement its own
    // copy of its package's outline and height.
    const std::function<void(TIdfFile&, TIdfPartPlacementObjectList&)> adders[] = {
        [](TIdfFile& m, TIdfPartPlacementObjectList& l) { m.AddOutlinesToPlacementList(l); },
        [](TIdfFile& m, TIdfPartPlacementObjectList& l) { m.AddOutlinesToPlacementListExt(l); }};
    // Each adder runs on a freshly loaded list, so neither sees the other's outlines.
    for (const auto& add : adders) {
        TIdfPartPlacementObjectList placements;
        idf.LoadPlacementList(placements);
        add(idf, placements);
        EXPECT_EQ(placements[0]->Height(), 0.5);
        EXPECT_EQ(placements[0]->OutlineList().Count(), 4);
        EXPECT_EQ(placements[1]->OutlineList().Count(), 4);
        // The two RES_0603 placements get separate copies of the outline, not a shared element.
        EXPECT_NE(placements[0]->OutlineList().GetRecord(0).get(),
                  placements[1]->OutlineList().GetRecord(0).get());
        EXPECT_EQ(placements[2]->Height(), 1.75);
        EXPECT_EQ(placements[2]->OutlineList().ListName, "SOIC8");
        EXPECT_EQ(placements[3]->Height(), 0); // no library entry
        EXPECT_EQ(placements[3]->OutlineList().Count(), 0);
    }
}

TEST(IdfPlacementData, PlacementSectionFromAPlacementList) {
    for (bool altium : {false, true}) {
        SCOPED_TRACE(altium ? "Altium" : "IDF");
        TIdfFile idf;
        // The model's board offsets are taken off each written position.
        idf.FXoffset = 1;
        idf.FYoffset = 2;
        TIdfPartPlacementObjectList list;
        list.Add(Place("U1", "SOIC8", 10, 20, 90, true));
        // A 300-character package name tests the 255-character limit checked below.
        list.Add(Place("R1", std::string(300, 'P'), 30, 40, 90, false));
        list.Add(Place("M1", "MTG", 5, 5, 0, true));
        // A non-electrical part is written without its designator.
        list[2]->SetIsElectrical(false);
        list[1]->SetIdfOffset(0.3);
        if (altium)
            idf.CreatePlacementSectionFromAltiumPartPlacementList(list, utMM);
        else
            idf.CreatePlacementSectionFromIdfPartPlacementList(list, utMM);
        ASSERT_EQ(idf.SectionList().Count(), 1);
        const TSection& s = *idf.SectionList()[0];
        EXPECT_EQ(s.SectType(), stPLACEMENT);
        EXPECT_EQ(s.GeometryName(), "Unknown");
        EXPECT_EQ(s.Units(), utMM);
        ASSERT_EQ(s.Count(), 3);
        const TDataRec& top = *s.Items(0);
        EXPECT_EQ(top.Designator, "U1");
        EXPECT_EQ(top.PartNo, "SOIC8_PN");
        // The offsets are subtracted: 10 - 1 = 9 and 20 - 2 = 18.
        EXPECT_EQ(top.X, 9);
        EXPECT_EQ(top.Y, 18);
        EXPECT_EQ(top.Rotation, 90);
        EXPECT_EQ(top.Side, ltTOP);
        EXPECT_EQ(top.Status, otPLACED);
        EXPECT_EQ(top.RecType, rtPLACEMENT);
        const TDataRec& bottom = *s.Items(1);
        // Only the IDF variant turns the bottom part's 90 into 270; the other variant keeps 90.
        EXPECT_EQ(bottom.Rotation, altium ? 90 : 270);
        EXPECT_EQ(bottom.Side, ltBOTTOM);
        EXPECT_EQ(bottom.Offset, 0.3);
        // Both names are cut to 255 characters: the package name of 300 characters and its part
        // number of 303.
        EXPECT_EQ(bottom.PackageName, std::string(255, 'P'));
        EXPECT_EQ(bottom.PartNo.size(), 255u);
        // The mechanical part is written as NOREFDES.
        EXPECT_EQ(s.Items(2)->Designator, "NOREFDES");
        EXPECT_EQ(list[0]->X(), 9); // the caller's list was moved
    }
}

TEST(IdfPlacementData, LibrarySectionsFromAPlacementList) {
    // Uses a dot as the decimal separator while this test writes and reads numbers.
    ScopedDecimalSeparator separator('.');
    TIdfFile idf;
    TIdfPartPlacementObjectList list;
    list.Add(Place("C1", "CAP", 0, 0, 0, true));
    list[0]->fBodies->Add(RoundBody(etCylinder));
    // cap matches CAP ignoring case, so C2's sphere gets no entry of its own.
    list.Add(Place("C2", "cap", 5, 0, 0, true)); // the same package: no second entry
    list[1]->fBodies->Add(RoundBody(etSphere));
    list.Add(Place("R1", "RES", 0, 0, 0, false));
    AddSquare(list[2]->OutlineList(), 2);
    list[2]->SetHeight(0.6);
    list.Add(Place("M1", "MTG", 0, 0, 0, true));
    AddSquare(list[3]->OutlineList(), 3);
    list[3]->SetIsElectrical(false);
    // X1 has neither a body nor an outline, so it produces no section.
    list.Add(Place("X1", "NOTHING", 0, 0, 0, true));
    list.Add(Place("B1", "BALL", 0, 0, 0, true));
    list[5]->fBodies->Add(RoundBody(etSphere));

    // Expected result: body entries for CAP and BALL, one electrical entry for RES and one
    // mechanical entry for MTG, four sections in all.
    idf.CreateLibraryFileDataFromPartPlacementList(list, utMM);
    const auto bodies = SectionsOf(idf, stALTIUMBODYELEMENT);
    ASSERT_EQ(bodies.size(), 2u);
    const TSection& cap = *bodies[0];
    EXPECT_EQ(cap.GeometryName(), "CAP");
    EXPECT_EQ(cap.CylOrSphereData(), "90|0|XY");
    double rx = -1, ry = -1;
    std::string plane;
    EXPECT_TRUE(cap.IsCyl(rx, ry, plane));
    EXPECT_EQ(rx, 90);
    EXPECT_EQ(ry, 0);
    EXPECT_EQ(plane, "XY");
    EXPECT_EQ(cap.Thickness(), 11);
    EXPECT_EQ(cap.Offset(), 0.25);
    EXPECT_EQ(cap.BodyColour(), 255);
    // The circle body is written as a centre point followed by a circle record.
    EXPECT_EQ(cap.Count(), 2); // the circle's centre and its circle record
    EXPECT_EQ(cap.Items(1)->RecType, rtCIRCLE);
    EXPECT_TRUE(bodies[1]->IsSphere());
    EXPECT_EQ(list[0]->fBodies->Items(0)->GetRecord(0)->Element, etCylinder); // the body is left as it was

    const auto electrical = SectionsOf(idf, stELECTRICAL);
    ASSERT_EQ(electrical.size(), 1u);
    EXPECT_EQ(electrical[0]->GeometryName(), "RES");
    EXPECT_EQ(electrical[0]->PartNumber(), "RES_PN");
    EXPECT_EQ(electrical[0]->LayerType(), ltBOTTOM);
    EXPECT_EQ(electrical[0]->Thickness(), 0.6);
    // The closed square is written as five points, with the start repeated at the end.
    EXPECT_EQ(electrical[0]->Count(), 5);
    const auto mechanical = SectionsOf(idf, stMECHANICAL);
    ASSERT_EQ(mechanical.size(), 1u);
    EXPECT_EQ(mechanical[0]->GeometryName(), "MTG");
    EXPECT_EQ(idf.SectionList().Count(), 4);

    // A second export writes the same cylinder data.
    idf.ClearAllSections();
    // Exporting again after the sections are emptied must give the same cylinder data, so the
    // first export left the placements' bodies usable.
    idf.CreateLibraryFileDataFromPartPlacementList(list, utMM);
    ASSERT_EQ(SectionsOf(idf, stALTIUMBODYELEMENT).size(), 2u);
    EXPECT_EQ(SectionsOf(idf, stALTIUMBODYELEMENT)[0]->CylOrSphereData(), "90|0|XY");

    // Written and read back, the entries keep their data.
    idf.CreateHeader("Exported Board", utMM);
    // The header is appended last, so it is moved to the front before saving.
    idf.SectionList().Move(idf.SectionList().Count() - 1, 0);
    TStringList board, library;
    // Writes the board and library texts into the two string lists, which LoadFiles then reads
    // back as a new model.
    ASSERT_TRUE(idf.SaveIdfToLists(3, utMM, 3, board, library));
    TIdfFile back;
    back.SetOutputUnits(utMM);
    ASSERT_TRUE(back.LoadFiles(board, library)) << back.ErrorLog().Text();
    const auto read = SectionsOf(back, stALTIUMBODYELEMENT);
    ASSERT_EQ(read.size(), 2u) << library.Text();
    EXPECT_EQ(read[0]->CylOrSphereData(), "90|0|XY");
    EXPECT_EQ(back.IdfBoardName(), "Exported Board");
}

TEST(IdfPlacementData, BodyIndexOutsideTheBodiesRaisesTheListError) {
    TIdfFile idf;
    auto p = Place("C1", "CAP", 0, 0, 0, true);
    p->fBodies->Add(RoundBody(etCylinder));
    // Body 0 exists and the call returns 0; index 1 lies past the single body.
    EXPECT_EQ(idf.CreateLibEntryForBody(*p, utMM, 0), 0);
    EXPECT_THROW(idf.CreateLibEntryForBody(*p, utMM, 1), EListError);
    // The failing call adds no section, so only the first entry is present.
    EXPECT_EQ(idf.SectionList().Count(), 1);
}

TEST(IdfPlacementData, StepModelSectionFromAPlacement) {
    TIdfFile idf;
    auto p = Place("J1", "CONN", 0, 0, 0, false);
    p->SetHeight(7.5);
    p->fStepModel->Add("ISO-10303-21;");
    p->fStepModel->Add("END-ISO-10303-21;");
    // The first three values become the X, Y and Z offsets, and the last becomes the Z rotation,
    // as checked below.
    p->AddOffsetData(1.5, 2, 0.5, 0, 0, 90);
    // Writes one STEPMODEL section for the part, taking the name, part number, side and height
    // from the placement.
    idf.CreateLibEntryForStepModels(*p, utMM);
    ASSERT_EQ(idf.SectionList().Count(), 1);
    const TSection& s = *idf.SectionList()[0];
    EXPECT_EQ(s.SectType(), stSTEPMODEL);
    EXPECT_EQ(s.GeometryName(), "CONN");
    EXPECT_EQ(s.PartNumber(), "CONN_PN");
    EXPECT_EQ(s.LayerType(), ltBOTTOM);
    EXPECT_EQ(s.Thickness(), 7.5);
    EXPECT_EQ(s.Xoffset(), 1.5);
    EXPECT_EQ(s.Yoffset(), 2);
    EXPECT_EQ(s.Zoffset(), 0.5);
    EXPECT_EQ(s.ZRot(), 90);
    // Each model text line becomes one record, carried in its Designator.
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.Items(1)->Designator, "END-ISO-10303-21;");
}

TEST(IdfPlacementData, PlacementSectionShownWithTheOfferToCopy) {
    TIdfFile idf;
    ASSERT_TRUE(LoadFixture(idf, "placements3.emn", "placements3.emp"));
    ScopedPrompts prompts;
    // The message lists each placement as designator, package and part number, with entries joined
    // by CRLF. Answering No declines the copy.
    prompts->ExpectMessage(mrNo, "R1 | RES_0603 | 10k\r\nR2 | RES_0603 | 22k\r\nU1 | SOIC8 | LM358");
    idf.ShowPlacementSection();

    TIdfFile empty;
    // A model with no placements still shows the copy question, with nothing listed before it.
    prompts->Expect(ScriptedPrompts::TKind::Message, [](const ScriptedPrompts::TShown& shown) {
        EXPECT_TRUE(shown.Text.starts_with("\n\rCopy to Clipboard?")) << shown.Text;
        ScriptedPrompts::TAnswer answer;
        answer.Result = mrNo;
        return answer;
    });
    empty.ShowPlacementSection();
}
