// The table of IDF section kinds.
#include "CommonObjects/IDFfile_SectionKinds.h"

#include <algorithm>

namespace {

using R = THeaderRole;
using A = TAbsentField;

// Each field is {role, line, index}, with Absent defaulting to EndsLoad. An empty span gives a
// kind no header fields, so HeaderLinesAfterKeyword returns 0 and the records start on the line
// right after the keyword line.
constexpr std::span<const THeaderField> None{};
constexpr THeaderField Owner[] = {{R::Owner, 1, 1}};
constexpr THeaderField Height[] = {{R::Height, 2, 0}};
constexpr THeaderField OwnerHeight[] = {{R::Owner, 1, 1}, {R::Height, 2, 0}};
constexpr THeaderField OtherIdf2[] = {
    {R::Layer, 2, 2, A::Kept}, {R::Name, 2, 0, A::UnknownName}, {R::Height, 2, 1}};
// A missing layer only logs the error line, and the section keeps the kind's ltTOP.
constexpr THeaderField OtherIdf3[] = {
    {R::Owner, 1, 1}, {R::Layer, 2, 2, A::TopLayer}, {R::Name, 2, 0, A::UnknownName}, {R::Height, 2, 1}};
constexpr THeaderField Layer[] = {{R::Layer, 2, 0}};
constexpr THeaderField OwnerLayer[] = {{R::Owner, 1, 1}, {R::Layer, 2, 0}};
constexpr THeaderField PlaceOutlineIdf3[] = {
    {R::Owner, 1, 1}, {R::Layer, 2, 0}, {R::Height, 2, 1, A::ZeroHeight, true}};
constexpr THeaderField PlaceKeepoutIdf2[] = {{R::Layer, 2, 0}, {R::Height, 2, 1}};
// A missing height becomes the empty text, which replaces the carried height instead of ending the
// load.
constexpr THeaderField PlaceKeepoutIdf3[] = {{R::Layer, 2, 0}, {R::Owner, 1, 1}, {R::Height, 2, 1, A::Empty}};
// The model's counter is increased before each use, so every unnamed region in one load gets its
// own number.
constexpr THeaderField RegionIdf2[] = {{R::Layer, 2, 0}, {R::Name, 2, 1, A::NumberedRegion}};
constexpr THeaderField RegionIdf3[] = {
    {R::Owner, 1, 1}, {R::Layer, 2, 0}, {R::Name, 2, 1, A::NumberedRegion}};
constexpr THeaderField Package[] = {
    {R::Name, 2, 0}, {R::PartNumber, 2, 1}, {R::Units, 2, 2}, {R::Height, 2, 3}};
// Body entries need at least six fields. The seventh is taken only as the line's last field, so a
// seven-field line sets CylOrSphere and a six-field line keeps the carried text.
constexpr THeaderField Body[] = {{R::Name, 2, 0},
                                 {R::PartNumber, 2, 1},
                                 {R::Units, 2, 2},
                                 {R::Height, 2, 3},
                                 {R::Offset, 2, 4},
                                 {R::Colour, 2, 5},
                                 {R::CylOrSphere, 2, 6, A::Kept, true}};
constexpr THeaderField StepModel[] = {{R::Name, 2, 0},     {R::PartNumber, 2, 1}, {R::Units, 2, 2},
                                      {R::Height, 2, 3},   {R::Position, 3, 0},   {R::Position, 3, 1},
                                      {R::Position, 3, 2}, {R::Position, 3, 3},   {R::Position, 3, 4},
                                      {R::Position, 3, 5}};

using P = TSectionPlace;
using D = TCommentDetail;
// Min and Max 0 set no field-count limit and nothing is reported. Only library rows read this
// rule.
constexpr TEntryFields NoEntry{};
// Exactly four fields, a reported error line when the count is wrong, and a status line naming the
// package.
constexpr TEntryFields PackageEntry{4, 4, true, true};

// clang-format off
const TIdfSectionKind Kinds[] = {
    {stNONE, "NONE", P::None, None, None, otUNOWNED, ltTOP, NoEntry, "", D::None, false, "", false},
    {stHEADER, "HEADER", P::Header, None, None, otUNOWNED, ltTOP, NoEntry, "", D::None, false, "", false},
    {stBOARD_OUTLINE, "BOARD_OUTLINE", P::Board, Height, OwnerHeight, otUNOWNED, ltTOP, NoEntry,
     " creating Board Outline section : ", D::KeywordLine, true, "", true},
    {stPANEL_OUTLINE, "PANEL_OUTLINE", P::Board, Height, OwnerHeight, otUNOWNED, ltTOP, NoEntry,
     " creating Panel Outline section", D::None, true, "", true},
    {stOTHER_OUTLINE, "OTHER_OUTLINE", P::Board, OtherIdf2, OtherIdf3, otUNOWNED, ltTOP, NoEntry,
     " creating Other Outline section : ", D::Name, true, "", true},
    {stROUTE_OUTLINE, "ROUTE_OUTLINE", P::Board, None, OwnerLayer, otUNOWNED, ltTOP, NoEntry,
     " creating Route Outline section", D::None, true, "", true},
    {stPLACE_OUTLINE, "PLACE_OUTLINE", P::Board, None, PlaceOutlineIdf3, otUNOWNED, ltTOP, NoEntry,
     " creating Place Outline section", D::None, true, "", true},
    {stROUTE_KEEPOUT, "ROUTE_KEEPOUT", P::Board, Layer, OwnerLayer, otUNOWNED, ltTOP, NoEntry,
     " creating Route Keepout section", D::None, true, "", true},
    {stVIA_KEEPOUT, "VIA_KEEPOUT", P::Board, None, Owner, otUNOWNED, ltTOP, NoEntry,
     " creating Via Keepout section", D::None, true, "", true},
    {stPLACE_KEEPOUT, "PLACE_KEEPOUT", P::Board, PlaceKeepoutIdf2, PlaceKeepoutIdf3, otUNOWNED, ltTOP, NoEntry,
     " creating Place Keepout section", D::None, true, "", true},
    {stPLACE_REGION, "PLACE_REGION", P::Board, RegionIdf2, RegionIdf3, otUNOWNED, ltTOP, NoEntry,
     " creating Place Region section", D::None, true, "", true},
    {stDRILLED_HOLES, "DRILLED_HOLES", P::Board, None, None, otUNOWNED, ltTOP, NoEntry,
     " creating Drilled Holes section", D::None, true, "Drilled Holes: ", false},
    {stNOTES, "NOTES", P::Board, None, None, otUNOWNED, ltTOP, NoEntry,
     " creatingr Notes section", D::None, true, "", false},
    {stPLACEMENT, "PLACEMENT", P::Board, None, None, otNONE, ltNONE, NoEntry,
     " creating Placement section", D::None, true, "Parts:         ", false},
    {stELECTRICAL, "ELECTRICAL", P::Library, Package, Package, otNONE, ltNONE, PackageEntry,
     "creating Library file entry for ", D::Name, true, "", true},
    {stMECHANICAL, "MECHANICAL", P::Library, Package, Package, otNONE, ltNONE, PackageEntry,
     "creating Library file entry for ", D::Name, true, "", true},
    {stALTIUMBODYELEMENT, "ALTIUMBODYELEMENT", P::Library, Body, Body, otNONE, ltNONE, {6, 0, false, true},
     "Exception creating Library file Altium Body element entry for ", D::Name, false, "", true},
    {stSTEPMODEL, "STEPMODEL", P::Library, StepModel, StepModel, otNONE, ltNONE, {4, 0, false, false},
     "Exception creating Library file Step Model element entry for ", D::Name, false, "", false},
};
// clang-format on

static_assert(std::size(Kinds) == std::size(TSectionTypeNames), "one row per section kind");

} // namespace

