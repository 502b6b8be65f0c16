// An independent reading of STEP text (ISO 10303-21) as another CAD tool
// reads it, without the repairs OpenCASCADE's reader makes: what a file
// written by the stand-in must hold for any reader to take it as meant.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace stepcheck {

// The faults found in a STEP file's text, one line each; none when it is
// sound:
// - each entity number defined once, every "#n" reference defined;
// - every entity name one of the AP214 schema's entities the writers use;
// - one application context and one application protocol definition;
// - each product with an id of its own;
// - the occurrences of one assembly with distinct ids, each with its name;
// - in each placement of a part in an assembly, the first axis an item of
//   the part's representation at the identity (readers take a placement from
//   a frame elsewhere differently) and the second one of the assembly's;
// - each solid (or any other item) in one colour at most, and each style
//   listed by a presentation representation in the context of a shape
//   representation that holds what it styles;
// - each edge loop chaining end to start in the direction its flags say;
// - each plane face's same-sense flag agreeing with its loops, and each solid
//   bounded by planes and parallel cylinders enclosing a positive volume
//   (its faces' normals point out of it).
std::vector<std::string> CheckStepText(const std::string& text);

// The colours ($00BBGGRR) the text's styles give, by the entity name of
// what they style (MANIFOLD_SOLID_BREP, ADVANCED_FACE, ...).
std::map<std::string, std::set<int>> StyledColours(const std::string& text);

// The colours OpenCASCADE reads for the faces of each part (shape that is not
// an assembly) of a STEP file, by the part's name: how many faces show each
// colour ($00BBGGRR), a face's own colour before its solid's and its part's
// (-1: none).
std::map<std::string, std::map<int, int>> FaceColoursRead(const std::string& path);

// The text check of the file at path and OpenCASCADE's load check of it.
std::vector<std::string> CheckStepFile(const std::string& path);

// What OpenCASCADE's STEP reader finds wrong in the file: every failure of
// its model check, and every failure and warning of its transfer of the
// shapes.
std::vector<std::string> LoadCheckFailures(const std::string& path);

} // namespace stepcheck
