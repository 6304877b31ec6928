// The whole PHREEQC round as a new user makes it on the demo database, with the stand-in program
// in PHREEQC's place: the template holds a few saturation indices and an activity, the samples are
// written and run with "Auto" results, and the run's selected output is imported and saved. Only
// the result values of the samples that were run may change in the database file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <cstring>
#include <filesystem>

#include "ChemistryTestSupport.h"
#include "DemoBuilderFixture.h"
#include "DemoDatabase.h"
#include "DemoTemplate.h"
#include "SampleDatabases.h"
#include "ScopedEnvironment.h"
#include "Screenshot.h"
#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/PathHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/ParameterDefs.h"
#include "database/PhreeqcDatabasePath.h"
#include "database/RecordTable.h"
#include "database/TemplateFile.h"
#include "database/TemplateText.h"
#include "phreeqc/PhreeqcRun.h"
#include "phreeqc/ThermoDatabaseReader.h"
#include "phreeqc/ui/PhreeqcRunner.h"
#include "phreeqc/ui/RunTabPage.h"
#include "phreeqc/ui/frmPhrExport.h"
#include "phreeqc/ui/frmPhrImport.h"
#include "platform/SettingsStore.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/QtText.h"
#include "records/RecordList.h"
#include "records/TextWindows.h"
#include "records/ui/TextScreens.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel::testing {
namespace {

const std::string StandIn = std::string(TEMBREL_SOURCE_DIR) + "/tests/phreeqc/stand-in/phreeqc";

// The results the user adds to the demo template, as the data-structure tab appends them.
const std::vector<MaskParameter>& results() {
    static const std::vector<MaskParameter> added = {
        Labelled(group::PhreeqcMinerals, "#Calcite_si", "Calcite"),
        Labelled(group::PhreeqcMinerals, "#Gypsum_si", "Gypsum"),
        Labelled(group::PhreeqcMinerals, "#Dolomite_si", "Dolomite"),
        Labelled(group::PhreeqcActivities, "#Ca+2_la", "Ca+2"),
    };
    return added;
}

class RunAndImport : public DemoBuilderFixture {
protected:
    void SetUp() override {
        DemoBuilderFixture::SetUp();
        withResultParameters();
        std::filesystem::copy_file(PublishedThermoDatabase("phreeqc.dat"), tmp.file("phreeqc.dat"));
        ASSERT_TRUE(StorePhreeqcDatabasePath(tmp.file("phreeqc.dat")));
        ASSERT_TRUE(ReadPhreeqcDatabase(PhreeqcDatabaseFile()));
        SavePhreeqcProgramSetting(StandIn);
        main = std::make_unique<frmMainMDI>();
        main->resize(1200, 860);
        main->show();
        ui->messages.clear();
    }
    void TearDown() override {
        EmptyTextWindows();
        main.reset();
        DemoBuilderFixture::TearDown();
    }

