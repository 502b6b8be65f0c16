// The colours the colour table gives keep-outs, outlines and hole walls reach
// the files: the board part holds them on the faces of those features, and
// the assembly, which shows the board in its own colour, keeps them.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "cad/VornixIdfImportForm.h"
#include "tests/cad/CadTestSupport.h"
#include "tests/stepcheck/StepTextCheck.h"
#include "tests/vornix/VornixTestUtil.h"

namespace {

class FeatureColours : public CadImportTest {};

// A 60 x 40 mm board with a place outline and a place keep-out on top (each
// a box of six faces), a plated pin hole, a via and a non-plated mounting hole.
TEST_F(FeatureColours, KeepoutOutlineAndHoleWallsKeepTheirColoursInThePartAndTheAssembly) {
    OpenBoard("features");
    for (QCheckBox* Box : {Dialog->PlaceOutlineCB, Dialog->PlaceKeepoutCB, Dialog->PlatedPinCB,
                           Dialog->ViaHolesCB, Dialog->NonPlatedMountingCB})
        Box->setChecked(true);
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    ASSERT_EQ(ErrorLog(), "");

    const int Keepout = static_cast<int>(Dialog->GetPrefixColour("KEEPOUT"));
    const int Outline = static_cast<int>(Dialog->GetPrefixColour("OUTLINE"));
    const int Copper = static_cast<int>(Dialog->GetPrefixColour("COPPER"));
    const int Pcb = static_cast<int>(Dialog->GetPrefixColour("PCB"));
    const int Blue = 0xFF0000; // the board part's own colour
    ASSERT_EQ(std::set<int>({Keepout, Outline, Copper, Pcb, Blue}).size(), 5u);

    // The text: the part's colour and the features' on their solids, the
    // holes' on their walls.
    const auto Styled = stepcheck::StyledColours(ReadFileText(Dialog->FBoardPartFilename));
    EXPECT_EQ(Styled.at("MANIFOLD_SOLID_BREP"), std::set<int>({Blue, Keepout, Outline}));
    EXPECT_EQ(Styled.at("ADVANCED_FACE"), std::set<int>({Copper, Pcb}));

    // As OpenCASCADE reads them: each face's colour, in the part and in the
    // assembly, where the board's own colour is the table's "PCB".
    const std::string Name = BoardPartName();
    for (const auto& [File, BoardColour] :
         {std::pair{Dialog->FBoardPartFilename, Blue}, std::pair{Dialog->FAssemblyFilename, Pcb}}) {
        std::map<int, int> Faces = stepcheck::FaceColoursRead(File)[Name];
        std::set<int> Shown;
        for (const auto& [Colour, Count] : Faces)
            Shown.insert(Colour);
        // The non-plated hole's wall in the table's "PCB" colour, which the
        // assembly gives the whole board.
        EXPECT_EQ(Shown, std::set<int>({Keepout, Outline, Copper, Pcb, BoardColour})) << File;
        EXPECT_EQ(Faces[Keepout], 6) << File;
        EXPECT_EQ(Faces[Outline], 6) << File;
        EXPECT_GE(Faces[Copper], 2) << File; // the walls of two holes
        EXPECT_GE(Faces[BoardColour], 6) << File;
    }
}

} // namespace
