#pragma once
// Constants shared by the exchange with other ECAD and CAD tools.
#include <cstdint>

// The ECAD tool on the other side of an exchange (the importer that is to
// read IDF data the model writes).
enum TEcadDataType : std::uint8_t {
    dtIDF,
    dtALTIUM,
    dtPADS,
    dtALLEGRO,
    dtORCAD,
    dtMENTOREXPEDITION,
    dtTREVANIC
};
