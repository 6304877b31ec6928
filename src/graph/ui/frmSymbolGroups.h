#pragma once
// The symbol-groups dialog ("Define Symbol or Line..."): the groups in a checkable list and, for
// the current one, its legend, shape, fill, colour and size, and its connecting line. Every edit
// acts at once on the groups all graphs share (graph/SymbolGroupEditor.h); OK and Apply redraw
// the graphs, Cancel keeps the edits without a redraw.
#include <QDialog>
#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;

namespace tembrel {

class DisplayListView;
class SymbolGroupEditor;

class frmSymbolGroups final : public QDialog {
    Q_OBJECT
public:
    explicit frmSymbolGroups(QWidget* parent = nullptr);
    ~frmSymbolGroups() override;
    // Shows the dialog modally, centred over the main window and owned by owner (an options
    // window that stays on top must not hide it), or by the main window.
    static void ShowModal(QWidget* owner = nullptr);

    QListWidget* DataList() const { return list_; }
    QLineEdit* Legend() const { return legend_; }
    QLineEdit* SymbolSize() const { return size_; }
    QLineEdit* LineWidth() const { return width_; }
    QCheckBox* Identify() const { return identify_; }
    QButtonGroup* Shapes() const { return shapes_; }
    QButtonGroup* Fills() const { return fills_; }
    QButtonGroup* LineStyles() const { return lineStyles_; }
    // The shape preview beside option k (1 to 9).
    DisplayListView* ShapePicture(int k) const;
    // The buttons: 0 OK, 1 Apply, 2 Cancel, 3 Help.
    void Exit(int index);
    void ChooseSymbolColor();
    void ChooseLineColor();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGroupFrame();
    void buildTabs();
    void entryClicked(QListWidgetItem* item);
    void showGroup();
    void leaveLegend();

    std::unique_ptr<SymbolGroupEditor> groups_;
    QListWidget* list_ = nullptr;
    QLineEdit* legend_ = nullptr;
    QLineEdit* size_ = nullptr;
    QLineEdit* width_ = nullptr;
    QCheckBox* identify_ = nullptr;
    QButtonGroup* shapes_ = nullptr;
    QButtonGroup* fills_ = nullptr;
    QButtonGroup* lineStyles_ = nullptr;
    QFrame* symbolColor_ = nullptr;
    QFrame* lineColor_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    // The texts the size and width boxes held when they got the focus.
    QString sizeOnFocus_, widthOnFocus_;
};

}  // namespace tembrel
