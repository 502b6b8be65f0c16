// Part resolution and the placement list: one placement per selected component, each
// resolved to a library part found through the cross-reference and the search folders,
// or to an auto part built in the auto-parts folder; the package outlines and heights
// of the library file go to the first placement of each part.
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <map>
#include <set>
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "dialog/IdfImportFormV4.h"
#include "dialog/PartResolution.h"
#include "geometry/BoardOutlineObjectList.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

void TIdfImportFormV4::PrepareGlobalPlacementList() {
    if (UseLibParts->isChecked()) FImportIDF->VerifyLog().Add("Use Lib. Parts is ON");
    GetSelectedPackages();
    GetSelectedDesignators();
    LoadXrefData();
    SetUpPartPlacementList();
    AddActualPartsToPlacementList();
    AddOutlinesToPlacementList();
    SetMechPartFlag();
}

// ============================================================================
// Selection
// ============================================================================

void TIdfImportFormV4::GetSelectedPackages() {
    FSelectedPackageList->Clear();
    if (PackageNameRadioButton->isChecked()) {
        for (int i = 0; i < SelectedPackageNamesCheckListBox->count(); ++i) {
            const QListWidgetItem* item = SelectedPackageNamesCheckListBox->item(i);
            if (item->checkState() == Qt::Checked) FSelectedPackageList->Add(item->text().toStdString());
        }
    }
    FWeHaveSelectedPart = FSelectedPackageList->Count() > 0;
}

void TIdfImportFormV4::GetSelectedDesignators() {
    FSelectedDesList->Clear();
    if (DesignatorRadioButton->isChecked()) {
        for (int i = 0; i < SelectedDesignatorsCheckListBox->count(); ++i) {
            const QListWidgetItem* item = SelectedDesignatorsCheckListBox->item(i);
            if (item->checkState() != Qt::Checked) continue;
            const std::string text = item->text().toStdString();
            FSelectedDesList->Add(text.substr(0, text.find('=')));
        }
    }
    FWeHaveSelectedDesignator = FSelectedDesList->Count() > 0;
}

bool TIdfImportFormV4::PartSelectionCheckExt(const std::string& PartName) {
    if (!FWeHaveSelectedPart && !FWeHaveSelectedDesignator) return true;
    return FSelectedPackageList->IndexOf(PartName) >= 0;
}

// ============================================================================
// Cross-reference and placements
// ============================================================================

void TIdfImportFormV4::LoadXrefData() {
    if (!UseXrefCheckbox->isChecked()) return;
    FImportIDF->VerifyLog().Add("Xref is on");
    const std::string fileName = XrefEdit->text().toStdString();
    if (fileName.empty() || !FileExists(fileName)) return;
    TStringList table;
    try {
        table.LoadFromFile(fileName);
    } catch (const std::exception& e) {
        // An unreadable file leaves the table as it was.
        FImportIDF->ReportException("Reading cross reference file " + fileName, e.what());
        return;
    }
    *FPartXrefTable = std::move(table);
}

void TIdfImportFormV4::SetUpPartPlacementList() {
    FPartPlaceList->Clear();
    TSection* section = FImportIDF->FindFirstSection(stPLACEMENT);
    if (!section) return;
    for (int i = 0; i < section->Count(); ++i) {
        const TDataRec& rec = *section->Items(i);
        if (rec.RecType != rtPLACEMENT) continue;
        const bool selected = PartSelectionCheckExt(rec.PackageName) ||
                              (FWeHaveSelectedDesignator && FSelectedDesList->IndexOf(rec.Designator) >= 0);
        if (!selected) continue;

        const bool top = rec.Side != ltBOTTOM;
        auto placement = std::make_shared<TIdfPartPlacementObject>(
            rec.Designator, rec.PackageName, rec.PartNo, rec.X, rec.Y, rec.Rotation, top);
        const int k = FPartPlaceList->Add(placement);
        ConstructPartNameData(rec.PackageName, placement->FPartFolder, placement->FPartName,
                              placement->FPartExt, placement->FPartConfig);
        placement->FPlaceSectionIndex = i;
        placement->FX = rec.X;
        placement->FY = rec.Y;
        placement->FIdfOffset = rec.Offset;
        placement->FRotation = rec.Rotation; // as written in the file, not folded
        placement->FTop = top;
        placement->FAttributeName = "IdfPart_" + IntToStr(k);
    }
}

