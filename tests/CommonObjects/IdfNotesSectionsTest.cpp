// NOTES sections as keyed data blocks: built from string lists and text
// elements, found by id, and their data read back (sketch text through the
// IDF 3 writer and reader).
#include <gtest/gtest.h>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"

namespace {

TStringList Lines(std::initializer_list<const char*> lines) {
    TStringList l;
    for (const char* line : lines)
        l.Add(line);
    return l;
}

// Adds a NOTES section where the first text acts as the id and every record sits at (1.5, 2.5). It
// returns a reference to the section, which the model's list keeps alive.
TSection& AddNotes(TIdfFile& idf, std::initializer_list<const char*> texts) {
    auto s = TSection::CreateNew();
    s->SetSectType(stNOTES);
    for (const char* t : texts) {
        auto rec = std::make_unique<TDataRec>();
        rec->RecType = rtNOTE;
        rec->Designator = t;
        rec->X = 1.5;
        rec->Y = 2.5;
        s->Add(std::move(rec));
    }
    // The reference is taken before Add, so it does not depend on what Add does with s.
    TSection& ref = *s;
    idf.SectionList().Add(s);
    return ref;
}

// Builds a text element whose angle is set both in the constructor and in StartAngle. It has a
// fixed height of 0.001.
TOutlineObjectPtr Text(const std::string& text, double x, double y, const std::string& font, double angle,
                       const std::string& layer, THorJust h, TVerJust v) {
    auto e = std::make_shared<TOutlineObject>(etText, 0, 0, 0, 0, x, y, 0, angle, 0, false);
    e->Comment = text;
    e->FontName = font;
    e->StartAngle = angle;
    e->LayerName = layer;
    e->TextHeight = 0.001;
    e->TextHorizontalJustification = h;
    e->TextVerticleJustification = v;
    return e;
}

} // namespace

TEST(IdfNotesSections, PdmDataRequoted) {
    TIdfFile idf;
    // The return value is the new section's index. The id record comes first, then one note per
    // line, so five lines give six records.
    const int i =
        idf.CreateNotesSectionFromStringList("Pdm_Data", Lines({"a|b c|d|", "a|b", "|", "x", "q\"t|e|"}));
    const TSection& s = *idf.SectionList()[i];
    EXPECT_EQ(s.SectType(), stNOTES);
    ASSERT_EQ(s.Count(), 6);
    EXPECT_EQ(s.Items(0)->Designator, "Pdm_Data");
    EXPECT_EQ(s.Items(0)->RecType, rtNOTE);
    EXPECT_EQ(s.GeometryName(), "");

    TStringList pdm;
    pdm.Add("before");
    // Each line's fields are the pieces ended by "|", and any text after the last bar is dropped.
    // So "a|b" gives "a" and "x" gives an empty line. An empty field becomes "", and a field
    // containing a space or quote is quoted with its quotes doubled.
    idf.PdmDataToList(pdm);
    EXPECT_EQ(pdm.ToVector(),
              (std::vector<std::string>{"before", "a|\"b c\"|d", "a", "\"\"", "", "\"q\"\"t\"|e"}));

    // Only the first NOTES section with records is looked at.
    TIdfFile other;
    // The first NOTES section with records here is Color_Data. Since only that one is examined,
    // the later Pdm_Data is not read and nothing is appended.
    AddNotes(other, {});
    AddNotes(other, {"Color_Data", "x|y|"});
    other.CreateNotesSectionFromStringList("Pdm_Data", Lines({"a|"}));
    TStringList none;
    other.PdmDataToList(none);
    EXPECT_EQ(none.Count(), 0);

    TSection notNotes;
    // A section that is not NOTES gives false. So does an empty line list, which adds no records:
    // the count stays 6.
    EXPECT_FALSE(idf.AddStringListLinesToCommentInNotesSection(notNotes, Lines({"a"})));
    EXPECT_FALSE(idf.AddStringListLinesToCommentInNotesSection(*idf.SectionList()[i], TStringList()));
    EXPECT_EQ(s.Count(), 6);
}

