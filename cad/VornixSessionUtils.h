#pragma once
// Saving and closing a Vornix document session.

#include <memory>
#include <string>

#include "TypeLibs/Vornix_TLB.h"

// Saves the session as FileName: the folder part of FileName and the file
// name without its extension (Vornix adds ".VX_PRT" or ".VX_ASM"). The
// document stays open. False when the save failed; ErrorText (when given)
// then receives the error's message. Nothing is raised.
bool SaveSessionAs(const std::shared_ptr<IVXSession>& Session, const std::string& FileName,
                   std::string* ErrorText = nullptr);

// SaveSessionAs, then, when aClose is set and the save succeeded, closes the
// document without saving again. A document whose save failed stays open in
// Vornix so that nothing built is lost. Errors of Close pass to the caller.
bool SaveSessionAndClose(const std::shared_ptr<IVXSession>& Session, const std::string& FileName, bool aClose,
                         std::string* ErrorText = nullptr);
