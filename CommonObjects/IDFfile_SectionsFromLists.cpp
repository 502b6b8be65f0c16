// Sections built from outline lists: the way back from the geometry to the
// IDF model, ready for the writer. Every section made here is appended to
// the model's section list.
#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"

namespace {

// Tolerance handed to PopulateFromObjectListsExt by the two methods below that merge several lists
// into one before writing.
constexpr double ChainTolerance = 1e-5;

// Kinds written as a centre plus radius; OutlineObjectListToSection gives a loop that starts with
// one of these no leading start-point LINE, because AddElementRecords writes its own centre
// record.
bool IsCircularKind(TElementType Kind) {
    return Kind == etCircle || Kind == etCircularPad || Kind == etCylinder || Kind == etSphere;
}

// Only type, loop and point are set here; every other TDataRec field keeps its default unless the
// caller fills it.
std::unique_ptr<TDataRec> NewRecord(TRecordType Kind, int Loop, double X, double Y) {
    auto rec = std::make_unique<TDataRec>();
    rec->RecType = Kind;
    rec->Loop = Loop;
    rec->X = X;
    rec->Y = Y;
    return rec;
}

// The hole sits at the element's centre with its radius, and Comment becomes the designator; any
// IdfHoleType not listed falls to htPIN.
std::unique_ptr<TDataRec> HoleRecord(const TOutlineObject& e, int Loop) {
    auto rec = NewRecord(rtDRILLED_HOLE, Loop, e.xc, e.yc);
    rec->Radius = e.Rad;
    rec->Designator = e.Comment;
    switch (e.IdfHoleType) {
    case htIdfVia:
        rec->HoleType = htVIA;
        break;
    case htIdfMounting:
        rec->HoleType = htMTG;
        break;
    case htIdfTooling:
        rec->HoleType = htTOOL;
        break;
    case htIdfOther:
        rec->HoleType = htOTHER;
        break;
    default:
        rec->HoleType = htPIN;
        break;
    }
    rec->PlatingStyle = e.Plated ? psPTH : psNPTH;
    // An empty comment ties the hole to the board, any other comment to that designator.
    rec->AssocPart = e.Comment.empty() ? apBOARD : apDESIGNATOR;
    // PIN and VIA holes are ECAD-owned; MTG, TOOL and OTHER holes are MCAD-owned.
    rec->HoleOwner = rec->HoleType == htPIN || rec->HoleType == htVIA ? otECAD : otMCAD;
    return rec;
}

// The records of one element appended to Section.
void AddElementRecords(TSection& Section, const TOutlineObject& e, int Loop) {
    // Only end points are written: each segment starts at the previous record's point, and the
    // loop's first start comes from the LINE that OutlineObjectListToSection writes before this.
    switch (e.Element) {
    case etLine:
        Section.Add(NewRecord(rtLINE, Loop, e.X2, e.Y2));
        break;
    case etArc: {
        auto rec = NewRecord(rtARC, Loop, e.X2, e.Y2);
        rec->Xorig = e.xc;
        rec->Yorig = e.yc;
        // Clockwise arcs get -1, all others 1.
        rec->Direction = e.IsCW ? -1 : 1;
        Section.Add(std::move(rec));
        break;
    }
    case etCircle:
    case etCircularPad:
    case etCylinder:
    case etSphere: {
        // Centre first, then a point on the circle: centre (10,5) with Rad 2 gives LINE (10,5) and
        // CIRCLE (12,5) with Radius 2.
        Section.Add(NewRecord(rtLINE, Loop, e.xc, e.yc));
        auto rec = NewRecord(rtCIRCLE, Loop, e.xc + e.Rad, e.yc);
        rec->Radius = e.Rad;
        Section.Add(std::move(rec));
        break;
    }
    // Corners go (X2,Y1), (X2,Y2), (X1,Y2), (X1,Y1); with the leading (X1,Y1) from the caller the
    // loop ends where it began.
    case etRectangle:
        Section.Add(NewRecord(rtLINE, Loop, e.X2, e.Y1));
        Section.Add(NewRecord(rtLINE, Loop, e.X2, e.Y2));
        Section.Add(NewRecord(rtLINE, Loop, e.X1, e.Y2));
        Section.Add(NewRecord(rtLINE, Loop, e.X1, e.Y1));
        break;
    case etText: {
        auto rec = NewRecord(rtNOTE, Loop, e.X1, e.Y1);
        rec->Designator = e.Comment;
        rec->TextHeight = e.TextHeight;
        Section.Add(std::move(rec));
        break;
    }
    case etHole:
        Section.Add(HoleRecord(e, Loop));
        break;
    // Any other element kind adds no record.
    default:
        break;
    }
}

// Names of regions and other outlines stop at their first "_".
std::string CutAtFirstUnderscore(const std::string& Name) {
    // "PR_12_A" gives "PR", a name with no "_" comes back whole, and a leading "_" gives an empty
    // name.
    const size_t p = Name.find('_');
    return p == std::string::npos ? Name : Name.substr(0, p);
}

// The factor from a unit into metres.
double FactorToMetres(TUnitsType Units) {
    switch (Units) {
    case utMM:
        return 0.001;
    case utTHOU:
        return 0.0254 / 1000;
    case utTNM:
        return 1e-9;
    case utINCH:
        return 0.0254;
    case utCM:
        return 0.01;
    default:
        // Metres and any unlisted unit count as factor 1.
        return 1;
    }
}

// Metres into a unit, multiplying before dividing as the reader does.
double MetresInto(double Factor, TUnitsType Units) {
    // Paired with FactorToMetres to turn one unit into another: utINCH into utMM is 0.0254 * 1000,
    // about 25.4; utMM into utTHOU is 0.001 * 1000000 / 25.4, about 39.37.
    switch (Units) {
    case utMM:
        return Factor * 1000;
    case utTHOU:
        return Factor * 1000000 / 25.4;
    case utINCH:
        return Factor * 1000 / 25.4;
    case utCM:
        return Factor * 100;
    default:
        return Factor;
    }
}

// A new section of the given kind, name, layer, thickness and units, with
// no part number: the common head of every section built from a list.
std::shared_ptr<TSection> NewSection(TSectionType aType, const std::string& aName, TLayerType aLayer,
                                     double aThickness, TUnitsType aUnits) {
    // NumLoops is not set here, so these sections carry whatever TSection::CreateNew starts with.
    auto s = TSection::CreateNew();
    s->SetSectType(aType);
    s->SetGeometryName(aName);
    s->SetUnits(aUnits);
    s->SetLayerType(aLayer);
    s->SetPartNumber("");
    s->SetThickness(aThickness);
    return s;
}

} // namespace