TEST(IdfNotesSections, FoundByIdAndReadAsLists) {
    TIdfFile idf;
    AddNotes(idf, {"Color_Data"}); // the id alone: holds no data
    AddNotes(idf, {});             // empty: passed over
    AddNotes(idf, {"sketchtext", "R1|REFDES|Arial|0.00|Top|LU"});
    AddNotes(idf, {"xColor_Datax", "Red", "Blue"});
    AddNotes(idf, {"Variant_Data", "V1"});
    AddNotes(idf, {"AltiumOrigin", "o", "extra"});

    // The id lookup ignores case ("SketchText" finds "sketchtext"), yet a section holding only its
    // id record is not returned.
    EXPECT_EQ(idf.GetNotesSectionById("COLOR_DATA"), nullptr);
    ASSERT_NE(idf.GetNotesSectionById("SketchText"), nullptr);
    // The section the lookup found is not accepted as sketch text, and the model-wide check is
    // false too.
    EXPECT_FALSE(idf.IsSketchTextNotesSection(*idf.GetNotesSectionById("SketchText")));
    EXPECT_FALSE(idf.TestForSketchTextNotesSection());
    // The id is the first record's designator, and an empty section gives "".
    EXPECT_EQ(TIdfFile::GetIdFromNotesSection(*idf.SectionList()[1]), "");
    EXPECT_EQ(TIdfFile::GetIdFromNotesSection(*idf.SectionList()[4]), "Variant_Data");

    // The id alone counts as holding it: its (no) lines are taken and the walk ends.
    TStringList colours;
    EXPECT_FALSE(idf.ColourDataToList(colours));
    EXPECT_EQ(colours.Count(), 0);
    TStringList variants;
    // The variant lines after the id are returned, here just "V1".
    EXPECT_TRUE(idf.LoadAltiumVariantDataFromIdf(variants));
    EXPECT_EQ(variants.ToVector(), std::vector<std::string>{"V1"});

    double x = 9, y = 9;
    EXPECT_FALSE(idf.GetAltiumOrigin(x, y)); // three records
    // On failure the origin outputs are left as they were.
    EXPECT_EQ(x, 9);
    TIdfFile origin;
    AddNotes(origin, {"AltiumOrigin", "o"});
    // With exactly the id and one record, the origin comes from record coordinates, which AddNotes
    // sets to 1.5, 2.5.
    EXPECT_TRUE(origin.GetAltiumOrigin(x, y));
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 2.5);

    // An empty section before the wanted one does not hide it.
    TIdfFile colour;
    AddNotes(colour, {});
    AddNotes(colour, {"Color_Data", "Red"});
    // colours is still empty from the failed call, so it ends holding only "Red".
    EXPECT_TRUE(colour.ColourDataToList(colours));
    EXPECT_EQ(colours.ToVector(), std::vector<std::string>{"Red"});
}

TEST(IdfNotesSections, TextElementsAndColumns) {
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    // The id record stays at X 0. Each line is placed at X 10 with Y rising by 3 per line: 20, 23,
    // 26, with no text height set.
    idf.NotesSectionFromStringList("Notes", 10, 20, 2, 1, Lines({"one", "two", "three"}));
    const TSection& s = *idf.SectionList()[0];
    ASSERT_EQ(s.Count(), 4);
    EXPECT_EQ(s.Items(0)->Designator, "Notes");
    EXPECT_EQ(s.Items(0)->X, 0);
    EXPECT_EQ(s.Units(), utMM);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.Items(i)->X, 10);
        EXPECT_EQ(s.Items(i)->Y, 20 + 3 * (i - 1));
        EXPECT_EQ(s.Items(i)->TextHeight, 0);
    }
    EXPECT_EQ(s.Items(3)->Designator, "three");
    // An empty line list creates no section, so the count stays 1.
    idf.NotesSectionFromStringList("Empty", 0, 0, 1, 1, TStringList());
    EXPECT_EQ(idf.SectionList().Count(), 1);

    // The caller's list receives the id element at its front.
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    auto t = Text("Zürich", 3, 4, "", 0, "Top", hjLeft, vjUpper);
    t->WidthOrHeight = 0.5;
    l.Add(t);
    const int n = idf.CreateSectionFromOutlineList(stNOTES, "Id", utMM, l, 0, ltTOP, "");
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetRecord(0)->Comment, "Id");
    const TSection& notes = *idf.SectionList()[n];
    ASSERT_EQ(notes.Count(), 2);
    EXPECT_EQ(notes.Items(1)->X, 3);
    // TextLength is the character count times WidthOrHeight: 6 × 0.5 = 3. Characters are counted,
    // not UTF-8 bytes, of which "Zürich" has 7.
    EXPECT_EQ(notes.Items(1)->TextLength, 3); // six characters
}

