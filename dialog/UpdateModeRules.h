#pragma once
// The update mode's comparison of an assembly's placements with those of the
// IDF file, kept apart from the dialog.
class TSection;

// Marks each placement record of FromMcad with its update action against
// FromIdf: upNONE where the designator stands at the same X and Y, upMOVE
// (taking the IDF record's position, offset, rotation, side and package)
// where it moved, upDELETE where the IDF file no longer has it. Each IDF
// record that matched none is tagged upPLACE and a copy of it is appended to
// FromMcad, so each section keeps owning its own records. Nothing happens
// when either section is missing.
void GetPlacementUpdateList(TSection* FromMcad, TSection* FromIdf);
