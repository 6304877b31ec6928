#pragma once
// The Auto Position dialog: the columns, rows and spacings of the automatic layout, edited on a
// copy of the print options' boxes. Only OK gives the texts back; Cancel and the close box leave
// the options as they were.
#include <QDialog>
#include <array>
#include <optional>
#include <string>

class QLineEdit;

namespace tembrel {

// Columns, Rows, Column Spacing, Row Spacing (GridBox order).
using AutoGridTexts = std::array<std::string, 4>;

class frmAutoPosition final : public QDialog {
    Q_OBJECT
public:
    frmAutoPosition(const AutoGridTexts& texts, QWidget* owner);

    // Modal over owner; the texts as OK left them, nothing after Cancel.
    static std::optional<AutoGridTexts> Ask(const AutoGridTexts& texts, QWidget* owner);

    AutoGridTexts Texts() const;
    QLineEdit* box(int index) const { return boxes_[static_cast<std::size_t>(index)]; }

private:
    std::array<QLineEdit*, 4> boxes_{};
    std::array<std::string, 4> shown_;  // what each box showed before the user typed
};

}  // namespace tembrel