// Loops are taken one at a time into an owning temporary list; an empty loop is skipped but still
// uses up its index, so later loops keep their original numbers.
void TIdfFile::OutlineObjectListToSection(TSection& Section, TBoardOutlineObjectList& OutlineList) {
    // Drilled-hole sections get no leading start point, since each hole is a single record.
    const bool holes = Section.SectType() == stDRILLED_HOLES;
    const int loops = OutlineList.CountLoops();
    for (int i = 0; i < loops; ++i) {
        TBoardOutlineObjectList loop;
        loop.SetOwnsObjects(true);
        OutlineList.GetLoopByIndex(i, loop);
        if (loop.Count() == 0) continue;
        // Holes are read back as loop 0 whatever loop they came from.
        const int label = holes ? 0 : i;
        const TOutlineObject& first = *loop.GetRecord(0);
        // The first element's start (X1,Y1) opens the loop, so the end points that follow form a
        // closed chain.
        if (!holes && !IsCircularKind(first.Element))
            Section.Add(NewRecord(rtLINE, label, first.X1, first.Y1));
        for (const TOutlineObjectPtr& e : loop)
            AddElementRecords(Section, *e, label);
    }
}

// Notes sections go through AddTextToNotesSectionFromList, all others through
// OutlineObjectListToSection; Comment is stored as the part number and the result is
// FSectionList.Add's index.
int TIdfFile::CreateSectionFromOutlineList(TSectionType SectionType, const std::string& GeometryName,
                                           TUnitsType Units, TBoardOutlineObjectList& Outline,
                                           double Thickness, TLayerType Layer, const std::string& Comment) {
    auto s = TSection::CreateNew();
    s->SetSectType(SectionType);
    s->SetGeometryName(GeometryName);
    s->SetUnits(Units);
    s->SetLayerType(Layer);
    s->SetPartNumber(Comment);
    s->SetThickness(Thickness);
    s->SetNumLoops(Outline.CountLoops());
    if (SectionType == stNOTES)
        AddTextToNotesSectionFromList(*s, Outline);
    else
        OutlineObjectListToSection(*s, Outline);
    return FSectionList.Add(std::move(s));
}

