// Assembly files put together from the STEP text of their parts: each part's
// entities are copied once (renumbered), and each placement adds only the
// few entities that place a product in the assembly. No part is translated
// again.
#pragma once

#include <gp_Trsf.hxx>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace vornix {

// One product of the assembly: the STEP text of a part or assembly file
// (AP214, centimetres), shown in its own colours (-1) or in one colour
// ($00BBGGRR) in place of the part's own (the colours its features gave its
// solids and faces stay), its top product named after the file.
struct TAssemblyPart {
    std::shared_ptr<const std::string> Text;
    int Colour = -1;
    std::string Name; // of the product, as the file is named
};

// One placement of a product: its index in the parts, a rigid motion, the
// occurrence's name.
struct TAssemblyUse {
    size_t Part = 0;
    gp_Trsf Placement;
    std::string Name;
};

// Writes the assembly file. Raises EOleException when a part's text does not
// hold one top product with a placed shape representation.
void WriteAssemblyText(std::ostream& out, const std::string& name, const std::vector<TAssemblyPart>& parts,
                       const std::vector<TAssemblyUse>& uses);

} // namespace vornix
