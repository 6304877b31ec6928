#pragma once
// The Lines dialog ("Lines..."): the lines of the active graph in a list with "+" and "-", their
// formula or a regression fit with its statistics, their style, colour, width and x range. Every
// edit acts at once on the graph's lines (graph/CurveList.h); OK, Apply and Cancel only decide
// when the graph is redrawn.
#include <QDialog>
#include <memory>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tembrel {

class CurveListModel;
class FlexGrid;

class frmCurveForm final : public QDialog {
    Q_OBJECT
public:
    frmCurveForm(int graph, QWidget* parent = nullptr);
    ~frmCurveForm() override;
    // Shows the dialog modally for the graph, owned by owner (an options window that stays on
    // top must not hide it) or by the main window.
    static void ShowModal(int graph, QWidget* owner = nullptr);

    QListWidget* CurveList() const { return curves_; }
    QListWidget* RegrList() const { return choices_; }
    QPushButton* NewLine() const { return add_; }
    FlexGrid* Stats() const { return stats_; }
    QLineEdit* Slope() const { return slope_; }
    QLineEdit* Sign() const { return sign_; }
    QLineEdit* Intercept() const { return intercept_; }
    QLineEdit* Width() const { return width_; }
    QLineEdit* X1() const { return x1_; }
    QLineEdit* X2() const { return x2_; }
    void Add();
    void Remove();
    void Calculate();
    void ChooseColor();
    // The buttons: 0 OK, 1 Help, 2 Cancel, 3 Apply.
    void Exit(int index);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildEquation();
    QWidget* buildProperties();
    void refill();
    // The list shows the model's lines, the current one selected, and the boxes show it.
    void showList();
    void showLine();
    void enableFrames();

    int graph_;
    std::unique_ptr<CurveListModel> model_;
    QListWidget* curves_ = nullptr;
    QListWidget* choices_ = nullptr;
    QPushButton* add_ = nullptr;
    FlexGrid* stats_ = nullptr;
    QLineEdit *slope_ = nullptr, *sign_ = nullptr, *intercept_ = nullptr, *width_ = nullptr, *x1_ = nullptr,
              *x2_ = nullptr;
    QButtonGroup* styles_ = nullptr;
    QFrame* color_ = nullptr;
    QList<QGroupBox*> frames_;
    // The texts the boxes held when they got the focus.
    QString signOnFocus_, widthOnFocus_, x1OnFocus_, x2OnFocus_;
    bool showing_ = false;
};

}  // namespace tembrel