    // The demo database with the result parameters appended to its template, each record given
    // their missing values, as a rebuild under the longer template leaves it.
    void withResultParameters() {
        const std::string base = tmp.file(demo::DemoBaseName);
        std::vector<MaskParameter> parameters = demo::DemoTemplate();
        const auto oldLength = static_cast<std::size_t>(Database().RecordLength());
        demo::CloseDemoDatabase();
        parameters.insert(parameters.end(), results().begin(), results().end());
        ASSERT_TRUE(WriteFileAtomically(
            base + ".MSK", TemplateFileText(ProgramVersionText(), parameters, demo::DemoRecListColumns())));
        const std::string old = tmp.read(std::string(demo::DemoBaseName) + ".QX3");
        std::string missing;
        const float none = -999;
        for (std::size_t i = 0; i < results().size(); ++i) {
            missing += '\0';
            missing.append(reinterpret_cast<const char*>(&none), sizeof none);
        }
        std::string longer;
        for (std::size_t at = 0; at + oldLength <= old.size(); at += oldLength)
            longer += old.substr(at, oldLength) + missing;
        tmp.write(std::string(demo::DemoBaseName) + ".QX3", longer);
        OpenBuiltDatabase(base + ".QX3");
        FillRecListArr();
        BuildRecList();
    }
    bool waitForTheRun(frmPhrExport& builder) {
        QElapsedTimer clock;
        clock.start();
        while (builder.Runner().Running() && clock.elapsed() < 30000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        QApplication::processEvents();
        return !builder.Runner().Running();
    }

    ScopedEnvironmentVariable dataHome{"XDG_DATA_HOME", PathText(tmp.path())};
    ScopedEnvironmentVariable pause{"STANDIN_PAUSE", "0"};
    SettingsStoreSlot::Scope<> store{std::make_unique<MemorySettingsStore>()};
    TextScreenSlot::Scope<> screens{MakeTextScreens()};
    std::unique_ptr<frmMainMDI> main;
};

TEST_F(RunAndImport, TheResultsOfTheDemoSamplesGoBackIntoThemAndNothingElseChanges) {
    const int samples = Records().RecordTable.Count();
    ASSERT_GT(samples, 1);

    // The samples written, with every result the database can take back, and run.
    frmPhrExport* builder = frmPhrExport::Show(*main->mdiArea(), tmp.file(""));
    ASSERT_NE(builder, nullptr);
    builder->OB_Solution[2]->click();
    builder->lst_solution->selectAll();
    builder->Add();
    RunTabPage* run = builder->Run;
    builder->tabPHREEQC->setCurrentWidget(run);
    run->CB_output->click();
    run->BT_SelOutputDB->click();
    run->cmdCompleteSimulation->click();
    run->BT_PHREEQE->click();
    ASSERT_TRUE(waitForTheRun(*builder));
    ASSERT_TRUE(ui->messages.empty()) << ui->messages.front().text;
    const std::string selected = builder->Builder().Outputs().SelectedOutput;
    ASSERT_TRUE(std::filesystem::exists(selected));

    // The import proposes that file; each row is shown beside its sample's list line.
    const std::string before = tmp.read(std::string(demo::DemoBaseName) + ".QX3");
    frmPhrImport* window = frmPhrImport::Show(*main->mdiArea());
    ASSERT_NE(window, nullptr);
    window->parentWidget()->resize(1100, 600);
    ui->files.push_back(selected);
    window->BT_IN_Filename->click();
    ASSERT_FALSE(ui->fileRequests.empty());
    EXPECT_EQ(ui->fileRequests.back().fileName, selected);
    FlexGrid& grid = *window->grd_results;
    ASSERT_EQ(grid.Rows(), samples + 1);
    for (int row = 1; row <= samples; ++row) {
        const int record = window->Import().Link(row - 1).Record;
        ASSERT_EQ(window->Import().Link(row - 1).Kind, LinkKind::Record) << row;
        EXPECT_EQ(grid.TextMatrix(row, 0),
                  std::to_string(record) + "  " + TrimBlanks(Records().RecordTable[record].ListText()))
            << row;
    }
    const std::string status = FromQt(window->lblStatus->text());
    EXPECT_NE(status.find(std::to_string(samples) + " of samples of the database, 0 new, 0 not linked."),
              std::string::npos)
        << status;
    SaveScreenshot(*window->parentWidget(), tmp, "phreeqc-import-demo.png");

    ui->messages.clear();
    ui->answers.push_back(vbYes);
    window->BT_Save->click();
    ASSERT_EQ(ui->messages.size(), 1u) << ui->messages.back().text;
    EXPECT_EQ(ui->messages[0].text,
              "Results go into " + std::to_string(samples) + " samples; 0 new samples are made. Continue?");

    // The stand-in's fixed results stand in the result parameters of every sample; every other
    // byte of the file is as it was.
    const std::string after = tmp.read(std::string(demo::DemoBaseName) + ".QX3");
    ASSERT_EQ(after.size(), before.size());
    const auto length = static_cast<std::size_t>(Database().RecordLength());
    const std::size_t firstResult = length - results().size() * 5;
    for (int n = 1; n <= samples; ++n) {
        for (const MaskParameter& p : results())
            EXPECT_FLOAT_EQ(Element(n, Parindex(p.Name)), p.Group == group::PhreeqcActivities ? -3.0f : -0.1f)
                << n << " " << p.Name;
        const std::size_t at = static_cast<std::size_t>(n - 1) * length;
        EXPECT_EQ(after.substr(at, firstResult), before.substr(at, firstResult)) << "record " << n;
    }
}

}  // namespace
}  // namespace tembrel::testing
