// The input builder window as a new user meets it on the demo database with phreeqc.dat: every
// sample added at once, one sample reviewed with pe from a phase, a typed pure water; the file
// passes the checker and carries the stored values.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "DemoBuilderFixture.h"
#include "InputChecker.h"
#include "Screenshot.h"
#include "chemistry/ParameterCodes.h"
#include "phreeqc/PhreeqcTables.h"
#include "phreeqc/ThermoDatabaseReader.h"
#include "phreeqc/ui/frmPhrExport.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"

namespace tembrel::testing {
namespace {

class BuilderWindow : public DemoBuilderFixture {
protected:
    void SetUp() override {
        DemoBuilderFixture::SetUp();
        ASSERT_TRUE(ReadPhreeqcDatabase(PublishedThermoDatabase("phreeqc.dat")));
        area.resize(1100, 800);
        area.show();
        window = frmPhrExport::Show(area, tmp.file(""));
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        area.closeAllSubWindows();
        DemoBuilderFixture::TearDown();
    }
    int rowOf(const std::string& element) const {
        for (int r = 1; r < window->GRD_Sample->Rows(); ++r)
            if (window->GRD_Sample->TextMatrix(r, 0) == element) return r;
        ADD_FAILURE() << element;
        return 0;
    }

    QMdiArea area;
    frmPhrExport* window = nullptr;
};

TEST_F(BuilderWindow, ANewUserAddsSamplesAReviewedOneAndATypedWater) {
    EXPECT_EQ(window->windowTitle().toStdString(), "PHREEQC Input - " + tmp.file("UNTIT1.IN"));
    const QAbstractItemModel& shown = *window->lst_solution->model();
    ASSERT_EQ(shown.rowCount(), static_cast<int>(ListedLines().size()));
    EXPECT_EQ(shown.index(shown.rowCount() - 1, 0).data().toString(), ToQt(ListedLines().back().Text));

    // Every sample of the database.
    window->OB_Solution[2]->click();
    EXPECT_FALSE(window->CB_DefUnit->isEnabled());
    window->lst_solution->selectAll();
    window->Add();
    const int samples = shown.rowCount();
    EXPECT_EQ(window->lstSumSolutions->count(), samples);

    // One clicked and reviewed: pe by equilibrium with O2(g).
    window->lst_solution->clearSelection();
    window->lst_solution->selectionModel()->select(shown.index(0, 0), QItemSelectionModel::Select);
    window->ReviewLine(0);
    const RecordLine first = ListedLines().front();
    EXPECT_EQ(window->TB_SolutionInd->text().toInt(), first.Record);
    window->OB_pe[1]->click();
    EXPECT_TRUE(window->CB_pePhase->isEnabled());
    window->CB_pePhase->setCurrentText("O2(g)");
    window->TB_SolutionInd->setText(QString::number(samples + 1));
    window->Add();

    // A pure water in mg/l with alkalinity as CaCO3 and a nitrate.
    window->OB_Solution[0]->click();
    EXPECT_EQ(window->CB_DefUnit->currentText(), "mg/l");
    window->OB_pe[0]->click();
    window->GRD_Sample->SetTextMatrix(rowOf("Alkalinity"), 1, "as CaCO3");
    window->GRD_Sample->SetTextMatrix(rowOf("Alkalinity"), 2, "120");
    window->GRD_Sample->SetTextMatrix(rowOf("N(+5)"), 2, "12.5");
    window->TB_SolutionInd->setText(QString::number(samples + 2));
    window->Add();
    EXPECT_EQ(window->TB_SolutionInd->text().toInt(), samples + 3);
    EXPECT_EQ(window->lstSumSolutions->count(), samples + 2);
    EXPECT_EQ(window->CB_Solution->count(), samples + 2);
    EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;

    const std::string written = tmp.read("UNTIT1.IN");
    const InputChecker checker(PublishedThermoDatabase("phreeqc.dat"));
    EXPECT_EQ(checker.Check(written), std::vector<std::string>{});
    EXPECT_NE(written.find("\tpe 4 O2(g) 0\n"), std::string::npos);
    EXPECT_NE(written.find("\tAlkalinity\t120  as CaCO3\n\tN(+5)\t12.5  as NO3\n"), std::string::npos);
    // The stored values of the first sample, recomputed in mmol/l.
    float ca = 0;
    ASSERT_TRUE(Fillvalue(first.Record, Parindex(std::string_view("Ca")), 2, ca));
    EXPECT_NE(written.find("\tCa\t" + GeneralSingleText(ca) + "\n"), std::string::npos);

    window->tabPHREEQC->setCurrentIndex(0);
    window->SSTab1->setCurrentIndex(0);
    SaveScreenshot(*window, tmp, "phreeqc-solution-tab.png");
}

TEST_F(BuilderWindow, ATypedCellThatIsNoNumberComesBackAndTheRowIsWrittenAsItWas) {
    window->OB_Solution[0]->click();
    const int ca = rowOf("Ca");
    window->GRD_Sample->SetTextMatrix(ca, 2, "40");
    window->GRD_Sample->SetRow(ca);
    window->GRD_Sample->SetCol(2);
    GridCellEdit(*window->TB_Sample, *window->GRD_Sample, 0);
    window->TB_Sample->setText("abc");
    window->Add();
    EXPECT_EQ(window->GRD_Sample->TextMatrix(ca, 2), "40");
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"'abc' is not a number; the cell keeps what it held."});
    EXPECT_NE(tmp.read("UNTIT1.IN").find("\tCa\t40\n"), std::string::npos);
}

