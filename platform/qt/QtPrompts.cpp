/*
 * Puts IPrompts on real Qt dialogs. MessageDlg picks between two boxes: a text with at least
 * LongMessageLines line breaks goes into the scrollable dialog that MakeLongMessageBox builds, and
 * anything shorter goes into a QMessageBox. Both boxes take their buttons from kButtons in its
 * order and map the pressed one back to a modal result. The open and save dialogs share
 * RunFileDialog, which turns the pipe-separated filter string into Qt name filters through
 * QtFiltersFromFilter. Every dialog is parented to the active window and run modally with exec.
 */
#include "platform/qt/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/SysUtils.h"
#include "platform/qt/QtServices.h"

namespace {

// Converts a UTF-8 std::string to a QString.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Ties one IPrompts button to the Qt standard button that shows it and to the caption used when it
// is made as a custom push button. The & in a caption marks its accelerator letter.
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

// mtCustom, and any value outside the listed cases, falls out of the switch to the application
// name.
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

bool IsLongMessage(const std::string& text) {
    // Counts line breaks, not lines, so 30 breaks (31 lines) already count as long. A trailing
    // newline counts too.
    return std::count(text.begin(), text.end(), '\n') >= LongMessageLines;
}

std::unique_ptr<QDialog> MakeLongMessageBox(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                            const std::string& caption) {
    // The caller owns the box through the unique pointer, and every widget created below with the
    // box as parent is deleted with it.
    auto box = std::make_unique<QDialog>(QApplication::activeWindow());
    box->setWindowTitle(Q(caption.empty() ? StandardDialogCaption(type) : caption));
    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
    if (type == mtWarning) pixmap = QStyle::SP_MessageBoxWarning;
    if (type == mtError) pixmap = QStyle::SP_MessageBoxCritical;
    if (type == mtConfirmation) pixmap = QStyle::SP_MessageBoxQuestion;
    auto* icon = new QLabel(box.get());
    // mtCustom gets an empty label, which still keeps its place at the left of the row.
    if (type != mtCustom) icon->setPixmap(box->style()->standardIcon(pixmap).pixmap(32, 32));
    // The last line (the question, such as the copy offer) stays in sight
    // below the scrolled text.
    QString body = Q(text), last;
    // For "a\r\nb\r\nDo it?" the cut is at the last \n: last becomes "Do it?" and body becomes
    // "a\r\nb" once the trailing \r is chopped. A text with no line break stays whole in the view
    // and shows no question line.
    if (const qsizetype cut = body.lastIndexOf('\n'); cut >= 0) {
        last = body.mid(cut + 1).trimmed();
        body = body.left(cut);
        if (body.endsWith('\r')) body.chop(1);
    }
    auto* view = new QPlainTextEdit(body, box.get());
    view->setObjectName("LongMessageText");
    view->setReadOnly(true);
    // With wrapping off, each line keeps its full width, and that is the width the sizing below
    // measures.
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    // With no buttons given, a lone OK is shown, so the box can always be answered by a button.
    if (buttons.Empty()) buttons = TMsgDlgButtons{mbOK};
    auto* row = new QDialogButtonBox(box.get());
    for (const TButtonSpec& spec : kButtons) {
        if (!buttons.Contains(spec.Button)) continue;
        // Every button, standard or not, is made as a push button with its kButtons caption.
        // ActionRole keeps the button box from accepting or rejecting the dialog itself, so only
        // the lambda below ends it.
        QPushButton* b = row->addButton(QString::fromUtf8(spec.Caption), QDialogButtonBox::ActionRole);
        // Turned off so that no button becomes the default that Enter would press.
        b->setAutoDefault(false);
        const TModalResult result = ModalResultOf(spec.Button);
        // done(result) makes exec return that modal result. Escape or the close box end exec with
        // 0 instead, which MessageDlg compares with mrNone.
        QObject::connect(b, &QPushButton::clicked, box.get(),
                         [dialog = box.get(), result] { dialog->done(result); });
    }

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(view, 1);
    auto* layout = new QVBoxLayout(box.get());
    layout->addLayout(top, 1);
    if (!last.isEmpty()) {
        auto* question = new QLabel(last, box.get());
        question->setObjectName("LongMessageLastLine");
        layout->addWidget(question);
    }
    layout->addWidget(row);

    // As large as the text asks, within the screen's available area.
    const QScreen* screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QFontMetrics metrics(view->font());
    int widest = 0, lines = 0;
    // Measures the widest line and counts the lines of the body in the view's fixed font; the
    // question line is not part of the count.
    for (const QString& line : body.split('\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
        ++lines;
    }
    const int chrome = 120; // icon, buttons, margins and the window frame
    // For a widest line of 500 pixels on a 1920-wide area, width = min(1880, max(360, 590)) = 590.
    // Forty lines at 16 pixels give a height of 40*16+120 = 760, cut to the area height minus 40
    // on a smaller screen.
    const int width = std::min(area.width() - 40, std::max(360, widest + 90));
    const int height = std::min(area.height() - 40, std::max(200, lines * metrics.lineSpacing() + chrome));
    box->resize(width, height);
    // The user can enlarge the box only up to the full available area.
    box->setMaximumSize(area.width(), area.height());
    return box;
}

QStringList QtFiltersFromFilter(const std::string& filter) {
    QStringList out;
    const QStringList parts = Q(filter).split('|');
    // Parts come in description|patterns pairs, so a trailing description with no patterns
    // ("A|*.a|B") is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        int paren = description.indexOf('(');
        // The parenthesised pattern list in the description is cut off here and rebuilt below from
        // the actual patterns.
        if (paren >= 0) description = description.left(paren);
        description = description.trimmed();
        // File names match without regard to case, as they do where the
        // filters come from: each pattern also in lower and in upper case.
        QStringList patterns;
        for (QString p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            p = p.trimmed();
            // "*.*" becomes "*" so that files with no extension match too. Its lower and upper
            // variants are the same string, so it is added once.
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
    if (IsLongMessage(text)) {
        const auto box = MakeLongMessageBox(text, type, buttons, caption);
        const int result = box->exec();
        // Any button yields its own result; only Escape or closing the window reach the fallback
        // below.
        if (result != mrNone) return static_cast<TModalResult>(result);
        // Escape and the close box answer Cancel, else No, else OK.
        if (buttons.Contains(mbCancel)) return mrCancel;
        if (buttons.Contains(mbNo)) return mrNo;
        // With neither Cancel nor No, the answer is mrOk when OK was offered or no buttons were
        // given (the box then showed only OK). Otherwise the answer is mrCancel.
        return buttons.Contains(mbOK) || buttons.Empty() ? mrOk : mrCancel;
    }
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
        // Buttons with a Qt standard counterpart use it, with Qt's own text. mbAll has none, so it
        // is made from its caption with AcceptRole.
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
    // Maps the clicked button back to its IPrompts id. If clickedButton matches none of the
    // buttons made here, the answer is mrCancel.
    for (auto& [b, id] : made)
        if (b == clicked) return ModalResultOf(id);
    return mrCancel;
}

void TQtPrompts::ShowMessage(const std::string& text) {
    QMessageBox box(QApplication::activeWindow());
    // Always uses the application name as the title and a single OK button, whatever the text.
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setText(Q(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool TQtPrompts::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), Q(caption), Q(prompt),
                                         QLineEdit::Normal, Q(value), &ok);
    // value changes only when the user confirms. On cancel it keeps what it held, and the call
    // returns false.
    if (ok) value = text.toStdString();
    return ok;
}

namespace {
std::optional<std::string> RunFileDialog(const TFileDialogOptions& options, bool save) {
    QFileDialog dialog(QApplication::activeWindow(), Q(options.Title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save dialog, or an open dialog whose file need not exist, accepts any name; otherwise only
    // an existing file can be chosen.
    dialog.setFileMode(save || !options.FileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !options.OverwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Clears case sensitivity from the dialog's directory filter flags, alongside the case
    // variants that QtFiltersFromFilter adds.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    QStringList filters = QtFiltersFromFilter(options.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1, so 2 selects filters[1]. A value of 0 or one out of range
        // leaves the dialog's own choice.
        int index = options.FilterIndex - 1;
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
    }
    if (!options.DefaultExt.empty()) dialog.setDefaultSuffix(Q(options.DefaultExt));
    std::string dir = options.InitialDir;
    // With no initial directory, the folder part of the suggested file name is used, and only the
    // name part is preselected.
    if (dir.empty()) dir = ExtractFilePath(options.FileName);
    if (!dir.empty()) dialog.setDirectory(Q(dir));
    if (!options.FileName.empty()) dialog.selectFile(Q(ExtractFileName(options.FileName)));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    // Only the first selected file is returned. A cancelled dialog or an empty selection gives
    // nullopt.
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
    // getExistingDirectory returns an empty string when the user cancels, and so does this call.
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), Q(caption), Q(root)).toStdString();
}

std::optional<TColor> TQtPrompts::ChooseColour(TColor initial) {
    // TColor is split into red, green and blue for Qt, and the chosen colour is rebuilt the same
    // way. A cancelled dialog yields an invalid QColor, hence nullopt.
    QColor start(GetRValue(initial), GetGValue(initial), GetBValue(initial));
    QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow());
    if (!chosen.isValid()) return std::nullopt;
    return RGBToColor(chosen.red(), chosen.green(), chosen.blue());
}

std::shared_ptr<IPrompts> CreateQtPrompts() {
    return std::make_shared<TQtPrompts>();
}
