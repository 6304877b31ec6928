// The results import window as a user meets it: the menu item opens it, a run's selected output is
// chosen and shown beside the samples it came from, Read Simulation names the new samples, and
// Save puts the results into the database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>

#include "ChemistryTestSupport.h"
#include "DemoBuilderFixture.h"
#include "Screenshot.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "phreeqc/PhreeqcTables.h"
#include "phreeqc/ThermoDatabaseReader.h"
#include "phreeqc/ui/frmPhrImport.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/QtText.h"
#include "records/RecordList.h"

namespace tembrel::testing {
namespace {

int code(std::string_view name) { return Parindex(name); }

class ImportWindow : public ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        std::vector<MaskParameter> t = AnalysesTemplate();
        t.push_back(Labelled(group::General, "EH", "Redox potential Eh (V)"));
        t.push_back(Labelled(group::PhreeqcMinerals, "#Calcite_si", "Calcite"));
        t.push_back(Labelled(group::PhreeqcMinerals, "#Gypsum_si", "Gypsum"));
        t.push_back(Labelled(group::PhreeqcMinerals, "#Dolomite_si", "Dolomite"));
        t.push_back(Labelled(group::PhreeqcActivities, "#Ca+2_la", "Ca+2"));
        OpenTemplate(t);
        for (const char* site : {"Spring A", "Well 7", "River gauge"}) {
            const int n = AddSample({{"Ca", {80}}, {"PH", {7.2f}}});
            SampleHeader h;
            ASSERT_TRUE(GetHeader(n, h));
            h.SITE = site;
            h.Location = "Valley";
            ASSERT_TRUE(SaveHeader(n, h));
        }
        FillRecListArr();
        BuildRecList();
        ASSERT_TRUE(ReadPhreeqcDatabase(PublishedThermoDatabase("phreeqc.dat")));
        ui->messages.clear();
        area.resize(1100, 640);
        area.show();
        window = frmPhrImport::Show(area);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        area.closeAllSubWindows();
        ResetPhreeqcTables();
        ChemistryFixture::TearDown();
    }

    // What a run of the three samples writes: their speciation, then two reaction steps.
    std::string run() {
        tmp.write("UNTIT1.pun",
                  "         sim\t       state\t        soln\t      dist_x\t        time\t        step\t          pH\t"
                  "          pe\t        temp\t          Ca\t          Mg\t si_Calcite\t  si_Gypsum\t  la_Ca+2\t"
                  "  d_Calcite\t\n"
                  "           1\t      i_soln\t           1\t         -99\t         -99\t         -99\t         7.2\t"
                  "           4\t      25.000\t  2.0000e-03\t  0.0000e+00\t    -0.1537\t    -2.3201\t  -2.9870\t"
                  "  0.0000e+00\t\n"
                  "           1\t      i_soln\t           2\t         -99\t         -99\t         -99\t         7.2\t"
                  "           4\t      25.000\t  2.0000e-03\t  0.0000e+00\t    -0.1537\t    -2.3201\t  -2.9870\t"
                  "  0.0000e+00\t\n"
                  "           1\t      i_soln\t           3\t         -99\t         -99\t         -99\t         7.2\t"
                  "           4\t      25.000\t  2.0000e-03\t  0.0000e+00\t    -0.1537\t    -2.3201\t  -2.9870\t"
                  "  0.0000e+00\t\n"
                  "           1\t       react\t           1\t         -99\t           0\t           1\t     7.06823\t"
                  "     10.7383\t      25.000\t  2.2000e-03\t  1.0000e-04\t     0.0000\t    -2.2342\t  -2.9512\t"
                  " -2.0000e-04\t\n"
                  "           1\t       react\t           1\t         -99\t           0\t           2\t     7.05439\t"
                  "     10.6675\t      26.000\t  2.4000e-03\t  2.0000e-04\t     0.0000\t    -2.2223\t  -2.9201\t"
                  " -4.0000e-04\t\n");
        return tmp.file("UNTIT1.pun");
    }

    QMdiArea area;
    frmPhrImport* window = nullptr;
};