TEST(IdfNotesSections, SketchTextWrittenAndReadBack) {
    // The decimal separator and clock are pinned so the written numbers and header are the same on
    // every run.
    ScopedDecimalSeparator separator('.');
    ScopedClock clock;
    TIdfFile idf;
    // The model is in metres, written as millimetre lines, then read back in metres. Hence the
    // 1e-7 tolerance on positions.
    idf.SetOutputUnits(utMETRE);
    idf.AddHeader("Board", utMETRE);
    TBoardOutlineObjectList top, bottom;
    top.SetOwnsObjects(true);
    bottom.SetOwnsObjects(true);
    top.Add(Text("R1", 0.01, 0.02, "Arial", 90, "Top", hjCenter, vjLower));
    top.Add(Text("R2", 0.03, 0.02, "Times New Roman", 0, "Top", hjLeft, vjUpper));
    // The line is not text and is left out, so two top texts come back, not three.
    top.AddLine(0, 0, 1, 1); // not a text
    bottom.Add(Text("C1", 0.05, 0.06, "Times New Roman", 90, "Bottom", hjCenter, vjLower));
    idf.AddSketchTextDataToIdfExt("SketchText", top, bottom);
    EXPECT_TRUE(idf.TestForSketchTextNotesSection());

    TStringList board, library;
    ASSERT_TRUE(idf.SaveIdfToLists(3, utMM, 4, board, library)) << idf.ErrorLog().Text();
    TIdfFile back;
    back.SetOutputUnits(utMETRE);
    ASSERT_TRUE(back.LoadFiles(board, library));
    EXPECT_EQ(back.ErrorLog().Count(), 0) << back.ErrorLog().Text();

    TBoardOutlineObjectList tops;
    tops.SetOwnsObjects(true);
    // GetRefDesTextFromNotes fills the list and sets its Top flag from the first argument.
    back.GetRefDesTextFromNotes(true, tops);
    ASSERT_EQ(tops.Count(), 2) << board.Text();
    EXPECT_TRUE(tops.Top);
    const TOutlineObject& r1 = *tops.GetRecord(0);
    EXPECT_EQ(r1.Comment, "R1");
    EXPECT_EQ(r1.FontName, "Arial");
    EXPECT_EQ(r1.StartAngle, 90);
    EXPECT_NEAR(r1.xc, 0.01, 1e-7);
    EXPECT_NEAR(r1.yc, 0.02, 1e-7);
    EXPECT_EQ(r1.TextHorizontalJustification, hjCenter);
    EXPECT_EQ(r1.TextVerticleJustification, vjLower);
    EXPECT_EQ(tops.GetRecord(1)->FontName, "Times New Roman");

    TBoardOutlineObjectList bottoms;
    bottoms.SetOwnsObjects(true);
    // The direct reader returns true when it found the section, and sets Top to false for the
    // bottom side.
    EXPECT_TRUE(back.SketchTextFromNotesSection(false, bottoms));
    ASSERT_EQ(bottoms.Count(), 1);
    EXPECT_FALSE(bottoms.Top);
    EXPECT_EQ(bottoms.GetRecord(0)->Comment, "C1");
    EXPECT_EQ(bottoms.GetRecord(0)->FontName, "Times New Roman");
    EXPECT_EQ(bottoms.GetRecord(0)->StartAngle, 90);

    // Behind another NOTES section only the walk over all sections finds it.
    TIdfFile second;
    AddNotes(second, {"Pdm_Data", "a|"});
    AddNotes(second, {"SketchText", "R1|REFDES|Arial|0.00|Top|LU"});
    TBoardOutlineObjectList found;
    EXPECT_FALSE(second.SketchTextFromNotesSection(true, found));
    // found is empty here because the direct reader found nothing, so the single entry comes from
    // the walk over all sections.
    second.GetRefDesTextFromNotes(true, found);
    EXPECT_EQ(found.Count(), 1);
}

TEST(IdfNotesSections, SketchTextFromGroups) {
    TIdfFile idf;
    TObjectList<TOutlineLists> groups(true);
    groups.Add(std::make_shared<TOutlineLists>(true)); // a group without lists is passed over
    auto bottom = std::make_shared<TOutlineLists>(true);
    auto b = std::make_shared<TBoardOutlineObjectList>();
    b->SetOwnsObjects(true);
    b->ListName = "BottomOverlayText";
    b->Add(Text("C1", 1, 1, "Arial", 0, "Bottom", hjLeft, vjUpper));
    bottom->Add(b);
    groups.Add(bottom);
    auto top = std::make_shared<TOutlineLists>(true);
    for (const char* name : {"TopOverlayText", "More"}) {
        auto t = std::make_shared<TBoardOutlineObjectList>();
        t->SetOwnsObjects(true);
        t->ListName = name;
        t->Add(Text(name, 2, 2, "Arial", 0, "Top", hjLeft, vjUpper));
        top->Add(t);
    }
    groups.Add(top);
    // One section in metres is created. Top texts are written before bottom ones even though the
    // bottom group came first, and each record starts with text|RefDes|font.
    idf.AddAltiumSketchTextDataToIdfFromLists("SketchText", groups);
    ASSERT_EQ(idf.SectionList().Count(), 1);
    const TSection& s = *idf.SectionList()[0];
    ASSERT_EQ(s.Count(), 4);
    EXPECT_EQ(s.Units(), utMETRE);
    EXPECT_TRUE(s.Items(1)->Designator.starts_with("TopOverlayText|RefDes|Arial|"));
    EXPECT_TRUE(s.Items(2)->Designator.starts_with("More|RefDes|"));
    EXPECT_TRUE(s.Items(3)->Designator.starts_with("C1|RefDes|"));
    EXPECT_EQ(b->Count(), 1); // copied, not moved

    TIdfFile nothing;
    TObjectList<TOutlineLists> empty(true);
    empty.Add(std::make_shared<TOutlineLists>(true));
    // A group holding no lists creates no section at all.
    nothing.AddAltiumSketchTextDataToIdfFromLists("SketchText", empty);
    EXPECT_EQ(nothing.SectionList().Count(), 0);
}
