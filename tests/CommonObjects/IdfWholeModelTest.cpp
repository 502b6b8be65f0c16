// The model as a whole: another model's sections taken over as copies, and
// written IDF data checked by reading it back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "tests/CommonObjects/IdfTestSupport.h"

TEST(IdfWholeModel, SectionsTakenOverAsIndependentCopies) {
    // Held by pointer so the source can be destroyed near the end while the target is still used.
    auto source = std::make_unique<TIdfFile>();
    ASSERT_TRUE(LoadFixture(*source, "writer3.emn", "writer3.emp"));
    // A property on the first section checks that properties are copied too.
    source->SectionList()[0]->Properties()->Add("PROP,a,b");
    source->SetBoardFileFields("", "", "writer3", ".emn");
    TIdfFile target;
    TSection* own = nullptr;
    // The target's own section stays first, so the copied ones sit one index later, hence i + 1
    // below.
    target.AddSection(own, stNOTES, "Own", utMM);
    // The source's board-file fields, set just before, come along with its sections.
    target.AssignFromIdfFile(*source);

    const int n = source->SectionList().Count();
    ASSERT_EQ(target.SectionList().Count(), n + 1);
    EXPECT_EQ(target.BoardFile().Path, source->BoardFile().Path);
    EXPECT_EQ(target.BoardFile().FileName, "writer3");
    for (int i = 0; i < n; ++i) {
        const TSection& from = *source->SectionList()[i];
        const TSection& to = *target.SectionList()[i + 1];
        // Different addresses, for sections here and records below, show copies rather than shared
        // objects.
        EXPECT_NE(&from, &to);
        EXPECT_EQ(to.SectType(), from.SectType());
        EXPECT_EQ(to.GeometryName(), from.GeometryName());
        EXPECT_EQ(to.LayerType(), from.LayerType());
        EXPECT_EQ(to.Thickness(), from.Thickness());
        EXPECT_EQ(to.CylOrSphereData(), from.CylOrSphereData());
        EXPECT_EQ(to.ZRot(), from.ZRot());
        EXPECT_EQ(to.Properties()->Text(), from.Properties()->Text());
        ASSERT_EQ(to.Count(), from.Count());
        for (int r = 0; r < from.Count(); ++r) {
            EXPECT_NE(to.Items(r), from.Items(r));
            EXPECT_EQ(to.Items(r)->X, from.Items(r)->X);
            EXPECT_EQ(to.Items(r)->Designator, from.Items(r)->Designator);
        }
    }

    // A change to one model's section does not show in the other.
    TSection& sourceOutline = *source->FindFirstSection(stBOARD_OUTLINE);
    TSection& targetOutline = *target.FindFirstSection(stBOARD_OUTLINE);
    // Changing, deleting from and renaming the source's outline leaves the target's at its loaded
    // values; a property added to the target likewise leaves the source's empty.
    sourceOutline.Items(0)->X = 99;
    sourceOutline.Delete(1);
    sourceOutline.SetGeometryName("Changed");
    EXPECT_EQ(targetOutline.Items(0)->X, 0);
    EXPECT_EQ(targetOutline.Count(), sourceOutline.Count() + 1);
    EXPECT_EQ(targetOutline.GeometryName(), "Writer Board");
    targetOutline.Properties()->Add("PROP,c,d");
    EXPECT_EQ(sourceOutline.Properties()->Count(), 0);

    // Either model can go first; the other stays whole.
    source.reset();
    TStringList board, library;
    EXPECT_TRUE(target.SaveIdfToLists(3, utMM, 3, board, library));
    EXPECT_GT(board.Count(), 10);
}

TEST(IdfWholeModel, SoundWrittenDataIsValid) {
    ScopedDecimalSeparator separator('.');
    ScopedClock clock;
    TIdfFile idf;
    ASSERT_TRUE(LoadFixture(idf, "writer3.emn", "writer3.emp"));
    const int errors = idf.ErrorLog().Count();
    const int warnings = idf.WarningLog().Count();
    // Each unit is validated in turn on the same model; the logs must keep their loaded counts, so
    // sound data adds no errors or warnings in millimetres or in thou.
    for (TUnitsType units : {utMM, utTHOU}) {
        EXPECT_TRUE(idf.ValidateIdfData(3, 4, units)) << idf.ErrorLog().Text() << idf.WarningLog().Text();
        EXPECT_EQ(idf.ErrorLog().Count(), errors);
        EXPECT_EQ(idf.WarningLog().Count(), warnings);
    }
    // The written lines stay in the model's line lists.
    EXPECT_NE(idf.BoardStrings().IndexOf(".PLACEMENT"), -1);
    EXPECT_NE(idf.LibStrings().IndexOf(".ELECTRICAL"), -1);
}

TEST(IdfWholeModel, WrittenDataTheReaderFaultsIsNeverValid) {
    ScopedDecimalSeparator separator('.');
    ScopedClock clock;
    // Each case spoils a freshly loaded model; validation must then fail and the named texts must
    // appear in the logs.
    struct Case {
        const char* name;
        std::function<void(TIdfFile&)> spoil;
        TUnitsType units;
        const char* warning; // expected in this model's warning log
        const char* error;   // expected in this model's error log ("" for none)
    };
    const Case cases[] = {
        {"package without height", [](TIdfFile& m) { m.FindFirstSection(stELECTRICAL)->SetThickness(0); },
         utMM, "thickness is zero", ""},
        {"a unit the reader does not take", [](TIdfFile&) {}, utINCH,
         "The units defined in the Board File Header section are incorrect", ""},
        {"no header", [](TIdfFile& m) { m.DeleteSectionByType(stHEADER); }, utMM, "",
         "writer3.emn is not a valid IDF Board or IDF Panel file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TIdfFile idf;
        ASSERT_TRUE(LoadFixture(idf, "writer3.emn", "writer3.emp"));
        ASSERT_EQ(idf.WarningLog().Count(), 0);
        c.spoil(idf);
        EXPECT_FALSE(idf.ValidateIdfData(3, 3, c.units));
        // An empty warning or error text skips that check.
        if (*c.warning) {
            EXPECT_NE(idf.WarningLog().FindFirst(c.warning), -1) << idf.WarningLog().Text();
        }
        if (*c.error) {
            EXPECT_NE(idf.ErrorLog().FindFirst(c.error), -1) << idf.ErrorLog().Text();
        }
    }
}