// Name, thickness and loop count come from the list's own ListName, BodyHeight and NumLoops, not
// from CountLoops; no part number is set.
int TIdfFile::CreateSectionFromOutlineListExt(TSectionType aSectionType, TUnitsType aUnits, TLayerType aLayer,
                                              TBoardOutlineObjectList& aList) {
    auto s = TSection::CreateNew();
    s->SetSectType(aSectionType);
    s->SetGeometryName(aList.ListName);
    s->SetUnits(aUnits);
    s->SetLayerType(aLayer);
    s->SetThickness(aList.BodyHeight);
    s->SetNumLoops(aList.NumLoops);
    OutlineObjectListToSection(*s, aList);
    return FSectionList.Add(std::move(s));
}

// The factor takes Units into FOutputUnits and is applied to the thickness and, in place, to the
// caller's Outline, so the list stays scaled after the call; the section is labelled FOutputUnits,
// not Units.
int TIdfFile::AddGeometrySection(TSection*& Section, TSectionType SectionType,
                                 const std::string& GeometryName, TUnitsType Units,
                                 TBoardOutlineObjectList& Outline, double Thickness, TLayerType Layer,
                                 const std::string& Comment) {
    auto s = TSection::CreateNew();
    s->SetSectType(SectionType);
    s->SetGeometryName(SectionType == stPLACE_REGION || SectionType == stOTHER_OUTLINE
                           ? CutAtFirstUnderscore(GeometryName)
                           : GeometryName);
    s->SetLayerType(Layer);
    s->SetPartNumber(Comment);
    const double factor = MetresInto(FactorToMetres(Units), FOutputUnits);
    s->SetThickness(Thickness * factor);
    Outline.ApplyFactor(factor);
    s->SetUnits(FOutputUnits);
    OutlineObjectListToSection(*s, Outline);
    // Taken before the move below, which leaves s empty; the pointer stays usable while
    // FSectionList holds the section.
    Section = s.get();
    return FSectionList.Add(std::move(s));
}

int TIdfFile::AddOutlineSectionFromOutlineObjectList(const std::string& SectionName, TSectionType SectionType,
                                                     TLayerType LayerType, TBoardOutlineObjectList& List,
                                                     double Thickness, TUnitsType Units) {
    // PCB-feature other outlines keep their full name; other OTHER_OUTLINE names and every
    // PLACE_REGION name are cut at the first "_".
    const bool cut = SectionType == stPLACE_REGION ||
                     (SectionType == stOTHER_OUTLINE && !IsPcbFeatureOtherOutlineSectionName(SectionName));
    auto s = NewSection(SectionType, cut ? CutAtFirstUnderscore(SectionName) : SectionName, LayerType,
                        Thickness, Units);
    OutlineObjectListToSection(*s, List);
    return FSectionList.Add(std::move(s));
}

// One section per loop, all under the same name; unlike the single-section method, every
// OTHER_OUTLINE name is cut. The result is the index of the last section added, or -1 for an empty
// list or one with no loops.
int TIdfFile::AddMultipleOutlineSectionsFromOutlineObjectList(const std::string& SectionName,
                                                              TSectionType SectionType, TLayerType LayerType,
                                                              TBoardOutlineObjectList& List, double Thickness,
                                                              TUnitsType Units) {
    if (List.Count() == 0) return -1;
    const bool cut = SectionType == stPLACE_REGION || SectionType == stOTHER_OUTLINE;
    int result = -1;
    const int loops = List.CountLoops();
    for (int i = 0; i < loops; ++i) {
        TBoardOutlineObjectList loop;
        loop.SetOwnsObjects(true);
        List.GetLoopByIndex(i, loop);
        auto s = NewSection(SectionType, cut ? CutAtFirstUnderscore(SectionName) : SectionName, LayerType,
                            Thickness, Units);
        OutlineObjectListToSection(*s, loop);
        result = FSectionList.Add(std::move(s));
    }
    return result;
}

int TIdfFile::AddSectionWithOffsetFromOutlineObjectList(const std::string& aSectionName,
                                                        TSectionType aSectionType, TLayerType aLayerType,
                                                        TBoardOutlineObjectList& aList, TUnitsType aUnits) {
    // Shifts the caller's list in place, so it stays offset after the call; thickness is taken
    // from BodyHeight.
    aList.AddOffsetToList(-FXoffset, -FYoffset);
    return AddOutlineSectionFromOutlineObjectList(aSectionName, aSectionType, aLayerType, aList,
                                                  aList.BodyHeight, aUnits);
}

