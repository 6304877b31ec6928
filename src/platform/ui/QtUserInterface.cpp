#include "platform/ui/QtUserInterface.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>

#include "platform/FileDialogFilter.h"
#include "platform/ui/ProgramPrinter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"

namespace tembrel {
namespace {

QMessageBox::Icon iconFor(int style) {
    switch (style & mb::IconMask) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<ButtonSpec> buttonsFor(int style) {
    using B = QMessageBox;
    switch (style & mb::ButtonMask) {
    case mb::OKCancel: return {{B::Ok, vbOK}, {B::Cancel, vbCancel}};
    case mb::AbortRetryIgnore: return {{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}};
    case mb::YesNoCancel: return {{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}};
    case mb::YesNo: return {{B::Yes, vbYes}, {B::No, vbNo}};
    case mb::RetryCancel: return {{B::Retry, vbRetry}, {B::Cancel, vbCancel}};
    default: return {{B::Ok, vbOK}};
    }
}

QString uppercaseVariant(const QString& pattern) {
    QString out;
    for (const QString& p : pattern.split(';', Qt::SkipEmptyParts)) {
        out += p + ' ';
        if (p.toUpper() != p) out += p.toUpper() + ' ';
        if (p.toLower() != p) out += p.toLower() + ' ';
    }
    return out.trimmed();
}

}  // namespace

QStringList FileDialogFilters(const std::string& filter) {
    QStringList parts = ToQt(filter).split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) out << parts[i] + " (" + uppercaseVariant(parts[i + 1]) + ")";
    return out;
}

void QtUserInterface::Attach(QWidget* parent, QLabel* stagePanel, QProgressBar* gauge) {
    parent_ = parent;
    stage_ = stagePanel;
    gauge_ = gauge;
}

QWidget* QtUserInterface::owner() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
    return parent_;
}

int QtUserInterface::MsgBox(const ShownText& text, int style, const std::string& title) {
    QMessageBox box(iconFor(style), ToQt(title), ToQt(text), QMessageBox::NoButton, owner());
    KeepAboveOwner(box);
    auto specs = buttonsFor(style);
    for (const auto& s : specs) box.addButton(s.button);
    size_t def = (style & mb::DefaultMask) == mb::DefaultButton2   ? 1
                 : (style & mb::DefaultMask) == mb::DefaultButton3 ? 2
                                                                   : 0;
    if (def >= specs.size()) def = 0;
    box.setDefaultButton(specs[def].button);
    // A message shown while the wait cursor is up must still be answerable with the mouse.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    QGuiApplication::restoreOverrideCursor();
    for (const auto& s : specs)
        if (s.button == pressed) return s.answer;
    // Escape on a box without Cancel: the answer a closed box gives.
    return (style & mb::ButtonMask) == mb::OKOnly ? vbOK : specs.back().answer;
}

std::optional<std::string> QtUserInterface::InputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText) {
    QInputDialog dialog(owner());
    KeepAboveOwner(dialog);
    dialog.setWindowTitle(ToQt(title));
    dialog.setLabelText(ToQt(prompt));
    dialog.setTextValue(ToQt(defaultText));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FromQt(dialog.textValue());
}

std::optional<std::string> QtUserInterface::FileDialog(const FileDialogRequest& request) {
    QStringList filters = FileDialogFilters(request.filter);
    QString selected = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                           ? filters[request.filterIndex - 1]
                           : QString();
    QString name = PathToQt(request.fileName);
    QFileDialog dialog(owner(), ToQt(request.title), name, filters.join(";;"));
    KeepAboveOwner(dialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & fd::OverwritePrompt));
    const bool save = request.action == fd::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!selected.isEmpty()) dialog.selectNameFilter(selected);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().first();
    if (chosen.isEmpty()) return std::nullopt;
    if (const qsizetype index = filters.indexOf(dialog.selectedNameFilter()); index >= 0)
        SetChosenFileFilter(static_cast<int>(index) + 1);
    return PathFromQt(chosen);
}

std::optional<std::uint32_t> QtUserInterface::ColorDialog(std::uint32_t initial) {
    QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    QColorDialog dialog(start, owner());
    KeepAboveOwner(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor c = dialog.selectedColor();
    if (!c.isValid()) return std::nullopt;
    return static_cast<std::uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

std::optional<FontChoice> QtUserInterface::FontDialog(const FontChoice& initial, bool) {
    QFont start(ToQt(initial.name));
    start.setPointSizeF(initial.size > 0 ? initial.size : 8);
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    QFontDialog dialog(start, owner());
    KeepAboveOwner(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont f = dialog.selectedFont();
    FontChoice out = initial;
    out.name = FromQt(f.family());
    out.size = static_cast<float>(f.pointSizeF());
    out.bold = f.bold();
    out.italic = f.italic();
    return out;
}

// Long operations run on the user-interface thread without returning to the event loop, so the
// stage text and the gauge are painted at once rather than when the operation has ended.
void QtUserInterface::ProgressStage(const std::string& text) {
    if (stage_) {
        stage_->setText(ToQt(text));
        stage_->repaint();
    }
    // A stage starts the operation: the gauge is shown from its first moment on.
    if (gauge_ && !gauge_->isVisible()) {
        gauge_->setVisible(true);
        gauge_->repaint();
    }
}

void QtUserInterface::ProgressValue(int percent) {
    if (!gauge_) return;
    gauge_->setVisible(true);
    gauge_->setValue(percent);
    gauge_->repaint();
}

void QtUserInterface::ProgressDone() {
    if (stage_) stage_->clear();
    if (gauge_) {
        gauge_->setValue(0);
        gauge_->setVisible(false);
    }
}

void QtUserInterface::SetBusy(bool busy) {
    if (busy) {
        if (busyDepth_++ == 0) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void QtUserInterface::Beep() { QApplication::beep(); }

}  // namespace tembrel

namespace tembrel {

bool QtUserInterface::PrinterDialog(int flags) { return RunPrinterDialog(owner(), flags); }

}  // namespace tembrel