void TIdfImportFormV4::ConstructPartNameData(const std::string& PackageName, std::string& Folder,
                                             std::string& PartNameNoExt, std::string& Ext,
                                             std::string& Config) {
    const bool useXref = UseLibParts->isChecked() && UseXrefCheckbox->isChecked();
    const TPartNameData data = PartResolution::ConstructPartNameData(
        PackageName, useXref ? FPartXrefTable.get() : nullptr, FPartExt, &FImportIDF->WarningLog());
    Folder = data.Folder;
    PartNameNoExt = data.PartNameNoExt;
    Ext = data.Ext;
    Config = data.Config;
}

// ============================================================================
// Library search and auto parts
// ============================================================================

PartResolution::TLibraryEntryIndex TIdfImportFormV4::LibraryEntryIndex() {
    PartResolution::TLibraryEntryIndex index;
    for (int i = 0; i < FImportIDF->SectionList().Count(); ++i) {
        const TSection& section = *FImportIDF->SectionList()[i];
        if (section.SectType() == stELECTRICAL || section.SectType() == stMECHANICAL)
            index.Add(section.WrittenName(), section.PartNumber());
    }
    return index;
}

std::string TIdfImportFormV4::SectionPartCleanName(const TSection& Section,
                                                   const PartResolution::TLibraryEntryIndex& Library) {
    return Library.HasSeveralEntries(Section.WrittenName())
               ? PartResolution::PairPartName(Section.GeometryName(), Section.PartNumber())
               : Section.GeometryName();
}

PartResolution::TAutoPartNames
TIdfImportFormV4::AutoPartNames(const PartResolution::TLibraryEntryIndex& Library) const {
    PartResolution::TAutoPartNames names;
    const TObjectList<TSection>& sections = FImportIDF->SectionList();
    auto isPackage = [](const TSection& s) {
        return s.SectType() == stELECTRICAL || s.SectType() == stMECHANICAL;
    };
    for (int i = 0; i < sections.Count(); ++i)
        if (isPackage(*sections[i])) names.Reserve(SectionPartCleanName(*sections[i], Library));
    // Every package named in the library's order, as the heights grid names it.
    for (int i = 0; i < sections.Count(); ++i)
        if (isPackage(*sections[i])) HeightGridKey(*sections[i], Library, names);
    return names;
}

PartResolution::TLibraryNameLookup TIdfImportFormV4::LibraryNameLookup() const {
    PartResolution::TLibraryNameLookup names;
    const TObjectList<TSection>& sections = FImportIDF->SectionList();
    for (int i = 0; i < sections.Count(); ++i) {
        const TSection& section = *sections[i];
        if (section.SectType() == stELECTRICAL || section.SectType() == stMECHANICAL)
            names.Add(section.WrittenName(), section.GeometryName());
    }
    return names;
}

std::string TIdfImportFormV4::LibraryPackageName(const TIdfPartPlacementObject& P,
                                                 const PartResolution::TLibraryNameLookup& Names) {
    std::string written = P.FPackageName;
    if (TSection* place = FImportIDF->FindFirstSection(stPLACEMENT);
        place && P.FPlaceSectionIndex >= 0 && P.FPlaceSectionIndex < place->Count()) {
        const TDataRec& rec = *place->Items(P.FPlaceSectionIndex);
        if (rec.PackageName == P.FPackageName) written = rec.WrittenPackageName();
    }
    // Names that differ in letter case are packages of their own.
    const std::string listed = Names.Find(written, P.FPackageName);
    return listed.empty() ? written : listed;
}

