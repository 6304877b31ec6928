// The floating parameter list, the pickers' fillers and drops from the list into a dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "ProgramTables.h"
#include "SampleDatabases.h"
#include "ScopedParameterCodes.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterPickers.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "chemistry/ui/ParameterListBox.h"
#include "chemistry/ui/ParameterPickerFillers.h"
#include "chemistry/ui/frmParamList.h"
#include "database/DatabaseFile.h"
#include "platform/ui/FlexGrid.h"

namespace tembrel {
namespace {

using Names = std::vector<std::string>;

const Names HeaderNames = {"SITE",      "Location",  "DATE",    "TIME",    "GEOLOGY",
                           "LITHOLOGY", "REFERENCE", "PROJECT", "SAMPLEID"};
const Names MeasuredNames = {"PH", "Ca", "Mg", "Na", "Cl", "SO4", "SIO2", "TDS"};

Names Joined(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Names Items(const QListWidget& list) {
    Names items;
    for (int i = 0; i < list.count(); ++i) items.push_back(list.item(i)->text().toStdString());
    return items;
}

// Sends a drag over the target and drops it there; true when the target took it.
bool Drop(QWidget& target, QPoint at, const QMimeData& data) {
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return enter.isAccepted() && drop.isAccepted();
}

// A template without WTYPE: the header, measured parameters of the groups general to varia, and
// one PHREEQC mineral.
const testing::SampleDataset& ListDataset() {
    static const testing::SampleDataset dataset{"data_Yang_et_al_2020.csv",
                                                {{"", "PH", 1},
                                                 {"", "Ca", 2, 40.078f, 2},
                                                 {"", "Mg", 2, 24.305f, 2},
                                                 {"", "Na", 2, 22.99f, 1},
                                                 {"", "Cl", 3, 35.453f, 1},
                                                 {"", "SO4", 3, 96.06f, 2},
                                                 {"", "SIO2", 4, 60.08f, 1},
                                                 {"", "TDS", 5},
                                                 {"", "#Calcite_si", 7}},
                                                testing::YangDataset().header};
    return dataset;
}

class ParameterListWindow : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetProgramTables();
        testing::OpenBuiltDatabase(testing::BuildSampleDatabase(tmp, "LIST", ListDataset(), 0));
        Chemistry().Thermometers.Init();
    }
    void TearDown() override {
        UnloadParamList();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CloseDatabaseFile();
        testing::ResetProgramTables();
    }

    // Selects the list's items of these names, and no other.
    static void Select(const Names& names) {
        ParameterListBox& list = *LoadedParamList()->ParamList;
        list.clearSelection();
        for (const std::string& name : names)
            for (QListWidgetItem* item : list.findItems(QString::fromStdString(name), Qt::MatchExactly))
                item->setSelected(true);
    }
    static std::unique_ptr<QMimeData> Dragged() {
        return std::unique_ptr<QMimeData>(LoadedParamList()->ParamList->DragData());
    }

    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    testing::ScopedParameterCodes codes;
};

TEST_F(ParameterListWindow, TheFiveListTypesShowTheTemplatesParameters) {
    Chemistry().GeoFunctions.Item(1)->mActive = false;
    Chemistry().Thermometers.Item(20)->mActive = false;
    ShowfrmParamList(param_list::All);
    frmParamList* window = LoadedParamList();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Parameters");
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // WTYPE and COMMENT stand between the header and the values; DBINDEX is never listed.
    EXPECT_EQ(Items(*window->ParamList), Joined({HeaderNames, {"WTYPE", "COMMENT"}, MeasuredNames, {"#Calcite_si"}}));
    EXPECT_EQ(window->ParamList->Columns(), 2);

    ShowfrmParamList(param_list::Measured);
    EXPECT_EQ(window->CB_Type->currentText(), "Measured parameters");
    EXPECT_EQ(Items(*window->ParamList), MeasuredNames);
    ShowfrmParamList(param_list::Modeled);
    EXPECT_EQ(Items(*window->ParamList), Names{"#Calcite_si"});
    EXPECT_EQ(window->ParamList->Columns(), 2);

    // The inactive calculated quantity and geothermometer are left out; one column each.
    window->CB_Type->setCurrentIndex(param_list::Calculated);
    emit window->CB_Type->activated(param_list::Calculated);
    const Names calculated = Items(*window->ParamList);
    ASSERT_EQ(calculated.size(), 19u);
    EXPECT_EQ(calculated.front(), "Sum Anions");
    EXPECT_EQ(window->ParamList->Columns(), 1);
    ShowfrmParamList(param_list::Geothermometers);
    const Names thermometers = Items(*window->ParamList);
    ASSERT_EQ(thermometers.size(), 19u);
    EXPECT_EQ(thermometers.front(), "SiO2 Am");
    EXPECT_EQ(window->ParamList->Columns(), 1);

    // One instance.
    ShowfrmParamList(param_list::All);
    EXPECT_EQ(LoadedParamList(), window);
}

TEST_F(ParameterListWindow, ItLoadsWithTheFirstItemSelectedAndDragsTheSelectionInListOrder) {
    ShowfrmParamList(param_list::All);
    // Loading selected the first item; showing refilled the list.
    UnloadParamList();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(LoadedParamList(), nullptr);
    frmParamList loaded;
    EXPECT_EQ(loaded.ParamList->SelectedNames(), Names{"SITE"});

    ShowfrmParamList(param_list::Measured);
    Select({"SO4", "Ca"});
    const auto data = Dragged();
    EXPECT_EQ(DroppedParameterNames(data.get()), (Names{"Ca", "SO4"}));
    Select({});
    EXPECT_EQ(Dragged(), nullptr);
}

TEST_F(ParameterListWindow, ADialogTakesDropsIntoItsListBoxSingleBoxAndGrid) {
    QDialog dialog;
    auto* listBox = new QLineEdit("Na", &dialog);
    auto* singleBox = new QLineEdit("Na", &dialog);
    auto* grid = new FlexGrid(&dialog);
    grid->SetRows(4);
    grid->SetCols(3);
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* w : std::initializer_list<QWidget*>{listBox, singleBox, grid}) layout->addWidget(w);
    AcceptParameterDrops(*listBox, drop_target::ParameterList);
    int singleDrops = 0;
    AcceptParameterDrops(*singleBox, drop_target::OneParameter, [&] { ++singleDrops; });
    AcceptParameterDrops(*grid);
    dialog.resize(400, 400);
    dialog.show();
    QApplication::processEvents();

