#pragma once
// Qt implementations of the platform services (what a person sees). The
// header holds no Qt types so the rest of the platform can name them.
#include <memory>

class IClipboard;
class IHelpViewer;
class IBusyCursor;
class IMessagePump;
class IPrompts;
class IFontMetrics;

std::shared_ptr<IClipboard> CreateQtClipboard();
std::shared_ptr<IHelpViewer> CreateQtHelpViewer();
std::shared_ptr<IBusyCursor> CreateQtBusyCursor();
std::shared_ptr<IMessagePump> CreateQtMessagePump();
std::shared_ptr<IPrompts> CreateQtPrompts();
std::shared_ptr<IFontMetrics> CreateQtFontMetrics();

// Installs the Qt prompts (real dialogs) as the process's prompts, and the Qt
// clipboard, help viewer, busy cursor, pump and font metrics. The programs call this once
// after creating their QApplication; tests never do.
void InstallQtServices();
