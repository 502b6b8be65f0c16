// An independent reading of STEP text (ISO 10303-21) as another CAD tool
// reads it, without the repairs OpenCASCADE's reader makes: what a file
// written by the stand-in must hold for any reader to take it as meant.
#pragma once

#include <string>
#include <vector>

namespace stepcheck {

// The faults found in a STEP file's text, one line each; none when it is
// sound:
// - each entity number defined once, every "#n" reference defined;
// - every entity name one of the AP214 schema's entities the writers use;
// - one application context and one application protocol definition;
// - each product with an id of its own;
// - the occurrences of one assembly with distinct ids;
// - in each placement of a part in an assembly, the first axis an item of
//   the part's representation at the identity (readers take a placement from
//   a frame elsewhere differently) and the second one of the assembly's;
// - each solid (or any other item) in one colour at most;
// - each edge loop chaining end to start in the direction its flags say;
// - each plane face's same-sense flag agreeing with its loops, and each solid
//   bounded by planes and parallel cylinders enclosing a positive volume
//   (its faces' normals point out of it).
std::vector<std::string> CheckStepText(const std::string& text);

// The text check of the file at path and OpenCASCADE's load check of it
// (every failure its reader lists).
std::vector<std::string> CheckStepFile(const std::string& path);

// The failures OpenCASCADE's STEP reader lists when loading the file.
std::vector<std::string> LoadCheckFailures(const std::string& path);

} // namespace stepcheck
