/*
 * Keeps one parameter window behind a guarded pointer that the free functions share.
 * ShowfrmParamList creates it when the pointer is null, brings it forward and fills the list for
 * the requested type; a choice in the combo box refills it through the same HandleParamList call.
 * With no window loaded, the other functions do nothing or return an empty result.
 */
#include "chemistry/ui/frmParamList.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <algorithm>

#include "chemistry/ParameterPickers.h"
#include "chemistry/ui/ParameterListBox.h"
#include "chemistry/ui/ParameterPickerFillers.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"
#include "platform/ui/Twips.h"

namespace tembrel {
namespace {

// Closing deletes the window (WA_DeleteOnClose), and QPointer then turns null by itself, so the
// next ShowfrmParamList builds a new one.
QPointer<frmParamList>& instance() {
    static QPointer<frmParamList> window;
    return window;
}

// Places in twips: the window's design position and its size when it loads; the list box is
// 1000 twips lower than a window taller than 2100.
constexpr int DesignLeft = 7170, DesignTop = 2820, LoadWidth = 3210, LoadHeight = 2535;
constexpr int ListTop = 360, Margin = 60, ListHeightRule = 2100, ListHeightAllowance = 1000;

}  // namespace

frmParamList::frmParamList(QWidget* owner) : QWidget(owner, TopmostWindowFlags(Qt::Tool)) {
    setObjectName("frmParamList");
    setWindowTitle("Parameters");
    setAttribute(Qt::WA_DeleteOnClose);

    CB_Type = new QComboBox(this);
    CB_Type->setObjectName("CB_Type");
    for (std::string_view caption : ParameterListTypeCaptions) CB_Type->addItem(ToQt(caption));
    ParamList = new ParameterListBox(this);
    ParamList->setObjectName("ParamList");
    // resizeEvent keeps the list's current height while the window is low, so a starting height is
    // set here: 2535 - 1000 = 1535 twips.
    ParamList->resize(TwipsToPixelsX(LoadWidth, this), TwipsToPixelsY(LoadHeight - ListHeightAllowance, this));
    connect(CB_Type, &QComboBox::activated, this, &frmParamList::CB_Type_Click);

    move(TwipsToPixelsX(DesignLeft, this), TwipsToPixelsY(DesignTop, this));
    resize(TwipsToPixelsX(LoadWidth, this), TwipsToPixelsY(LoadHeight, this));
    CB_Type->setCurrentIndex(param_list::All);
    HandleParamList(param_list::All, *ParamList);
    if (ParamList->count() > 0) ParamList->setCurrentRow(0);
}

void frmParamList::CB_Type_Click(int index) { HandleParamList(index, *ParamList); }

void frmParamList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int margin = TwipsToPixelsX(Margin, this);
    const int width = std::max(this->width() - 2 * margin, 1);
    CB_Type->setGeometry(margin, margin, width, CB_Type->sizeHint().height());
    const int top = std::max(TwipsToPixelsY(ListTop, this), CB_Type->geometry().bottom() + margin);
    // The rule counts the window's height with its frame, where the window system tells it.
    const int outer = std::max(frameGeometry().height(), height());
    int listHeight = ParamList->height();
    // An outer height of 3000 twips gives a list of about 2000; at 2100 or less the height stays
    // as it was. The clamp below then limits it to the room under the combo box, with at least 1
    // pixel.
    if (PixelsToTwipsY(outer, this) > ListHeightRule) listHeight = outer - TwipsToPixelsY(ListHeightAllowance, this);
    ParamList->setGeometry(margin, top, width, std::clamp(listHeight, 1, std::max(height() - top, 1)));
}

void ShowfrmParamList(int type) {
    QPointer<frmParamList>& window = instance();
    if (!window) window = new frmParamList(ProgramMainWindow());
    window->show();
    window->raise();
    window->activateWindow();
    window->setFocus();
    // Setting the index from code does not emit activated, so CB_Type_Click does not run and the
    // list has to be filled explicitly afterwards.
    window->CB_Type->setCurrentIndex(type);
    HandleParamList(type, *window->ParamList);
}

frmParamList* LoadedParamList() { return instance(); }

void UnloadParamList() {
    if (frmParamList* window = instance()) window->close();
}

std::vector<std::string> ParamListSelection() {
    const frmParamList* window = instance();
    return window ? window->ParamList->SelectedNames() : std::vector<std::string>{};
}

}  // namespace tembrel
