#include "chemistry/ui/frmCalculator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/EditClipboard.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"
#include "platform/ui/Twips.h"

namespace tembrel {
namespace {

QPointer<frmCalculator>& instance() {
    static QPointer<frmCalculator> window;
    return window;
}

constexpr int DesignWidth = 4845, DesignHeight = 2265;

// A label or box shows the text and visibility the calculator gives it; a box being typed into
// keeps its own text.
void Show(QLabel& label, const CalculatorField& field) {
    label.setText(ToQt(field.text));
    label.setVisible(field.visible);
}
void Show(QLineEdit& box, const CalculatorField& field) {
    if (FromQt(box.text()) != field.text) box.setText(ToQt(field.text));
    box.setVisible(field.visible);
}

// Hidden controls keep their place, so the fixed window does not change its look.
template <class Widget>
Widget* Keeping(Widget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

}  // namespace

frmCalculator::frmCalculator(QWidget* owner) : QWidget(owner, TopmostWindowFlags(Qt::Dialog)) {
    setObjectName("frmCalculator");
    setWindowTitle("Calculator...");
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frame = new QGroupBox(this);
    LST_In = new QComboBox(frame);
    LST_In->setObjectName("LST_In");
    for (std::string_view item : CalculatorInputItems()) LST_In->addItem(ToQt(item));
    // The output list also shows the input item's text until an output is chosen.
    LST_Out = new QComboBox(frame);
    LST_Out->setObjectName("LST_Out");
    LST_Out->setEditable(true);
    LST_Out->setInsertPolicy(QComboBox::NoInsert);
    LST_Out->lineEdit()->setReadOnly(true);
    InNumber = new QLineEdit(frame);
    InNumber->setObjectName("InNumber");
    outNumber = new QLineEdit(frame);
    outNumber->setObjectName("outNumber");
    outNumber->setReadOnly(true);
    cmdDo = new QToolButton(frame);
    cmdDo->setObjectName("cmdDo");
    cmdDo->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    cmdDo->setToolTip("convert");
    lblFactor = Keeping(new QLabel(frame));
    lblFactor->setObjectName("lblFactor");
    lblFactor->setAlignment(Qt::AlignCenter);
    for (int box : {0, 1}) {
        Lab[box] = Keeping(new QLabel(frame));
        Lab[box]->setObjectName(QString("Lab%1").arg(box));
        TB[box] = Keeping(new QLineEdit(frame));
        TB[box]->setObjectName(QString("TB%1").arg(box));
    }

    auto* grid = new QGridLayout(frame);
    grid->addWidget(LST_In, 0, 0, 1, 2);
    grid->addWidget(LST_Out, 0, 3, 1, 2);
    grid->addWidget(InNumber, 1, 0, 1, 2);
    grid->addWidget(cmdDo, 1, 2, Qt::AlignCenter);
    grid->addWidget(outNumber, 1, 3, 1, 2);
    grid->addWidget(lblFactor, 2, 0, 1, 5);
    grid->addWidget(Lab[0], 3, 0);
    grid->addWidget(TB[0], 3, 1);
    grid->addWidget(Lab[1], 3, 3);
    grid->addWidget(TB[1], 3, 4);

    Botton1 = new QPushButton("Close", this);
    Botton1->setObjectName("Botton1");
    EscapeClicks(*this, *Botton1);
    Botton1->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(Botton1, 0, Qt::AlignRight);
    buildMenus();

    connect(LST_In, &QComboBox::activated, this, &frmCalculator::LST_In_Click);
    connect(LST_Out, &QComboBox::activated, this, &frmCalculator::LST_Out_Click);
    connect(InNumber, &QLineEdit::textEdited, this,
            [this](const QString& text) { calculator_.SetInputText(FromQt(text)); });
    connect(InNumber, &QLineEdit::returnPressed, this, &frmCalculator::Convert);
    InNumber->installEventFilter(this);
    for (int box : {0, 1})
        connect(TB[box], &QLineEdit::textEdited, this,
                [this, box](const QString& text) { calculator_.SetTemperatureText(box, FromQt(text)); });
    connect(cmdDo, &QToolButton::clicked, this, &frmCalculator::Convert);
    connect(Botton1, &QPushButton::clicked, this, &QWidget::close);
    // Ctrl+T shows the calculator from the data windows and hides it from anywhere inside it.
    auto* hideKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(hideKey, &QShortcut::activated, this, &QWidget::hide);

    for (std::string_view item : calculator_.OutputItems()) LST_Out->addItem(ToQt(item));
    Mirror();
    layout->activate();
    setFixedSize(sizeHint().expandedTo(QSize(TwipsToPixelsX(DesignWidth, this), TwipsToPixelsY(DesignHeight, this))));
}

void frmCalculator::buildMenus() {
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu("&File");
    mnuClose = file->addAction("&Close");
    connect(mnuClose, &QAction::triggered, this, &QWidget::close);
    QMenu* edit = bar->addMenu("&Edit");
    mnuCut = edit->addAction("Cu&t");
    mnuCut->setShortcut(QKeySequence("Ctrl+X"));
    mnuCopy = edit->addAction("&Copy");
    mnuCopy->setShortcut(QKeySequence("Ctrl+C"));
    mnuPaste = edit->addAction("&Paste");
    mnuPaste->setShortcut(QKeySequence("Ctrl+V"));
    connect(mnuCut, &QAction::triggered, this, [this] { EditClipboard(clipCut); });
    connect(mnuCopy, &QAction::triggered, this, [this] { EditClipboard(clipCopy); });
    connect(mnuPaste, &QAction::triggered, this, [this] { EditClipboard(clipPaste); });
    layout()->setMenuBar(bar);
}

void frmCalculator::LST_In_Click(int position) {
    calculator_.ChooseInput(position);
    LST_Out->clear();
    for (std::string_view item : calculator_.OutputItems()) LST_Out->addItem(ToQt(item));
    Mirror();
}

void frmCalculator::LST_Out_Click(int position) {
    calculator_.ChooseOutput(position);
    Mirror();
}

void frmCalculator::Convert() {
    calculator_.Convert();
    Mirror();
}

void frmCalculator::Mirror() {
    if (LST_In->currentIndex() != calculator_.InputIndex()) LST_In->setCurrentIndex(calculator_.InputIndex());
    LST_Out->setEditText(ToQt(calculator_.OutputShown()));
    Show(*InNumber, {calculator_.InputText(), true});
    outNumber->setText(ToQt(calculator_.OutputText()));
    Show(*lblFactor, calculator_.Factor());
    for (int box : {0, 1}) {
        Show(*TB[box], calculator_.Temperature(box));
        Show(*Lab[box], calculator_.TemperatureLabel(box));
    }
}

// Leaving the input box writes a very large or small number in the exponent form and converts.
bool frmCalculator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == InNumber && event->type() == QEvent::FocusOut) {
        calculator_.LeaveInput();
        Mirror();
    }
    return QWidget::eventFilter(watched, event);
}

void frmCalculator::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (isMinimized()) showNormal();
        EnablePaste();
    }
}

void frmCalculator::EditClipboard(int operation) {
    if (QWidget* control = focusWidget()) tembrel::EditClipboard(operation, *control);
    EnablePaste();
}

void frmCalculator::EnablePaste() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    mnuPaste->setEnabled(data && data->hasText());
}

void ShowCalculator() {
    QPointer<frmCalculator>& window = instance();
    if (!window) window = new frmCalculator(ProgramMainWindow());
    window->show();
    window->raise();
    window->activateWindow();
}

frmCalculator* LoadedCalculator() { return instance(); }

}  // namespace tembrel
