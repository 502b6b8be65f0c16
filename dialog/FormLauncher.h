#pragma once
// The sub-forms that the import dialog opens (search-path editor,
// cross-reference editor) are started through this launcher, so tests can
// script them and the dialog does not depend on how they are built.
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class TGetInfoFromRegistry;

// What the import dialog hands to the search-path editor.
struct TSearchPathEditRequest {
    std::string Caption;                 // "Part Search Path"
    TGetInfoFromRegistry* Reg = nullptr; // settings store (borrowed)
    std::string DefaultFileName;         // the board name
    std::string Extension;               // ".sp"
    std::string InitialDir;              // the assembly folder
    std::vector<std::string> Paths;      // the search folders in search order
    std::string HelpFile, HelpTopic;
};

// What the import dialog hands to the cross-reference editor.
struct TXrefEditRequest {
    std::string Caption;                     // "IDF Package to Part Cross Reference"
    std::string PackageHeading, PartHeading; // "IDF Package", "Part File"
    TGetInfoFromRegistry* Reg = nullptr;     // settings store (borrowed)
    std::string PartExt, AssyExt, XrefExt;   // ".VX_PRT", ".VX_ASM", ".xrf"
    std::vector<std::string> Packages;       // the board's package names
    std::string FileName;                    // the cross-reference file
    std::string DefaultFileName;             // the board name, proposed when there is no file
    std::string InitialDir;                  // where a new file is proposed: the assembly folder
    std::string HelpFile, HelpTopic;
};

// What the new-ECAD mode hands to the New ECAD Assembly form, and what the
// form gives back on OK.
struct TNewEcadAssyRequest {
    TGetInfoFromRegistry* Reg = nullptr; // settings store (borrowed, required)
    std::string HelpFile, HelpTopic;
};
struct TNewEcadAssyAnswer {
    std::string AssemblyPath, BoardName;
};

class IFormLauncher {
  public:
    virtual ~IFormLauncher() = default;
    // The edited folder list on OK, nothing when cancelled.
    virtual std::optional<std::vector<std::string>>
    EditSearchPaths(QWidget* owner, const TSearchPathEditRequest& request) = 0;
    // The cross-reference file name on OK, nothing when cancelled.
    virtual std::optional<std::string> EditXref(QWidget* owner, const TXrefEditRequest& request) = 0;
    // The folder and board name on OK, nothing when cancelled. Runs the form
    // unless a launcher scripts it.
    virtual std::optional<TNewEcadAssyAnswer> NewEcadAssy(QWidget* owner, const TNewEcadAssyRequest& request);
};

// The process-wide launcher; until one is set, the editors of this folder
// (RunSearchPathEditor, RunXrefEditor) are run.
IFormLauncher& FormLauncher();
// nullptr restores the default.
void SetFormLauncher(std::shared_ptr<IFormLauncher> launcher);

// The editors' entry points, shown modally over `owner`.
std::optional<std::vector<std::string>> RunSearchPathEditor(QWidget* owner,
                                                            const TSearchPathEditRequest& request);
std::optional<std::string> RunXrefEditor(QWidget* owner, const TXrefEditRequest& request);
std::optional<TNewEcadAssyAnswer> RunNewEcadAssyForm(QWidget* owner, const TNewEcadAssyRequest& request);