TEST_F(BuilderWindow, EachSourceEnablesItsOwnControls) {
    struct Case {
        int source;
        bool modelledCombo, recordList, defaultUnit;
    };
    for (const Case& c : {Case{2, false, true, false}, Case{1, true, false, true}, Case{0, false, false, true}}) {
        SCOPED_TRACE(c.source);
        window->OB_Solution[static_cast<std::size_t>(c.source)]->click();
        EXPECT_EQ(window->CB_Solution->isEnabled(), c.modelledCombo);
        EXPECT_EQ(window->lst_solution->isEnabled(), c.recordList);
        EXPECT_EQ(window->CB_DefUnit->isEnabled(), c.defaultUnit);
    }
    // Pure water puts its boxes back and clears typed concentrations.
    window->GRD_Sample->SetTextMatrix(rowOf("Ca"), 2, "40");
    window->TB_Ph->setText("8.1");
    window->OB_Solution[0]->click();
    EXPECT_EQ(window->TB_Ph->text(), "7");
    EXPECT_EQ(window->TB_pe->text(), "4");
    EXPECT_EQ(window->txtSolTemp->text(), "25");
    EXPECT_EQ(window->GRD_Sample->TextMatrix(rowOf("Ca"), 2), "");
    // The row units follow the default unit's family.
    window->CB_DefUnit->setCurrentText("mg/kgw");
    emit window->CB_DefUnit->activated(window->CB_DefUnit->currentIndex());
    ASSERT_EQ(window->cboRecUnit->count(), 3);
    EXPECT_EQ(window->cboRecUnit->itemText(0), "g/kgw");
    EXPECT_EQ(window->cboRecUnit->itemText(2), "ug/kgw");
}

TEST_F(BuilderWindow, OnlyEquilibrationWithAPhaseEnablesThePhaseAndItsIndex) {
    struct Frame {
        std::array<QRadioButton*, 3>& options;
        QComboBox* phase;
        QLineEdit* si;
    };
    for (const Frame& f : {Frame{window->OB_pH, window->CB_phPhase, window->TB_pHSI},
                           Frame{window->OB_pe, window->CB_pePhase, window->TB_peSI}}) {
        for (int option : {1, 2, 0}) {
            SCOPED_TRACE(f.phase->objectName().toStdString() + " " + std::to_string(option));
            f.options[static_cast<std::size_t>(option)]->click();
            EXPECT_EQ(f.phase->isEnabled(), option == 1);
            EXPECT_EQ(f.si->isEnabled(), option == 1);
        }
    }
}

TEST_F(BuilderWindow, ChangingTheDefaultUnitAfterARowUnitWarnsOfMixedUnitsUntilTheSourceIsChosenAgain) {
    const std::string warning =
        "If you mix different types of units\nsuch as mg/l and mmol/l your output file will not\nrun correctly by "
        "PHREEQC";
    auto chooseDefault = [this](const char* unit) {
        window->CB_DefUnit->setCurrentText(unit);
        emit window->CB_DefUnit->activated(window->CB_DefUnit->currentIndex());
    };
    window->OB_Solution[0]->click();
    chooseDefault("mmol/l");
    EXPECT_TRUE(ui->messages.empty());
    emit window->cboRecUnit->activated(0);  // a row unit chosen in the grid
    chooseDefault("mg/l");
    EXPECT_EQ(ui->texts(), std::vector<std::string>{warning});
    ui->messages.clear();
    window->OB_Solution[0]->click();
    chooseDefault("mmol/l");
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel::testing
