// The independent check of written STEP text: an assembly the stand-in
// writes passes it, and each of its rules fails on the text a writer that
// broke the rule would give.
#include "VornixTestUtil.h"

#include "tests/stepcheck/StepTextCheck.h"
#include "tests/support/Lines.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

using namespace vxtest;

namespace {

// An assembly of a block with a round end and a round hole placed twice,
// once in another colour, and a plain block.
std::string WrittenAssembly(const TempDir& folder) {
    // A fresh root each call; the files it saves stay in the folder, and the later tests place
    // Top.VX_ASM from there.
    auto root = NewRoot();
    auto part = root->NewPart("Holed", 0);
    auto sketch = part->Sketches()->Add(0, XyPlane(part), "S");
    // a rectangle with a round end, and a round hole
    sketch->Figures()->AddLine(0, 0, 2, 0);
    // The centre is (2, 0.5), running from (2, 0) to (2, 1): a half circle of radius 0.5 joins the
    // two long lines at x = 2.
    sketch->Figures()->AddArc(2, 0.5, 2, 0, 2, 1);
    sketch->Figures()->AddLine(2, 1, 0, 1);
    sketch->Figures()->AddLine(0, 1, 0, 0);
    // The circle lies wholly inside the outline, from x 0.8 to 1.2 and y 0.3 to 0.7; with the arc
    // it gives the cylindrical faces that the round-faces case looks for.
    sketch->Figures()->AddCircle(1, 0.5, Variant(0.2));
    EXPECT_FALSE(Boss(part, sketch, 0.5, false)->Failed());
    // The part's own colour differs from the one its second occurrence gets below, so Holed is
    // shown in two colours and the text holds a product 'Holed_2'.
    part->Colour(0x0000FF);
    // Both parts are saved before the assembly is made, since its occurrences are added from these
    // files.
    Supports<IVXSession>(part)->SaveAs(Variant(folder.Path()), "Holed");
    Supports<IVXSession>(MakeBlock(root, "Block"))->SaveAs(Variant(folder.Path()), "Block");

    auto assembly = root->NewAssembly("Top");
    auto factory = Supports<IVXSession>(assembly)->GeometryFactory();
    auto occurrences = assembly->RootOccurrence()->Occurrences();
    // Holed at the origin and 3 along x, and Block 3 along y, so that each occurrence has a
    // transformation to write.
    occurrences->Add(Variant(folder.File("Holed.VX_PRT")), factory->CreateTranslation(0, 0, 0));
    occurrences->Add(Variant(folder.File("Holed.VX_PRT")), factory->CreateTranslation(3, 0, 0))
        ->Colour(0x00FF00);
    occurrences->Add(Variant(folder.File("Block.VX_PRT")), factory->CreateTranslation(0, 3, 0));
    Supports<IVXSession>(assembly)->SaveAs(Variant(folder.Path()), "Top");
    return ReadFileText(folder.File("Top.VX_ASM"));
}

// format_first_only changes just the first match, so a single instance is broken; "$1" in the
// format puts back the first group.
std::string ReplaceFirst(const std::string& text, const std::string& pattern, const std::string& format) {
    return std::regex_replace(text, std::regex(pattern), format, std::regex_constants::format_first_only);
}

// Every match is replaced, for rules that are only broken when all instances change.
std::string ReplaceAll(const std::string& text, const std::string& pattern, const std::string& format) {
    return std::regex_replace(text, std::regex(pattern), format);
}

// The number of the first instance of the entity.
std::string NumberOf(const std::string& text, const std::string& entity) {
    std::smatch m;
    // The pattern needs the written spacing "#N = NAME(" and takes the name unescaped; an absent
    // entity gives "", so a mutation built on it matches nothing, and the ASSERT_NE below catches
    // the unchanged text.
    return std::regex_search(text, m, std::regex("#(\\d+) = " + entity + "\\(")) ? m[1].str() : "";
}

// An instance added at the end of the data section.
std::string WithInstance(const std::string& text, const std::string& instance) {
    // rfind takes the last ENDSEC;, since the header section ends with one too; text without it
    // makes substr throw.
    const size_t end = text.rfind("ENDSEC;");
    return text.substr(0, end) + instance + "\n" + text.substr(end);
}

TEST(StepTextCheck, EachRuleFailsOnTheTextThatBreaksIt) {
    TempDir folder;
    const std::string sound = WrittenAssembly(folder);
    ASSERT_NE(sound.find("COLOUR_RGB"), std::string::npos);
    // The text as written must pass with no findings at all before any broken copy of it is
    // judged.
    EXPECT_EQ(stepcheck::CheckStepText(sound), std::vector<std::string>{});

    const struct {
        const char* fault;
        std::function<std::string(const std::string&)> mutate;
        const char* reported;
    } cases[] = {
        {"a colour under the number of the accuracy",
         [](const std::string& t) {
             // The first colour takes the number the accuracy already holds, so two instances
             // share one number.
             return ReplaceFirst(t, "#" + NumberOf(t, "COLOUR_RGB") + " = COLOUR_RGB",
                                 "#" + NumberOf(t, "UNCERTAINTY_MEASURE_WITH_UNIT") + " = COLOUR_RGB");
         },
         "is defined more than once"},
        {"a reference to nothing",
         [](const std::string& t) {
             // Group 1 keeps the first axis; the second reference becomes #9999999, which the
             // check must find undefined.
             return ReplaceFirst(t, "(ITEM_DEFINED_TRANSFORMATION\\('','',#\\d+,)#\\d+", "$1#9999999");
         },
         "which is not defined"},
        {"a misspelt entity name",
         [](const std::string& t) { return ReplaceFirst(t, "CARTESIAN_POINT\\(", "CARTESIAN_PIONT("); },
         "unknown entity CARTESIAN_PIONT"},
        {"a part's own application context kept",
         [](const std::string& t) {
             // A second context is added beside the assembly's own; the check allows one.
             return WithInstance(t, "#9999999 = APPLICATION_CONTEXT('core data for automotive mechanical "
                                    "design processes');");
         },
         "APPLICATION_CONTEXT occurs 2 times"},
        {"a part's own protocol kept",
         [](const std::string& t) {
             // The added protocol refers to the context that is already there, so only the count
             // breaks the rule, not a reference.
             return WithInstance(t, "#9999999 = APPLICATION_PROTOCOL_DEFINITION('international standard',"
                                    "'automotive_design',2000,#" +
                                        NumberOf(t, "APPLICATION_CONTEXT") + ");");
         },
         "APPLICATION_PROTOCOL_DEFINITION occurs 2 times"},
        {"equal occurrence ids",
         [](const std::string& t) {
             // Every occurrence id becomes '1'; with three occurrences the id repeats.
             return ReplaceAll(t, "NEXT_ASSEMBLY_USAGE_OCCURRENCE\\('\\d+'",
                               "NEXT_ASSEMBLY_USAGE_OCCURRENCE('1'");
         },
         "repeats the occurrence id '1'"},
        {"a product shown in a second colour under the id of the first",
         [](const std::string& t) { return ReplaceFirst(t, "PRODUCT\\('Holed_2'", "PRODUCT('Holed'"); },
         "are two products with the id 'Holed'"},
        {"the axes of a placement swapped",
         [](const std::string& t) {
             // Every transformation gets its two axis references in the other order.
             return ReplaceAll(t, "ITEM_DEFINED_TRANSFORMATION\\('','',(#\\d+),(#\\d+)\\)",
                               "ITEM_DEFINED_TRANSFORMATION('','',$2,$1)");
         },
         "the first axis of its transformation"},
        {"a placement from a part frame away from the identity",
         [](const std::string& t) {
             std::smatch m;
             // The first transformation's first axis, then the point that axis is placed at; the
             // point is moved where it is defined, to (1, 2, 3).
             std::regex_search(t, m, std::regex("ITEM_DEFINED_TRANSFORMATION\\('','',#(\\d+),"));
             std::smatch axis;
             std::regex_search(t, axis, std::regex("#" + m[1].str() + " = AXIS2_PLACEMENT_3D\\('',#(\\d+),"));
             return ReplaceFirst(t, "#" + axis[1].str() + " = CARTESIAN_POINT\\('',\\([^)]*\\)\\)",
                                 "#" + axis[1].str() + " = CARTESIAN_POINT('',(1.,2.,3.))");
         },
         "the first axis of its transformation is not at the identity"},
        {"a recoloured product keeping its own colour",
         [](const std::string& t) {
             std::smatch m;
             // The first styled item is written a second time under a new number, so its item
             // carries two styles.
             std::regex_search(t, m, std::regex("#\\d+ = (STYLED_ITEM\\([^;]*\\));"));
             return WithInstance(t, "#9999999 = " + m[1].str() + ";");
         },
         "is styled 2 times"},
        {"a style left out of its presentation representation",
         [](const std::string& t) {
             // The first style listed, with its comma, is dropped from each presentation
             // representation; one that listed a single style is left with "()".
             return ReplaceAll(t, "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION\\('',\\(#\\d+,?",
                               "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(");
         },
         "is a style that no presentation representation lists"},
        {"a style presented in the assembly's context, not its part's",
         [](const std::string& t) {
             std::smatch m;
             // The context of the first shape representation matched replaces the last reference,
             // the context, of every presentation representation.
             std::regex_search(t, m, std::regex("#\\d+ = SHAPE_REPRESENTATION\\('',\\([^)]*\\),(#\\d+)\\);"));
             return ReplaceAll(t,
                               "(MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION\\([^;]*),#\\d+\\);",
                               "$1," + m[1].str() + ");");
         },
         "which no shape representation of its presentation's context holds"},
        {"an occurrence without its name",
         [](const std::string& t) {
             // The first occurrence keeps its id and loses its name.
             return ReplaceFirst(t, "NEXT_ASSEMBLY_USAGE_OCCURRENCE\\('(\\d+)','[^']*'",
                                 "NEXT_ASSEMBLY_USAGE_OCCURRENCE('$1',''");
         },
         "is an occurrence without its name"},
        {"every edge's direction in its loop inverted",
         [](const std::string& t) {
             // .X. holds the flags that were .T. while the .F. ones become .T.; a direct swap in
             // two passes would turn the new .T. back to .F.
             std::string out = ReplaceAll(t, "(ORIENTED_EDGE\\([^;]*),\\.T\\.\\)", "$1,.X.)");
             out = ReplaceAll(out, "(ORIENTED_EDGE\\([^;]*),\\.F\\.\\)", "$1,.T.)");
             return ReplaceAll(out, "(ORIENTED_EDGE\\([^;]*),\\.X\\.\\)", "$1,.F.)");
         },
         "does not chain"},
        {"every face's same-sense flag inverted",
         [](const std::string& t) {
             // The greedy [^;]* runs to the last flag before ");", so only each face's same-sense
             // flag is swapped, through .X. as with the edges.
             std::string out = ReplaceAll(t, "(ADVANCED_FACE\\([^;]*),\\.T\\.\\)", "$1,.X.)");
             out = ReplaceAll(out, "(ADVANCED_FACE\\([^;]*),\\.F\\.\\)", "$1,.T.)");
             return ReplaceAll(out, "(ADVANCED_FACE\\([^;]*),\\.X\\.\\)", "$1,.F.)");
         },
         "same-sense flag disagrees"},
        {"the same-sense flag of the round faces inverted",
         [](const std::string& t) {
             std::set<std::string> cylinders;
             // The numbers of the cylindrical surfaces; only faces lying on one of them are
             // flipped.
             const std::regex cylinder(R"(#(\d+) = CYLINDRICAL_SURFACE\()");
             for (std::sregex_iterator m(t.begin(), t.end(), cylinder), end; m != end; ++m)
                 cylinders.insert((*m)[1].str());
             std::string out;
             size_t copied = 0;
             const std::regex face(R"(ADVANCED_FACE\('',\([^;]*\),#(\d+),\.([TF])\.\))");
             // Each flip copies t up to the flag, writes the other letter and moves copied one
             // past it; with nothing matched the text comes back whole.
             for (std::sregex_iterator m(t.begin(), t.end(), face), end; m != end; ++m) {
                 if (!cylinders.count((*m)[1].str())) continue;
                 // position(2) is the offset in t of the T or F that group 2 captured.
                 const size_t flag = static_cast<size_t>(m->position(2));
                 out += t.substr(copied, flag - copied) + ((*m)[2].str() == "T" ? "F" : "T");
                 copied = flag + 1;
             }
             return out + t.substr(copied);
         },
         "same-sense flag disagrees"},
        {"a solid turned inside out (faces and loops both inverted)",
         [](const std::string& t) {
             // The faces are flipped as above, then each bound written .T. becomes .F.; bounds
             // already .F. stay so, and so the loops are turned too.
             std::string out = ReplaceAll(t, "(ADVANCED_FACE\\([^;]*),\\.T\\.\\)", "$1,.X.)");
             out = ReplaceAll(out, "(ADVANCED_FACE\\([^;]*),\\.F\\.\\)", "$1,.T.)");
             out = ReplaceAll(out, "(ADVANCED_FACE\\([^;]*),\\.X\\.\\)", "$1,.F.)");
             return ReplaceAll(out, "(FACE_(OUTER_)?BOUND\\('',#\\d+),\\.T\\.\\)", "$1,.F.)");
         },
         "its faces point into it"},
    };
    for (const auto& c : cases) {
        const std::string broken = c.mutate(sound);
        // A mutation that changes nothing would test nothing, so it stops the test.
        ASSERT_NE(broken, sound) << c.fault;
        const std::vector<std::string> faults = stepcheck::CheckStepText(broken);
        // Other findings may come along; the rule's own phrase must be on one of the lines.
        EXPECT_TRUE(AnyLineHas(faults, c.reported)) << c.fault << " gave:\n" << JoinedLines(faults);
    }
}

// An assembly file placed twice, once in another colour: its products, the
// placed file's own and those inside it, are written twice, each under an
// id of its own.
TEST(StepTextCheck, EveryProductCopiedTwiceGetsAnIdOfItsOwn) {
    TempDir folder;
    // Only the files are wanted: Holed, Block and Top saved in the folder.
    WrittenAssembly(folder);
    auto root = NewRoot();
    auto outer = root->NewAssembly("Outer");
    auto factory = Supports<IVXSession>(outer)->GeometryFactory();
    auto occurrences = outer->RootOccurrence()->Occurrences();
    occurrences->Add(Variant(folder.File("Top.VX_ASM")), factory->CreateTranslation(0, 0, 0));
    // The second copy of Top lies 9 along y in a colour of its own, which makes every product
    // inside it a second product.
    occurrences->Add(Variant(folder.File("Top.VX_ASM")), factory->CreateTranslation(0, 9, 0))
        ->Colour(0xFF0000);
    Supports<IVXSession>(outer)->SaveAs(Variant(folder.Path()), "Outer");
    const std::string text = ReadFileText(folder.File("Outer.VX_ASM"));
    // A multiset keeps repeats, so a reused id shows as the gap between its size and the set's in
    // the next check.
    std::multiset<std::string> ids;
    const std::regex product(R"(PRODUCT\('([^']*)')");
    for (std::sregex_iterator m(text.begin(), text.end(), product), end; m != end; ++m)
        ids.insert((*m)[1].str());
    // Outer; Top twice; Holed twice in each copy of Top (two colours) and Block once in each.
    EXPECT_EQ(ids.size(), 1u + 2 + 2 * 3);
    // Equal sizes mean no id is written twice.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    // The recoloured copy of Top is written under the id with "_2" added, once.
    EXPECT_EQ(ids.count("Top_2"), 1u);
    EXPECT_EQ(stepcheck::CheckStepText(text), std::vector<std::string>{});
}

// OpenCASCADE's reader is given a reference to nothing, not a number defined
// twice: on the latter its numbering now and then never returns.
TEST(StepTextCheck, OpenCascadesLoadCheckListsAnUnresolvedReference) {
    TempDir folder;
    const std::string sound = WrittenAssembly(folder);
    // The file as written must load without failures first.
    EXPECT_EQ(stepcheck::LoadCheckFailures(folder.File("Top.VX_ASM")), std::vector<std::string>{});
    // The same change as the reference-to-nothing case above.
    const std::string dangling =
        ReplaceFirst(sound, "(ITEM_DEFINED_TRANSFORMATION\\('','',#\\d+,)#\\d+", "$1#9999999");
    ASSERT_NE(dangling, sound);
    // Under a name the written-files check passes over.
    const std::string file = folder.File("dangling.step");
    // The stream is a temporary, so it is closed and flushed before the load reads the file.
    std::ofstream(file, std::ios::binary) << dangling;
    EXPECT_FALSE(stepcheck::LoadCheckFailures(file).empty());
}

// A writer that turned every line's direction round would write text that
// the text check and OpenCASCADE's model check both pass; its transfer of the
// shapes warns on each edge, and the load check fails on those warnings.
TEST(StepTextCheck, OpenCascadesLoadCheckFailsOnLinesRunningAgainstTheirEdges) {
    TempDir folder;
    const std::string sound = WrittenAssembly(folder);
    // Each line's direction, negated where it is written.
    std::set<std::string> directions;
    // Each VECTOR's number, mapped to the number of the DIRECTION it uses.
    std::map<std::string, std::string> vectorDirection;
    const std::regex vector(R"(#(\d+) = VECTOR\('',#(\d+),)");
    for (std::sregex_iterator m(sound.begin(), sound.end(), vector), end; m != end; ++m)
        vectorDirection[(*m)[1].str()] = (*m)[2].str();
    const std::regex line(R"(= LINE\('',#\d+,#(\d+)\))");
    for (std::sregex_iterator m(sound.begin(), sound.end(), line), end; m != end; ++m)
        directions.insert(vectorDirection[(*m)[1].str()]);
    ASSERT_FALSE(directions.empty());
    std::string reversed;
    size_t copied = 0;
    const std::regex direction(R"(#(\d+) = DIRECTION\('',\(([^,]*),([^,]*),([^)]*)\)\);)");
    // "1." becomes "-1." and "-0.5" becomes "0.5"; "0." stays as it is, so no "-0." is written.
    auto negate = [](const std::string& v) {
        return v.front() == '-' ? v.substr(1) : v == "0." ? v : "-" + v;
    };
    for (std::sregex_iterator m(sound.begin(), sound.end(), direction), end; m != end; ++m) {
        if (!directions.count((*m)[1].str())) continue;
        // The text before this direction is copied, then the direction is written again under its
        // own number with each component negated.
        reversed += sound.substr(copied, static_cast<size_t>(m->position()) - copied) + "#" + (*m)[1].str() +
                    " = DIRECTION('',(" + negate((*m)[2].str()) + "," + negate((*m)[3].str()) + "," +
                    negate((*m)[4].str()) + "));";
        // copied moves past the whole old instance, so it is not copied as well.
        copied = static_cast<size_t>(m->position() + m->length());
    }
    reversed += sound.substr(copied);
    ASSERT_NE(reversed, sound);
    // The text check sees nothing wrong with the reversed lines, and the file as written loads
    // cleanly.
    EXPECT_EQ(stepcheck::CheckStepText(reversed), std::vector<std::string>{});
    EXPECT_EQ(stepcheck::LoadCheckFailures(folder.File("Top.VX_ASM")), std::vector<std::string>{});
    const std::string file = folder.File("reversed.step"); // a name the written-files check passes over
    std::ofstream(file, std::ios::binary) << reversed;
    const std::vector<std::string> failures = stepcheck::LoadCheckFailures(file);
    // Only the transfer warnings tell the reversed file apart.
    EXPECT_TRUE(AnyLineHas(failures, "transfer warning")) << JoinedLines(failures);
}

} // namespace