void TIdfImportFormV4::AddActualPartsToPlacementList() {
    std::set<std::string> missed; // upper-cased names, searched once per call
    TStringList paths;
    for (int i = 0; i < LibSearchPathCombobox->count(); ++i)
        paths.Add(LibSearchPathCombobox->itemText(i).toStdString());
    const PartResolution::TLibraryEntryIndex library = LibraryEntryIndex();
    const PartResolution::TLibraryNameLookup libraryNames = LibraryNameLookup();
    const bool useLibParts = UseLibParts->isChecked();
    const bool useXref = UseXrefCheckbox->isChecked();
    std::map<std::string, std::string> autoNames; // upper-cased auto-part name -> its spelling
    PartResolution::TAutoPartNames packageNames = AutoPartNames(library);
    std::map<std::string, std::string> unlisted; // upper-cased package -> its first spelling
    FNumberedAutoParts.clear();
    std::set<std::string> autoListed; // upper-cased names in FAutoPartsList
    for (int i = 0; i < FAutoPartsList->Count(); ++i)
        autoListed.insert(UpperCase((*FAutoPartsList)[i]));

    for (int i = 0; i < FPartPlaceList->Count(); ++i) {
        TIdfPartPlacementObject& p = *FPartPlaceList->Items(i);
        const std::string name = p.FPartFolder + p.FPartName;
        bool autoPart = false;
        if (!useLibParts) {
            autoPart = true;
        } else if (missed.count(UpperCase(name)) == 0) {
            std::string libPath, ext, file;
            if (CheckIfPartExistsExt(name, paths, useXref, libPath, ext, file)) {
                p.FActualPart = file;
                FImportIDF->VerifyLog().Add("Part exists : " + p.FActualPart);
            } else {
                if (autoListed.insert(UpperCase(name)).second) FAutoPartsList->Add(name);
                missed.insert(UpperCase(name));
                FImportIDF->VerifyLog().Add("Auto part : " + name);
                autoPart = true;
            }
        } else {
            autoPart = autoListed.count(UpperCase(name)) > 0;
        }
        if (!autoPart) continue;

        FWeHaveAutoParts = true;
        p.FAutoPart = true;
        // A package whose library holds several outlines (told apart by part number) gets
        // one auto part per (package, part number) pair, built from the pair's own outline.
        std::string package = LibraryPackageName(p, libraryNames);
        // A package the library lacks is one package whatever the letter case of its
        // placements.
        if (!library.HasPackage(package))
            package = unlisted.emplace(UpperCase(package), package).first->second;
        const std::string partNumber = library.ListedPartNumber(package, p.FComment);
        const bool byPair = library.UsesPairPart(package, partNumber);
        const bool namedAfterPackage = byPair || (p.FPartFolder.empty() && p.FPartName == p.FPackageName);
        if (byPair)
            p.FPartName = PartResolution::PairPartName(p.FPackageName, partNumber);
        else if (library.HasSeveralEntries(package)) {
            // The list is prepared more than once a run: one warning is enough.
            const std::string warning = "Warning : No library outline for package " + p.FPackageName +
                                        " with part number " + p.FComment + ", the first outline is used";
            AddRunWarning(warning);
        }
        // Two packages whose names clean to one file name ("A:B", "A*B") never share a
        // part: the later one's is numbered.
        if (namedAfterPackage) {
            std::string sharedWith;
            p.FPartName = packageNames.NameFor(package, byPair ? partNumber : "", p.FPartName, &sharedWith);
            if (!sharedWith.empty()) {
                FNumberedAutoParts.insert(UpperCase(p.FPartName));
                const std::string warning = "Warning : Auto part " + p.FPartName + " for package " + package +
                                            (byPair ? " with part number " + partNumber : "") +
                                            ", as its name cleans to that of package " + sharedWith;
                AddRunWarning(warning);
            }
        }
        // Names that differ only in letter case are one part (one file), spelled as its
        // first placement spells it, so no placement points at a file that is never built.
        const auto spelling = autoNames.emplace(UpperCase(p.FPartName), p.FPartName).first;
        p.FPartName = spelling->second;
        p.FActualPart = FCreatedPartsPath + p.FPartName + FPartExt;
    }

    if (FWeHaveAutoParts && !DirectoryExists(FCreatedPartsPath)) {
        if (!FCreatedPartsPath.empty() && CreateDir(FCreatedPartsPath))
            FImportIDF->VerifyLog().Add("Created Auto Part directory : " + FCreatedPartsPath);
        else
            FImportIDF->ErrorLog().Add("Failed to create directory " + FCreatedPartsPath);
    }
}

