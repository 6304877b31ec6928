/*
 * Connects the record list and two Records menu commands to the entry screen inside the main
 * window's MDI area. Each path that needs the screen opens it first and then starts a new record
 * or shows an existing one. Restoring acts only on a screen that is already loaded.
 */
#include "records/ui/EntryScreenHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "database/DatabaseState.h"
#include "records/EntryScreen.h"
#include "records/EntryScreenCommands.h"
#include "records/ListBox.h"
#include "records/ui/frmInputScreen.h"
#include "window/ShellLink.h"

namespace tembrel {
namespace {

// The record of the record list's focus line, else of its first selected line.
int listCurrentRecord() {
    if (const int n = RecordOfLine(ListBox().FocusLine); n > 0) return n;
    for (int p = 1; p <= LineCount(); ++p)
        if (LineSelected(p)) return RecordOfLine(p);
    return 0;
}

class EntryScreenHost final : public EntryScreenLink {
public:
    explicit EntryScreenHost(QMdiArea& area) : area_(&area), plugs_(MainShell().MainCommands()) {
        // The handlers capture this, so they must not be called once the host is gone.
        PlugMenuCommand(plugs_, MenuArray::Records, {1}, [this](int) {
            if (!open()) return;
            mnu_Record_Click(record_command::New);
        });
        PlugMenuCommand(plugs_, MenuArray::Records, {2}, [this](int) {
            // With no focus line and no selection this stores 0; nothing is edited then, but a
            // minimized screen is still restored.
            Database().CurrentRecord = listCurrentRecord();
            if (Database().CurrentRecord > 0) EditRecord(Database().CurrentRecord);
            RestoreEntryScreen();
        });
    }

    void EditRecord(int n) override {
        // The qualified name picks the free function; a plain EditRecord(n) would call this method
        // again without end.
        if (open()) tembrel::EditRecord(n);
    }
    void RestoreEntryScreen() override {
        frmInputScreen* screen = frmInputScreen::Loaded();
        if (!screen) return;
        // Only a minimized window is changed, so a maximized one keeps its size.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()); sub && sub->isMinimized()) sub->showNormal();
    }

private:
    bool open() {
        // The QPointer turns null when Qt destroys the area, so a late command does nothing.
        if (!area_) return false;
        frmInputScreen::Open(*area_);
        return true;
    }

    QPointer<QMdiArea> area_;
    CommandPlugs plugs_;
};

}  // namespace

std::unique_ptr<EntryScreenLink> MakeEntryScreenLink(QMdiArea& area) { return std::make_unique<EntryScreenHost>(area); }

}  // namespace tembrel
