// NOTES sections used as keyed data blocks: the first record's text is the
// id ("SketchText", "AltiumOrigin", "Pdm_Data", "Color_Data",
// "Variant_Data"), the records after it carry the data.
#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

constexpr const char* SketchTextId = "SketchText";

// Builds a NOTE record whose only payload is Text, held in Designator; position and text sizes are
// left for the caller to set.
std::unique_ptr<TDataRec> NoteRecord(const std::string& Text) {
    auto rec = std::make_unique<TDataRec>();
    rec->RecType = rtNOTE;
    rec->Designator = Text;
    return rec;
}

// The fields of a PDM line ("|" ends each field, what follows the last is
// dropped) joined again as "|"-delimited text, a field holding a blank, a
// control character, a double quote or "|" in double quotes.
std::string RequotePdmLine(const std::string& Text) {
    // Only text before a "|" becomes a field: "a|b c|x" gives the fields "a" and "b c", the
    // trailing "x" is dropped, and the result is a|"b c". Text with no "|" yields no fields and an
    // empty result.
    std::vector<std::string> fields;
    size_t start = 0, bar;
    while ((bar = Text.find('|', start)) != std::string::npos) {
        fields.push_back(Text.substr(start, bar - start));
        start = bar + 1;
    }
    // Text "|" gives one empty field, which is written as a pair of double quotes so the entry is
    // not blank.
    if (fields.size() == 1 && fields[0].empty()) return "\"\"";
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) line += '|';
        const std::string& f = fields[i];
        bool quote = false;
        // The comparison is on unsigned char, so bytes of 128 and above (UTF-8 sequences) never
        // force quoting.
        for (unsigned char c : f)
            quote = quote || c <= ' ' || c == '"' || c == '|';
        if (!quote) {
            line += f;
            continue;
        }
        line += '"';
        for (char c : f) {
            // An inner double quote is doubled: a"b is written as "a""b".
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line;
}

// A text element for a decoded sketch-text record.
TOutlineObjectPtr SketchTextElement(const TDataRec& Rec, const std::string& Text, const std::string& Font,
                                    double Rotation, const std::string& Justification) {
    // The element's centre is the record's X, Y; the two start coordinates stay zero.
    auto e = std::make_shared<TOutlineObject>(etText, 0, 0, 0, 0, Rec.X, Rec.Y, 0, 0, 0, false);
    e->Comment = Text;
    e->FontName = Font;
    e->StartAngle = Rotation;
    e->TextHeight = Rec.TextHeight;
    e->DecodeJustificationStr(Justification);
    return e;
}

} // namespace

// Each line is appended as one NOTE record after any records already in the section, so the
// section's first line must be its id. The geometry name is cleared because the id lives in the
// first record instead.
bool TIdfFile::AddStringListLinesToCommentInNotesSection(TSection& Section, const TStringList& aList) {
    if (Section.SectType() != stNOTES || aList.Count() == 0) return false;
    Section.SetGeometryName("");
    for (const std::string& line : aList)
        Section.Add(NoteRecord(line));
    return true;
}

// The id is placed ahead of the data lines so that GetIdFromNotesSection finds it in the first
// record. The returned value is the new section's index in FSectionList.
int TIdfFile::CreateNotesSectionFromStringList(const std::string& aId, const TStringList& aList) {
    auto s = TSection::CreateNew();
    s->SetSectType(stNOTES);
    TStringList lines;
    lines.Add(aId);
    lines.AddStrings(aList);
    AddStringListLinesToCommentInNotesSection(*s, lines);
    return FSectionList.Add(std::move(s));
}