bool TIdfImportFormV4::CheckIfPartExistsExt(const std::string& PartName, TStringList& SearchPathList,
                                            bool UseFpXref, std::string& LibPath, std::string& Ext) {
    std::string file;
    return CheckIfPartExistsExt(PartName, SearchPathList, UseFpXref, LibPath, Ext, file);
}

bool TIdfImportFormV4::CheckIfPartExistsExt(const std::string& PartName, TStringList& SearchPathList,
                                            bool /*UseFpXref*/, std::string& LibPath, std::string& Ext,
                                            std::string& FoundFile) {
    // A part named with a folder counts as found only when its file exists, whether or
    // not the cross-reference is in use.
    return PartResolution::CheckIfPartExistsExt(PartName, PartSearchOptions(SearchPathList), LibPath, Ext,
                                                FoundFile);
}

PartResolution::TPartSearchOptions TIdfImportFormV4::PartSearchOptions(const TStringList& SearchPathList) {
    PartResolution::TPartSearchOptions options;
    for (int i = 0; i < SearchPathList.Count(); ++i)
        options.SearchPaths.push_back(SearchPathList[i]);
    options.SearchSubDirs = SearchSubDirs->isChecked();
    options.PartExt = FPartExt;
    options.AssyExt = FAssyExt;
    options.VerifyLog = &FImportIDF->VerifyLog();
    return options;
}

bool TIdfImportFormV4::FileExistsRecursive(const std::string& FileNameNoPath, const std::string& BaseDir,
                                           bool recurse, std::string& Dir) {
    std::string file;
    return PartResolution::FileExistsRecursive(FileNameNoPath, BaseDir, recurse, Dir, file,
                                               &FImportIDF->VerifyLog());
}

// ============================================================================
// Package outlines and mechanical parts
// ============================================================================

void TIdfImportFormV4::AddOutlinesToPlacementList() {
    const PartResolution::TLibraryEntryIndex library = LibraryEntryIndex();
    // Each part gets the outline from its first placement in list order, the one the
    // auto-part step builds it from; every other placement of the part gets none.
    std::set<std::string> handled; // upper-cased part names
    const PartResolution::TLibraryNameLookup libraryNames = LibraryNameLookup();
    // The first library entry of each package, and the entries of each package and
    // part number, in file order. (A line break cannot occur in a name read from an
    // IDF record.)
    std::map<std::string, TSection*> firstOfPackage;
    std::map<std::string, std::vector<TSection*>> entries;
    for (int i = 0; i < FImportIDF->SectionList().Count(); ++i) {
        TSection& section = *FImportIDF->SectionList()[i];
        if (section.SectType() != stELECTRICAL && section.SectType() != stMECHANICAL) continue;
        firstOfPackage.emplace(section.WrittenName(), &section);
        entries[section.WrittenName() + '\n' + section.PartNumber()].push_back(&section);
    }
    for (int k = 0; k < FPartPlaceList->Count(); ++k) {
        TIdfPartPlacementObject& p = *FPartPlaceList->Items(k);
        if (handled.count(UpperCase(p.FPartName))) continue;
        const std::string package = LibraryPackageName(p, libraryNames);
        const std::string partNumber = library.ListedPartNumber(package, p.FComment);
        const bool byPair = library.UsesPairPart(package, partNumber);
        // The first library entry of the package (and part number) in the file is the
        // part, whole, whether ELECTRICAL or MECHANICAL; a further one of the same part
        // number is left out, and said so, never fused with it. An entry of another part
        // number is another part's, not one left out.
        const auto first = firstOfPackage.find(package);
        if (first == firstOfPackage.end()) continue;
        const auto same = entries.find(package + '\n' + (byPair ? partNumber : first->second->PartNumber()));
        if (same == entries.end()) continue;
        TSection* found = same->second.front();
        for (size_t e = 1; e < same->second.size(); ++e) {
            const TSection& section = *same->second[e];
            // The list is prepared more than once a run: one warning is enough.
            const std::string warning = "Warning : " + section.TypeName() + " entry of package " +
                                        section.WrittenName() + ", part number " + section.PartNumber() +
                                        ", left out : the " + found->TypeName() + " entry before it is used";
            AddRunWarning(warning);
        }
        handled.insert(UpperCase(p.FPartName));
        p.FHeight = found->Thickness();
        TBoardOutlineObjectList outline;
        outline.SetOwnsObjects(true);
        FImportIDF->SectionToOutlineList(*found, outline, 1.0);
        outline.Colour = 1;
        p.FOutlineList->AddFromList(outline);
    }
}