TEST_F(ImportWindow, TheResultsOfARunGoIntoTheirSamplesAndTheStepsBecomeNewOnes) {
    EXPECT_EQ(window->windowTitle().toStdString(), " Import PHREEQC Results");
    EXPECT_FALSE(window->BT_Save->isEnabled());
    EXPECT_EQ(window->BT_Save->toolTip().toStdString(), "Save results to database");

    ui->files.push_back(run());
    window->BT_IN_Filename->click();
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    EXPECT_EQ(ui->fileRequests[0].title, "Open PHREEQC Output File");
    EXPECT_EQ(window->TB_PunFile->text().toStdString(), tmp.file("UNTIT1.pun"));
    FlexGrid& grid = *window->grd_results;
    ASSERT_EQ(grid.Rows(), 6);
    EXPECT_NE(grid.TextMatrix(1, 0).find("Spring A"), std::string::npos) << grid.TextMatrix(1, 0);
    EXPECT_EQ(grid.TextMatrix(4, 0), "new");
    EXPECT_EQ(grid.TextMatrix(4, 1), "Y");
    const int calcite = window->Import().Columns().ColumnOf(code("#Calcite_si"));
    EXPECT_EQ(grid.TextMatrix(0, calcite), "Calcite");
    EXPECT_EQ(grid.TextMatrix(1, calcite), "-0.1537");
    EXPECT_TRUE(window->BT_Save->isEnabled());
    const std::string status = FromQt(window->lblStatus->text());
    EXPECT_NE(status.find("5 rows: 3 of samples of the database, 2 new, 0 not linked."), std::string::npos) << status;
    EXPECT_NE(status.find("Not imported: dist_x, time, d_Calcite."), std::string::npos) << status;
    SaveScreenshot(*window->parentWidget(), tmp, "phreeqc-import-window.png");

    // Read Simulation asks once; its texts name both new samples.
    int shown = 0;
    window->AskNewSamples = [this, &shown]() -> std::optional<NewSampleTexts> {
        QTimer::singleShot(0, window, [this, &shown] {
            ++shown;
            EXPECT_EQ(QApplication::activeModalWidget(), window->SimSample);
            window->SimSample->txtSampleID->setText("Calcite run");
            window->SimSample->txtSite->setText("Lab");
            window->SimSample->cmdOK->click();
        });
        window->SimSample->exec();
        if (window->SimSample->Exitmode != 1) return std::nullopt;
        return window->SimSample->Texts();
    };
    ui->answers.push_back(vbYes);
    window->BT_Save->click();
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Results go into 3 samples; 2 new samples are made. Continue?");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FLOAT_EQ(Element(n, code("#Calcite_si")), -0.1537f);
        EXPECT_FLOAT_EQ(Element(n, code("Ca")), 80) << "measured values stay";
    }
    ASSERT_EQ(Records().RecordTable.Count(), 5);
    SampleHeader made;
    ASSERT_TRUE(GetHeader(5, made));
    EXPECT_EQ(made.SAMPLEID.str().substr(0, 11), "Calcite run");
    EXPECT_FLOAT_EQ(Element(5, code("Ca")), 2.4e-3f * 1000 * 40.078f);
    EXPECT_EQ(Records().RecordTable[5].ListState, list_state::Selected);
    EXPECT_NE(grid.TextMatrix(5, 0).find("0005"), std::string::npos) << grid.TextMatrix(5, 0);
}

TEST_F(ImportWindow, AFileThatCannotBeReadSaysSoOnceAndLeavesAnEmptyGrid) {
    tmp.write("binary.pun", std::string("\x7F"
                                        "ELF\0\0\x01",
                                        7));
    EXPECT_FALSE(window->OpenFile(tmp.file("binary.pun")));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error reading PUN file. Please check the file format", 0), 0u);
    EXPECT_NE(ui->messages[0].text.find("not a text file"), std::string::npos);
    EXPECT_TRUE(window->TB_PunFile->text().isEmpty());
    EXPECT_FALSE(window->BT_Save->isEnabled());
    EXPECT_EQ(window->grd_results->Rows(), 2);
    EXPECT_EQ(window->grd_results->TextMatrix(1, 0), "");
}

}  // namespace
}  // namespace tembrel::testing
