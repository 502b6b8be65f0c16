/*
 * Saves a Vornix session under a given path and can then close it; exceptions from the save become
 * a false result and message text.
 */
#include "cad/VornixSessionUtils.h"

#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

bool SaveSessionAs(const std::shared_ptr<IVXSession>& Session, const std::string& FileName,
                   std::string* ErrorText) {
    try {
        if (!Session) throw std::runtime_error("no document session");
        Variant Folder(ExtractFilePath(FileName));
        // For "out/board.idf" the name passed is "board".
        Session->SaveAs(Folder, ExtractFileName(StripFileExt(FileName)));
        return true;
    } catch (const std::exception& e) {
        if (ErrorText) *ErrorText = e.what();
        return false;
    }
}

bool SaveSessionAndClose(const std::shared_ptr<IVXSession>& Session, const std::string& FileName, bool aClose,
                         std::string* ErrorText) {
    bool Saved = SaveSessionAs(Session, FileName, ErrorText);
    if (Saved && aClose) Session->Close(false);
    return Saved;
}