    ShowfrmParamList(param_list::Measured);
    Select({"Ca", "Mg"});
    auto data = Dragged();
    ASSERT_TRUE(Drop(*listBox, {5, 5}, *data));
    EXPECT_EQ(listBox->text(), "Na,Ca,Mg");

    // Two names onto a box that takes one are refused.
    singleBox->selectAll();
    EXPECT_FALSE(Drop(*singleBox, {5, 5}, *data));
    EXPECT_EQ(singleBox->text(), "Na");
    EXPECT_EQ(singleDrops, 0);

    // Onto a cell: it becomes the current cell and ends with the last name.
    const QRect cell = grid->visualRect(grid->Model().CellIndex(2, 2));
    ASSERT_TRUE(Drop(*grid->viewport(), cell.center(), *data));
    EXPECT_EQ(grid->TextMatrix(2, 2), "Mg");
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 2);

    Select({"Ca"});
    data = Dragged();
    ASSERT_TRUE(Drop(*singleBox, {5, 5}, *data));
    EXPECT_EQ(singleBox->text(), "Ca");
    EXPECT_EQ(singleDrops, 1);

    // Beside the cells, and anything that is no parameter from the list, change nothing.
    EXPECT_FALSE(Drop(*grid->viewport(), {grid->viewport()->width() - 2, grid->viewport()->height() - 2}, *data));
    QMimeData text;
    text.setText("Cl");
    EXPECT_FALSE(Drop(*listBox, {5, 5}, text));
    EXPECT_FALSE(Drop(*grid->viewport(), cell.center(), text));
    EXPECT_EQ(listBox->text(), "Na,Ca,Mg");
    EXPECT_EQ(grid->TextMatrix(2, 2), "Mg");
    EXPECT_EQ(grid->TextMatrix(1, 1), "");
}

TEST(Fillcombo, EmptiesTheBoxFillsItByKindAndSelectsTheFirstItem) {
    testing::ResetProgramTables();
    struct Case {
        int kind;
        int count;
        const char* first;  // the item selected
    };
    const Case cases[] = {
        {combo::Units, 5, "mg/l"},
        {combo::HeaderParameters, 2, "none"},  // no template open
        {combo::Cations, 0, ""},
        {combo::Operators, 4, "<"},
        {combo::NumberFormats, 19, "Auto"},
        {combo::Minerals, 1, ""},  // no phase read
        {combo::PhreeqcUnits, 21, "mol/l"},
        {0, 0, ""},
        {8, 0, ""},
    };
    for (const Case& c : cases) {
        QComboBox box;
        box.addItems({"left", "from", "before"});
        box.setCurrentIndex(2);
        Fillcombo(box, c.kind);
        EXPECT_EQ(box.count(), c.count) << c.kind;
        EXPECT_EQ(box.currentIndex(), c.count > 0 ? 0 : -1) << c.kind;
        EXPECT_EQ(box.currentText().toStdString(), c.first) << c.kind;
    }
}

}  // namespace
}  // namespace tembrel