bool TIdfFile::AddMultipleSectionsWithOffsetFromOutlineObjectLists(const std::string& aSectionName,
                                                                   TSectionType aSectionType,
                                                                   TLayerType aLayerType,
                                                                   const TOutlineLists& aLists,
                                                                   TUnitsType aUnits) {
    for (const TBoardOutlineObjectListPtr& list : aLists)
        AddSectionWithOffsetFromOutlineObjectList(aSectionName, aSectionType, aLayerType, *list, aUnits);
    // True whenever there were lists, whatever each Add returned.
    return aLists.Count() > 0;
}

void TIdfFile::AddMultipleSectionsWithOffsetFromLists(const TOutlineLists& aLists, TUnitsType aUnits,
                                                      int aIdfVersion) {
    TBoardOutlineObjectList all;
    all.SetOwnsObjects(true);
    // All lists merged into one, whose OutlineType and LayerName then choose the section type,
    // layer and name.
    all.PopulateFromObjectListsExt(aLists, ChainTolerance);
    const TSectionType type = ShapeTypeToSectionType(all.OutlineType);
    const TLayerType layer = LayerTypeFromLayerStr(all.LayerName, aIdfVersion);
    AddSectionWithOffsetFromOutlineObjectList(MiscSectionName(type, all), type, layer, all, aUnits);
}

int TIdfFile::PcbFeatureListToIdf(TBoardOutlineObjectList& aList) {
    TLayerType layer = ltTOP;
    // Bottom-side features have their arcs reversed in place before being written as ltBOTTOM; the
    // units are always metres.
    if (!aList.Top) {
        aList.ReverseArcs();
        layer = ltBOTTOM;
    }
    return AddOutlineSectionFromOutlineObjectList(aList.ListName, stOTHER_OUTLINE, layer, aList,
                                                  aList.BodyHeight, utMETRE);
}

void TIdfFile::PcbFeaturesListsToIdf(const TOutlineLists& aLists) {
    if (aLists.Count() == 0) return;
    TBoardOutlineObjectList all;
    all.SetOwnsObjects(true);
    all.PopulateFromObjectListsExt(aLists, ChainTolerance);
    // Unlike AddMultipleSectionsWithOffsetFromLists, no board offset is applied here; a -1 from
    // the add is only logged.
    if (CreateSectionFromOutlineListExt(stOTHER_OUTLINE, FOutputUnits, TopOrBottomLayerFromBoolean(all.Top),
                                        all) == -1)
        FErrorLog.Add("Failed to add PCB Feature list : " + all.ListName);
}

// The section starts with no records; AddStepModelDataToSection fills it afterwards.
int TIdfFile::AddStepModelSection(const std::string& SectionName, TLayerType LayerType,
                                  const TBoardOutlineObjectList&, double Thickness, TUnitsType Units) {
    auto s = NewSection(stSTEPMODEL, SectionName, LayerType, Thickness, Units);
    return FSectionList.Add(std::move(s));
}

void TIdfFile::AddStepModelDataToSection(TSection& Section, const TStringList& List) {
    // Sections of any other type are left untouched.
    if (Section.SectType() != stSTEPMODEL) return;
    for (const std::string& line : List) {
        auto rec = std::make_unique<TDataRec>();
        rec->RecType = rtSTEPLINE;
        rec->Designator = line;
        Section.Add(std::move(rec));
    }
}

// The header holds only its name and units; no thickness, layer or part number is set.
int TIdfFile::AddHeader(const std::string& aGeometryName, TUnitsType aUnits) {
    auto s = TSection::CreateNew();
    s->SetSectType(stHEADER);
    s->SetGeometryName(aGeometryName);
    s->SetUnits(aUnits);
    return FSectionList.Add(std::move(s));
}

// FindFirstSection and FindNextSection share one cursor, FFindSectionType and FFindSectionIndex;
// it is saved and restored so that counting does not disturb a search the caller is in the middle
// of.
int TIdfFile::SectionCount(TSectionType SectionType) {
    const TSectionType keepType = FFindSectionType;
    const int keepIndex = FFindSectionIndex;
    int count = 0;
    for (TSection* s = FindFirstSection(SectionType); s; s = FindNextSection())
        ++count;
    FFindSectionType = keepType;
    FFindSectionIndex = keepIndex;
    return count;
}