std::set<int> TIdfImportFormV4::LaterLibraryEntries() const {
    std::set<int> later;
    std::set<std::string> seen; // package and part number
    const TObjectList<TSection>& sections = FImportIDF->SectionList();
    for (int i = 0; i < sections.Count(); ++i) {
        const TSection& s = *sections[i];
        if (s.SectType() != stELECTRICAL && s.SectType() != stMECHANICAL) continue;
        // A line break cannot occur in a name read from an IDF record.
        if (!seen.insert(s.WrittenName() + '\n' + s.PartNumber()).second) later.insert(i);
    }
    return later;
}

void TIdfImportFormV4::SetMechPartFlag() {
    // A MECHANICAL entry after an ELECTRICAL one of the same package and part number
    // is left out of the part, so it does not make the part mechanical. A placement's
    // package is the library's spelling of it: names that differ in letter case are
    // packages of their own.
    const std::set<int> later = LaterLibraryEntries();
    std::set<std::string> mechanical;
    for (int i = 0; i < FImportIDF->SectionList().Count(); ++i) {
        const TSection& section = *FImportIDF->SectionList()[i];
        if (section.SectType() == stMECHANICAL && !later.count(i)) mechanical.insert(section.WrittenName());
    }
    if (mechanical.empty()) return;
    const PartResolution::TLibraryNameLookup libraryNames = LibraryNameLookup();
    for (int k = 0; k < FPartPlaceList->Count(); ++k) {
        TIdfPartPlacementObject& p = *FPartPlaceList->Items(k);
        if (mechanical.count(LibraryPackageName(p, libraryNames))) p.FIsElectrical = false;
    }
}

// ============================================================================
// Part usage view
// ============================================================================

void TIdfImportFormV4::ShowPartUsageButtonClick(QObject* /*Sender*/) {
    RunShowPartUsingGlobalList();
}

void TIdfImportFormV4::RunShowPartUsingGlobalList() {
    AssignFileNames();
    PrepareGlobalPlacementList();
    TStringList lines;
    for (int i = 0; i < FPartPlaceList->Count(); ++i) {
        const TIdfPartPlacementObject& p = *FPartPlaceList->Items(i);
        lines.Add(p.FDes + " = " + p.FActualPart);
    }
    DisplayPartUsageList(lines);
}

void TIdfImportFormV4::DisplayPartUsageList(TStringList& List) {
    if (List.Count() == 0) return;
    DetailRadioButton->setChecked(true);
    SetActivePage(5);
    std::string text;
    for (int i = 0; i < List.Count(); ++i) {
        if (i > 0) text += '\n';
        text += List[i];
    }
    LogMemo->setPlainText(QString::fromStdString(text));
}
