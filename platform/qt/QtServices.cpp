/*
 * Provides Qt versions of the clipboard, help viewer, busy cursor, message pump and font metrics,
 * plus InstallQtServices, which registers them and the Qt prompts as the process's services. The
 * clipboard and the busy cursor check for a QGuiApplication on each call, so they still work under
 * a console application or none.
 */
#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "platform/FontMetrics.h"
#include "platform/Services.h"

namespace {

bool HaveGui() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

class TQtClipboard : public IClipboard {
  public:
    void SetText(const std::string& text) override {
        if (HaveGui())
            QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        else
            FFallback = text;
    }
    std::string GetText() override {
        if (HaveGui()) return QGuiApplication::clipboard()->text().toStdString();
        return FFallback;
    }

  private:
    // Holds the text while no GUI exists, so SetText followed by GetText still round-trips; once a
    // GUI exists, the real clipboard is read instead.
    std::string FFallback;
};

class TQtHelpViewer : public IHelpViewer {
  public:
    bool ShowHelp(const std::string& helpFile, int context) override {
        (void)context; // the desktop's viewer opens the file at its start page
        if (!HelpFilePresent(helpFile)) return false;
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(helpFile)))) {
            ReportHelpFileNotOpened(helpFile);
            return false;
        }
        return true;
    }
};

class TQtBusyCursor : public IBusyCursor {
  public:
    void SetBusy(bool busy) override {
        if (!HaveGui()) return;
        // The flag keeps at most one override cursor pushed, since Qt stacks them and each push
        // needs its own restore. Repeated SetBusy(true) calls push nothing more.
        if (busy && !FOverridden) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            FOverridden = true;
        } else if (!busy && FOverridden) {
            QGuiApplication::restoreOverrideCursor();
            FOverridden = false;
        }
    }

  private:
    bool FOverridden = false;
};

class TQtMessagePump : public IMessagePump {
  public:
    void ProcessMessages() override {
        // With no application object there is no event queue to process, so the call does nothing.
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    }
};

} // namespace

std::shared_ptr<IClipboard> CreateQtClipboard() {
    return std::make_shared<TQtClipboard>();
}
std::shared_ptr<IHelpViewer> CreateQtHelpViewer() {
    return std::make_shared<TQtHelpViewer>();
}
std::shared_ptr<IBusyCursor> CreateQtBusyCursor() {
    return std::make_shared<TQtBusyCursor>();
}
std::shared_ptr<IMessagePump> CreateQtMessagePump() {
    return std::make_shared<TQtMessagePump>();
}

void InstallQtServices() {
    SetPrompts(CreateQtPrompts());
    SetClipboard(CreateQtClipboard());
    SetHelpViewer(CreateQtHelpViewer());
    SetBusyCursorHandler(CreateQtBusyCursor());
    SetMessagePump(CreateQtMessagePump());
    SetFontMetrics(CreateQtFontMetrics());
}
