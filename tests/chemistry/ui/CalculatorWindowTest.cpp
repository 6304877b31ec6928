// The unit calculator window driven through its controls as a user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "chemistry/ui/frmCalculator.h"

// Readable failures of QString comparisons.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tembrel {
namespace {

class CalculatorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ShowCalculator();
        window = LoadedCalculator();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        if (LoadedCalculator()) LoadedCalculator()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void ChooseInput(int position) {
        window->LST_In->setCurrentIndex(position);
        emit window->LST_In->activated(position);
    }
    void ChooseOutput(int position) {
        window->LST_Out->setCurrentIndex(position);
        emit window->LST_Out->activated(position);
    }
    static void Key(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&target, &press);
    }
    // Types over the whole text of a box.
    static void Type(QLineEdit& box, const QString& text) {
        box.selectAll();
        for (QChar ch : text) Key(box, 0, Qt::NoModifier, QString(ch));
    }
    void TypeInput(const QString& text) { Type(*window->InNumber, text); }
    void LeaveInput() {
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(window->InNumber, &leave);
    }

    QString Output() const { return window->outNumber->text(); }
    QString Factor() const { return window->lblFactor->text(); }

    frmCalculator* window = nullptr;
};

TEST_F(CalculatorWindow, ConvertsAsTheUserChoosesWithTheFactorShown) {
    EXPECT_EQ(window->windowTitle(), "Calculator...");
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->InNumber->text(), "0");
    struct Case {
        int input;
        const char* number;
        int output;  // position in the output list
        const char* result;
        const char* factor;
    };
    const Case cases[] = {
        {0, "2", 1, "120.0", "*60.0"},            // l/s to l/mn
        {0, "1", 2, "3.6", "*3.6"},               // l/s to m3/h
        {3, "500", 1, "2000.0", "1/(x/1e6)"},     // conductivity to resistivity
        {11, "10", 4, "4.6743", "*0.4674"},       // SiO2 to Si
        {11, "10", 1, "15.9962", "*1.5996"},      // SiO2 to H4SiO4 (96.115 g/mol)
        {14, "1", 1, "3.0665", "*3.0665"},        // P to PO4 (94.97 g/mol)
        {22, "1.25", 1, "0.001", "/ 1250 mg/l"},  // N2 mg/l to cm3/cm3
        {27, "1", 0, "1970.0", "* 1970 mg/l"},    // CO2 cm3/cm3 to mg/l
        {31, "1", 0, "180.0", "* 180 mg/l"},      // He cm3/cm3 to mg/l
        {3, "0", 1, ".E+0", "1.000"},             // 0 uS: no factor, 0 in the exponent form
    };
    for (const Case& c : cases) {
        ChooseInput(c.input);
        TypeInput(c.number);
        ChooseOutput(c.output);
        EXPECT_EQ(Output(), c.result) << c.input << " " << c.number;
        EXPECT_EQ(Factor(), c.factor) << c.input << " " << c.number;
        EXPECT_TRUE(window->lblFactor->isVisibleTo(window)) << c.input;
    }
}

TEST_F(CalculatorWindow, TheTemperatureBoxesShowForTheirCategories) {
    auto shown = [this](int box) {
        return window->TB[box]->isVisibleTo(window) && window->Lab[box]->isVisibleTo(window);
    };
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));

    // Eh to pe: one temperature, 25 degrees.
    ChooseInput(7);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_EQ(window->Lab[0]->text(), "T (\u00B0C):");
    EXPECT_EQ(window->TB[0]->text(), "25");
    TypeInput("0.2");
    ChooseOutput(1);
    EXPECT_EQ(Output(), "3.382");
    EXPECT_FALSE(window->lblFactor->isVisibleTo(window));

    // Conductivity from T1 to T2: both temperatures once the output is chosen.
    ChooseInput(5);
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    TypeInput("1000");
    ChooseOutput(1);
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(window->Lab[0]->text(), "T1 (\u00B0C):");
    EXPECT_EQ(window->Lab[1]->text(), "T2 (\u00B0C):");
    Type(*window->TB[0], "20");
    Type(*window->TB[1], "25");
    window->cmdDo->click();
    EXPECT_EQ(Output(), "1109.8779");  // 1000 / (1 - 0.099)

    ChooseInput(0);
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
}

TEST_F(CalculatorWindow, TheSameItemCopiesTheInputAndEnterConverts) {
    ChooseInput(9);
    EXPECT_EQ(window->LST_Out->currentText(), "H2SiO3 mg/l");
    TypeInput("2,5x");
    ChooseOutput(0);
    EXPECT_EQ(Output(), "2,5x");
    EXPECT_EQ(Factor(), "1.000");

    ChooseOutput(2);
    EXPECT_EQ(Output(), "");  // no number converts to nothing
    TypeInput("78.1");
    Key(*window->InNumber, Qt::Key_Return);
    EXPECT_EQ(Output(), "60.086");

    // Leaving the box writes a large number in the exponent form, which reads back as itself.
    TypeInput("12350");
    LeaveInput();
    EXPECT_EQ(window->InNumber->text(), "1.235E+4");
    EXPECT_EQ(Output(), "9501.4356");
}

TEST_F(CalculatorWindow, CtrlTHidesItAndPasteFollowsTheClipboard) {
    QApplication::clipboard()->clear();
    window->InNumber->setFocus();
    window->InNumber->deselect();
    window->mnuCopy->trigger();
    EXPECT_FALSE(window->mnuPaste->isEnabled());
    window->InNumber->selectAll();
    window->mnuCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "0");
    EXPECT_TRUE(window->mnuPaste->isEnabled());

    QApplication::setActiveWindow(window);
    Key(*window->InNumber, Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(LoadedCalculator(), window);  // hidden, not unloaded
    ShowCalculator();
    EXPECT_TRUE(window->isVisible());
    window->Botton1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedCalculator(), nullptr);
}

}  // namespace
}  // namespace tembrel
