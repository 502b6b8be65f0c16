#pragma once
// Start-up and shutdown of both programs: the connection to the running
// Vornix, the import dialog or the About details, and one release chain on
// every way out.

#include <memory>

#include "TypeLibs/Vornix_TLB.h"

class TAutomationHook;

// The whole run. aAboutMode: show the About details instead of the import
// dialog. Exceptions that are not handled on the way pass to the caller once
// everything that was created has been released.
void LaunchIdfImport(bool aAboutMode);

// Binds the hook wrapper (a new instance, or the running one or a new one)
// and fetches the root. False when there is no hook, no hook interface or no
// root; a connection error is shown with the offer to copy its text.
bool ConnectToVornix(TAutomationHook* Hook, std::shared_ptr<IVXRoot>& Root, bool aNewInstance);

// The text shown, followed by the error's message, when connecting fails.
extern const char* const kVornixConnectionText;
