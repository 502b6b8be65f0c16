#include "platform/qt/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/SysUtils.h"
#include "platform/qt/QtServices.h"

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

struct TButtonSpec {
    TMsgDlgBtn Button;
    QMessageBox::StandardButton Standard; // NoButton: a custom button
    const char* Caption;
};

// In the order the class library lays the buttons out.
const TButtonSpec kButtons[] = {
    {mbYes, QMessageBox::Yes, "&Yes"},
    {mbNo, QMessageBox::No, "&No"},
    {mbOK, QMessageBox::Ok, "OK"},
    {mbCancel, QMessageBox::Cancel, "Cancel"},
    {mbAbort, QMessageBox::Abort, "&Abort"},
    {mbRetry, QMessageBox::Retry, "&Retry"},
    {mbIgnore, QMessageBox::Ignore, "&Ignore"},
    {mbAll, QMessageBox::NoButton, "&All"},
    {mbNoToAll, QMessageBox::NoToAll, "N&o to All"},
    {mbYesToAll, QMessageBox::YesToAll, "Yes to &All"},
    {mbHelp, QMessageBox::Help, "&Help"},
    {mbClose, QMessageBox::Close, "&Close"},
};

} // namespace

std::string StandardDialogCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtInformation:
        return "Information";
    case mtConfirmation:
        return "Confirm";
    case mtCustom:
        break;
    }
    return QCoreApplication::applicationName().toStdString();
}

QStringList QtFiltersFromFilter(const std::string& filter) {
    QStringList out;
    const QStringList parts = Q(filter).split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        int paren = description.indexOf('(');
        if (paren >= 0) description = description.left(paren);
        description = description.trimmed();
        // File names match without regard to case, as they do where the
        // filters come from: each pattern also in lower and in upper case.
        QStringList patterns;
        for (QString p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p == "*.*") p = "*";
            for (const QString& variant : {p, p.toLower(), p.toUpper()})
                if (!patterns.contains(variant)) patterns << variant;
        }
        out << QString("%1 (%2)").arg(description, patterns.join(' '));
    }
    return out;
}

TModalResult TQtPrompts::MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                    const std::string& caption) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(Q(caption.empty() ? StandardDialogCaption(type) : caption));
    box.setText(Q(text));
    switch (type) {
    case mtWarning:
        box.setIcon(QMessageBox::Warning);
        break;
    case mtError:
        box.setIcon(QMessageBox::Critical);
        break;
    case mtInformation:
        box.setIcon(QMessageBox::Information);
        break;
    case mtConfirmation:
        box.setIcon(QMessageBox::Question);
        break;
    case mtCustom:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (buttons.Empty()) buttons = TMsgDlgButtons{mbOK};
    std::vector<std::pair<QAbstractButton*, TMsgDlgBtn>> made;
    for (const TButtonSpec& spec : kButtons) {
        if (!buttons.Contains(spec.Button)) continue;
        QAbstractButton* b =
            spec.Standard != QMessageBox::NoButton
                ? static_cast<QAbstractButton*>(box.addButton(spec.Standard))
                : static_cast<QAbstractButton*>(box.addButton(spec.Caption, QMessageBox::AcceptRole));
        made.emplace_back(b, spec.Button);
    }
    // Escape answers Cancel, else No, else OK (as the class library does).
    for (TMsgDlgBtn escape : {mbCancel, mbNo, mbOK})
        for (auto& [b, id] : made)
            if (id == escape && !box.escapeButton()) box.setEscapeButton(b);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [b, id] : made)
        if (b == clicked) return ModalResultOf(id);
    return mrCancel;
}

void TQtPrompts::ShowMessage(const std::string& text) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setText(Q(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool TQtPrompts::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), Q(caption), Q(prompt),
                                         QLineEdit::Normal, Q(value), &ok);
    if (ok) value = text.toStdString();
    return ok;
}

namespace {
std::optional<std::string> RunFileDialog(const TFileDialogOptions& options, bool save) {
    QFileDialog dialog(QApplication::activeWindow(), Q(options.Title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save || !options.FileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !options.OverwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    QStringList filters = QtFiltersFromFilter(options.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        int index = options.FilterIndex - 1;
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
    }
    if (!options.DefaultExt.empty()) dialog.setDefaultSuffix(Q(options.DefaultExt));
    std::string dir = options.InitialDir;
    if (dir.empty()) dir = ExtractFilePath(options.FileName);
    if (!dir.empty()) dialog.setDirectory(Q(dir));
    if (!options.FileName.empty()) dialog.selectFile(Q(ExtractFileName(options.FileName)));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.first().toStdString();
}
} // namespace

std::optional<std::string> TQtPrompts::OpenFile(const TFileDialogOptions& options) {
    return RunFileDialog(options, false);
}

std::optional<std::string> TQtPrompts::SaveFile(const TFileDialogOptions& options) {
    return RunFileDialog(options, true);
}

std::string TQtPrompts::SelectFolder(const std::string& caption, const std::string& root) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), Q(caption), Q(root)).toStdString();
}

std::optional<TColor> TQtPrompts::ChooseColour(TColor initial) {
    QColor start(GetRValue(initial), GetGValue(initial), GetBValue(initial));
    QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow());
    if (!chosen.isValid()) return std::nullopt;
    return RGBToColor(chosen.red(), chosen.green(), chosen.blue());
}

std::shared_ptr<IPrompts> CreateQtPrompts() {
    return std::make_shared<TQtPrompts>();
}