// This inserts an id element at the front of the caller's aList, so the list grows by one. The id
// element has a width of zero, so its record gets a text length of 0.
void TIdfFile::AddTextToNotesSectionFromList(TSection& aSection, TBoardOutlineObjectList& aList) {
    if (aSection.SectType() != stNOTES) return;
    auto id = std::make_shared<TOutlineObject>(etText, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    id->TextHeight = 0;
    id->WidthOrHeight = 0;
    id->Comment = aSection.GeometryName();
    aList.Insert(0, id);
    for (const TOutlineObjectPtr& e : aList) {
        auto rec = NoteRecord(e->Comment);
        rec->X = e->xc;
        rec->Y = e->yc;
        rec->TextHeight = e->TextHeight;
        // Text length is the width per character times the number of UTF-8 characters: a width of
        // 0.5 and "Hello" give 2.5.
        rec->TextLength = e->WidthOrHeight * Utf8CharacterCount(e->Comment);
        aSection.Add(std::move(rec));
    }
}

void TIdfFile::NotesSectionFromStringList(const std::string& aSectionId, double aXbl, double aYbl,
                                          double aTextHeight, double aTextSpacing,
                                          const TStringList& aNotesList) {
    TBoardOutlineObjectList texts;
    texts.SetOwnsObjects(true);
    for (int i = 0; i < aNotesList.Count(); ++i) {
        // Lines are stacked upward from the base point: with a height of 2 and a spacing of 1, the
        // lines sit at aYbl, aYbl+3, aYbl+6.
        auto e = std::make_shared<TOutlineObject>(etText, 0, 0, 0, 0, aXbl,
                                                  aYbl + i * (aTextHeight + aTextSpacing), 0, 0, 0, false);
        e->Comment = aNotesList[i];
        e->TextHeight = 0;
        texts.Add(e);
    }
    if (texts.Count() > 0)
        CreateSectionFromOutlineList(stNOTES, aSectionId, FOutputUnits, texts, texts.BodyHeight, ltTOP, "");
}

std::string TIdfFile::GetIdFromNotesSection(const TSection& aSection) {
    // The result is empty for a section that is not NOTES or has no records; otherwise it is the
    // text of the first record.
    if (aSection.SectType() != stNOTES || aSection.Count() == 0) return "";
    return aSection.First()->Designator;
}

bool TIdfFile::IsSketchTextNotesSection(const TSection& aSection) {
    return GetIdFromNotesSection(aSection) == SketchTextId;
}

bool TIdfFile::TestForSketchTextNotesSection() {
    for (const auto& s : FSectionList)
        if (s->SectType() == stNOTES && IsSketchTextNotesSection(*s)) return true;
    return false;
}

TSection* TIdfFile::GetNotesSectionById(const std::string& aId) {
    // A match needs at least one data record after the id, so a section holding only its id is
    // passed over.
    for (const auto& s : FSectionList)
        if (s->SectType() == stNOTES && s->Count() > 1 && SameText(s->First()->Designator, aId))
            return s.get();
    return nullptr;
}

bool TIdfFile::GetAltiumOrigin(double& X, double& Y) {
    const TSection* s = GetNotesSectionById("AltiumOrigin");
    // The origin section must hold exactly one data record; any other count gives false and leaves
    // X and Y untouched.
    if (!s || s->Count() != 2) return false;
    X = s->Items(1)->X;
    Y = s->Items(1)->Y;
    return true;
}

void TIdfFile::GetRefDesTextFromNotes(bool Top, TBoardOutlineObjectList& RefDesText) {
    const TSection* notes = nullptr;
    // Uses the first SketchText section found anywhere in the list; other NOTES sections before it
    // are skipped.
    for (const auto& s : FSectionList)
        if (s->SectType() == stNOTES && IsSketchTextNotesSection(*s)) {
            notes = s.get();
            break;
        }
    if (!notes) return;
    // The list's side is set even when no record matches it.
    RefDesText.Top = Top;
    // Record 0 is the id, so decoding starts at 1. Each record's text is decoded into text, font,
    // rotation, side and justification, and records for the other side are skipped.
    for (int i = 1; i < notes->Count(); ++i) {
        const TDataRec& rec = *notes->Items(i);
        std::string text, font, justification;
        double rotation = 0;
        bool top = true;
        DecodeRefDesData(rec.Designator, text, font, rotation, top, justification);
        if (top != Top) continue;
        RefDesText.Add(SketchTextElement(rec, text, font, rotation, justification));
    }
}

bool TIdfFile::SketchTextFromNotesSection(bool aTop, TBoardOutlineObjectList& List) {
    const TSection* notes = nullptr;
    // Unlike GetRefDesTextFromNotes, only the first NOTES section is looked at; if it is not
    // SketchText the result is false.
    for (const auto& s : FSectionList)
        if (s->SectType() == stNOTES) {
            notes = s.get();
            break;
        }
    if (!notes || !IsSketchTextNotesSection(*notes)) return false;
    bool added = false;
    for (int i = 1; i < notes->Count(); ++i) {
        const TDataRec& rec = *notes->Items(i);
        std::string text, font, justification;
        double rotation = 0;
        bool top = true;
        DecodeRefDesData(rec.Designator, text, font, rotation, top, justification);
        if (top != aTop) continue;
        List.Top = top;
        auto e = SketchTextElement(rec, text, font, rotation, justification);
        // Rad carries the stored text length back to the caller.
        e->Rad = rec.TextLength;
        List.Add(e);
        added = true;
    }
    return added;
}

bool TIdfFile::ListFromNotesSection(const std::string& aId, TStringList& List) {
    for (const auto& s : FSectionList) {
        // An empty section is passed over: it must not hide the data of the
        // sections after it.
        if (s->SectType() != stNOTES || s->Count() == 0) continue;
        // The first non-empty NOTES section whose id contains aId is read, and the search stops
        // there.
        if (!ContainsText(s->First()->Designator, aId)) continue;
        for (int i = 1; i < s->Count(); ++i)
            List.Add(s->Items(i)->Designator);
        break;
    }
    // Counts entries the caller's list held before the call too.
    return List.Count() > 0;
}

bool TIdfFile::ColourDataToList(TStringList& ColourDataList) {
    return ListFromNotesSection("Color_Data", ColourDataList);
}

bool TIdfFile::LoadAltiumVariantDataFromIdf(TStringList& Variants) {
    return ListFromNotesSection("Variant_Data", Variants);
}

void TIdfFile::PdmDataToList(TStringList& PdmDataList) {
    for (const auto& s : FSectionList) {
        if (s->SectType() != stNOTES || s->Count() == 0) continue;
        // Only the first non-empty NOTES section is examined: if its id does not contain Pdm_Data,
        // nothing is added.
        if (!ContainsText(s->First()->Designator, "Pdm_Data")) return;
        for (int i = 1; i < s->Count(); ++i)
            PdmDataList.Add(RequotePdmLine(s->Items(i)->Designator));
        return;
    }
}

void TIdfFile::AddSketchTextDataToIdfExt(const std::string& aId,
                                         const TBoardOutlineObjectList& aTopObjectList,
                                         const TBoardOutlineObjectList& aBotObjectList) {
    TBoardOutlineObjectList texts;
    texts.SetOwnsObjects(true);
    texts.ListName = SketchTextId;
    // The top list's body height is used unless that list is empty.
    texts.BodyHeight = aTopObjectList.Count() > 0 ? aTopObjectList.BodyHeight : aBotObjectList.BodyHeight;
    // Top-side texts come before bottom-side texts, and only text elements are converted.
    for (const TBoardOutlineObjectList* side : {&aTopObjectList, &aBotObjectList})
        for (const TOutlineObjectPtr& e : *side)
            if (e->Element == etText) texts.AddTextObjectToListAsIdfSketchText(*e);
    if (texts.Count() > 0)
        CreateSectionFromOutlineList(stNOTES, aId, utMETRE, texts, texts.BodyHeight, ltTOP, "");
}

void TIdfFile::AddAltiumSketchTextDataToIdfFromLists(const std::string& aId,
                                                     const TObjectList<TOutlineLists>& aLists) {
    TBoardOutlineObjectList top, bottom;
    top.SetOwnsObjects(true);
    bottom.SetOwnsObjects(true);
    bool haveTop = false, haveBottom = false;
    for (const auto& group : aLists) {
        // A group without lists names no side.
        if (!group || group->Count() == 0) continue;
        const TBoardOutlineObjectList& first = *(*group)[0];
        // The side takes the list properties of the group's first list, then the data of every
        // list in the group.
        auto fill = [&](TBoardOutlineObjectList& side) {
            side.AddListProperties(first);
            for (const TBoardOutlineObjectListPtr& list : *group)
                side.AddDataFromList(*list);
        };
        // Only the first group whose first list name contains TOP fills the top side. A group
        // whose name contains both TOP and BOTTOM fills both sides.
        if (!haveTop && ContainsText(first.ListName, "TOP")) {
            fill(top);
            haveTop = true;
        }
        if (!haveBottom && ContainsText(first.ListName, "BOTTOM")) {
            fill(bottom);
            haveBottom = true;
        }
    }
    if (top.Count() > 0 || bottom.Count() > 0) AddSketchTextDataToIdfExt(aId, top, bottom);
}