namespace {

// What the text check cannot judge: each geometric context of the assembly,
// its own and each copied part's, keeps the accuracy of 1E-7 centimetre.
TEST(StepTextCheck, EveryContextKeepsItsAccuracy) {
    TempDir folder;
    const std::string text = WrittenAssembly(folder);
    // The numbers of the instances written as a centimetre length unit, in that exact spacing.
    std::map<std::string, std::string> centimetres;
    const std::regex unit(
        R"(#(\d+) = \( LENGTH_UNIT\(\) NAMED_UNIT\(\*\) SI_UNIT\(\.CENTI\.,\.METRE\.\) \);)");
    for (std::sregex_iterator m(text.begin(), text.end(), unit), end; m != end; ++m)
        centimetres[(*m)[1].str()] = "cm";
    // Captures each accuracy's value and the number of its unit.
    const std::regex accuracy(
        R"(UNCERTAINTY_MEASURE_WITH_UNIT\(LENGTH_MEASURE\(([^)]*)\),#(\d+),'distance_accuracy_value')");
    int contexts = 0, accuracies = 0;
    // Each search starts one past the last find, so every context is counted once.
    for (size_t at = text.find("GEOMETRIC_REPRESENTATION_CONTEXT(3)"); at != std::string::npos;
         at = text.find("GEOMETRIC_REPRESENTATION_CONTEXT(3)", at + 1))
        ++contexts;
    for (std::sregex_iterator m(text.begin(), text.end(), accuracy), end; m != end; ++m) {
        ++accuracies;
        // The value must be written exactly as "1.E-07".
        EXPECT_EQ((*m)[1].str(), "1.E-07");
        // The accuracy's unit must be one of the centimetre units found above.
        EXPECT_EQ(centimetres.count((*m)[2].str()), 1u) << "the accuracy's unit #" << (*m)[2].str();
    }
    EXPECT_EQ(contexts, 4); // the assembly's, the holed part's twice, the block's
    // One accuracy for each context.
    EXPECT_EQ(accuracies, contexts);
}

} // namespace