std::span<const TIdfSectionKind> SectionKinds() {
    return Kinds;
}

// Rows are found by the enum value. The static_assert checks only the count, so each row must stay
// at its member's position.
const TIdfSectionKind& SectionKind(TSectionType Type) {
    // An invalid value (a word that named no kind) falls back to NONE's row.
    return Type < std::size(Kinds) ? Kinds[Type] : Kinds[stNONE];
}

// A value past the table counts as not an outline.
bool IsOutlineKind(TSectionType Type) {
    return Type < std::size(Kinds) && Kinds[Type].Outline;
}

// Any version up to 2 takes the IDF 2 fields; 3 and above take the IDF 3 fields.
std::span<const THeaderField> HeaderFields(const TIdfSectionKind& Kind, int Version) {
    return Version > 2 ? Kind.Idf3 : Kind.Idf2;
}

// Takes the highest line a field names, minus one. StepModel gives 3-1=2, Package gives 1, and
// None gives 0.
int HeaderLinesAfterKeyword(const TIdfSectionKind& Kind, int Version) {
    int last = 1;
    for (const THeaderField& f : HeaderFields(Kind, Version))
        last = std::max<int>(last, f.Line);
    return last - 1;
}

std::string SectionKeywordLine(TSectionType Type) {
    return std::string(".") + SectionKind(Type).Keyword;
}

// This is the text the scanner searches for after the keyword line. Not finding it throws "Section
// end not found!".
std::string SectionEndLine(TSectionType Type) {
    return std::string(".END_") + SectionKind(Type).Keyword;
}
