// The verify-log report of an outline list and of lists of lists.

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/ColourText.h"
#include "platform/Classes.h"
#include "platform/Exceptions.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"
#include "utils/WinUtils.h"

namespace {
// Fixed nine decimal places, used for every measure in the report.
std::string F9(double v) {
    return FormatFloat("0.000000000", v);
}
} // namespace

std::string TBoardOutlineObjectList::GetLayerStr() const {
    return Top ? "Top" : "Bottom";
}

// Two header lines come first, then one line per element prefixed by its index. The measures
// follow only for a non-empty list, since the longest-line lookup reads an element.
void TBoardOutlineObjectList::ShowOutlineObjectsToList(TStringList& List) const {
    List.Add("Name : " + ListName + " | " + "Net : " + ListNetName + " | " + "Comment : " + ListComment);
    List.Add("Attribute : " + AttributeName + " > " + ParameterValue + " | " +
             "Height : " + FloatToStr(BodyHeight) + " | " + "Offset : " + FloatToStr(Offset) + " | " +
             "Loops : " + IntToStr(NumLoops) + " | " + "Colour : " + ColorToString(Colour) + " | " +
             "Layer : " + GetLayerStr() + " | " + "Layer Name : " + LayerName + " | " +
             "Reverse Dir : " + BoolToTrueFalseStr(ReverseExtrudeDir) + " | " +
             "OutlineType : " + IntToStr(static_cast<int>(OutlineType)));

    for (int i = 0; i < Count(); ++i)
        List.Add(IntToStr(i) + GetRecord(i)->GetInfo());

    if (Count() == 0) return;

    double minLen = 0;
    int minIdx = 0;
    GetMinLengthLine(minLen, minIdx);
    double gap = 0;
    // gapIdx stays -1 when no gap is above zero, or when the list holds kinds other than lines and
    // arcs, since GetMaxGap then returns at once.
    int gapIdx = -1;
    GetMaxGap(gap, gapIdx);
    int longIdx = GetIndexOfLongestLine(0);
    // A -1 from GetIndexOfLongestLine falls back to element 0, so GetRecord gets a valid index.
    if (longIdx == -1) longIdx = 0;

    List.Add("Min Length : " + F9(minLen) + " | " + " Index : " + IntToStr(minIdx));
    List.Add("Max Length : " + F9(GetRecord(longIdx)->CalcLineLength()) + " | " +
             " Index : " + IntToStr(longIdx));
    List.Add("MaxGap : " + F9(gap) + " | " + " Index : " + IntToStr(gapIdx));
    List.Add("Average Length : " + F9(GetAverageLength()));
    double cx = 0, cy = 0;
    GetCentroid(cx, cy);
    List.Add("Centroid : " + F9(cx) + " | " + F9(cy));
    double xl = 0, yl = 0, xh = 0, yh = 0;
    GetBoundingRectangle(xl, yl, xh, yh);
    List.Add("Bounding Rect : " + F9(xl) + " | " + F9(yl) + " ; " + F9(xh) + " | " + F9(yh));
    List.Add("x, y size : " + F9(xh - xl) + " | " + F9(yh - yl));
}

void TBoardOutlineObjectList::ShowOutlineObjects() const {
    // Builds the same report as ShowOutlineObjectsToList and hands it to ShowListAndOfferCopy.
    TStringList report;
    ShowOutlineObjectsToList(report);
    ShowListAndOfferCopy(report);
}

namespace {

// The report of one list of a list of lists; an empty slot is no outline list.
void ReportOfListAt(const TOutlineLists& aLists, int index, TStringList& List) {
    // Throws instead of dereferencing an empty slot. ShowLists catches this per index, while
    // ShowListsToList lets it leave with the lines added so far.
    const TBoardOutlineObjectListPtr& list = aLists[index];
    if (!list) throw EInvalidCast();
    list->ShowOutlineObjectsToList(List);
}

} // namespace

void TBoardOutlineObjectList::ShowListsToList(const TOutlineLists& aLists, TStringList& List) {
    for (int i = 0; i < aLists.Count(); ++i)
        ReportOfListAt(aLists, i, List);
}

void TBoardOutlineObjectList::ShowLists(const TOutlineLists& aLists) const {
    TStringList text;
    // With no lists given, this list itself is reported, or a message is shown when it is empty
    // too; with lists given, this list is not reported.
    if (aLists.Count() == 0) {
        if (Count() == 0) {
            Prompts().MessageDlg("No Objects in List for : " + ListName, mtInformation, TMsgDlgButtons{mbOK});
            return;
        }
        ShowOutlineObjectsToList(text);
    } else {
        for (int i = 0; i < aLists.Count(); ++i) {
            // A report that fails leaves no partial lines behind.
            TStringList report;
            try {
                ReportOfListAt(aLists, i, report);
                text.AddStrings(report);
            } catch (const Exception&) {
                // Only Exception-derived errors are caught, and the failing index gets this one
                // line instead of its report.
                text.Add("Exception for index : " + IntToStr(i));
            }
        }
    }
    ShowListAndOfferCopy(text);
}

void TBoardOutlineObjectList::FormattedOutputToList(TStringList& List) const {
    // Uses key=value form with '|' separators and no spaces. Unlike the report, net and comment
    // sit on the attribute line, and the elements use FormattedOutput.
    List.Add("Name=" + ListName);
    List.Add("Attribute=" + AttributeName + ">" + ParameterValue + "|" + "Height=" + FloatToStr(BodyHeight) +
             "|" + "Offset=" + FloatToStr(Offset) + "|" + "Loops=" + IntToStr(NumLoops) + "|" +
             "Colour=" + ColorToString(Colour) + "|" + "Layer=" + GetLayerStr() + "|" +
             "Layer Name=" + LayerName + "|" + "Net Name=" + ListNetName + "|" + "Comment=" + ListComment +
             "|" + "ReversDir=" + BoolToTrueFalseStr(ReverseExtrudeDir));
    for (int i = 0; i < Count(); ++i)
        List.Add(IntToStr(i) + GetRecord(i)->FormattedOutput());
}
