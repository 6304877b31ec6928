/*
 * Rebuilds the open database under a changed template. The new template text, the source code of
 * each value slot and the expected file length are worked out from the old state in memory; the
 * new files are then written under temporary names, committed together, read back and loaded. The
 * steps report trouble by throwing Failure, which RebuildDatabase alone catches, so the order of
 * the steps decides what has to be undone. The order of the entries, group by group, is shared by
 * the code lookup and the slot sources, and the two must agree on it.
 */
#include "workspace/RebuildDatabase.h"

#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "base/AtomicFile.h"
#include "base/PathHelpers.h"
#include "base/TextHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/TemplateEditing.h"
#include "database/TemplateFile.h"
#include "database/TemplateText.h"
#include "graph/GraphSlots.h"
#include "graph/OpenGraphs.h"
#include "platform/UserInterface.h"
#include "workspace/LoadDatabase.h"
#include "workspace/MainWindowLink.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

// Thrown by the steps below; the description becomes the middle of the one message RebuildDatabase
// shows, so it has no full stop of its own.
struct Failure {
    ShownText description;
};

// The entries a template file holds, in its order: group by group, without those of no label.
std::vector<const MaskParameter*> inFileOrder(const std::vector<MaskParameter>& entries) {
    // The pointers lead into entries, which must outlive the result. Entries of one group keep the
    // order they were given in.
    std::vector<const MaskParameter*> ordered;
    for (int g = 0; g < GroupCount; ++g)
        for (const MaskParameter& e : entries)
            if (e.Group == g && !e.Label.empty()) ordered.push_back(&e);
    return ordered;
}

// The files that replace the open ones, each under a temporary name beside its target until they
// are committed together; whatever is left of them goes when this does.
struct NewFiles {
    // settingsCopy stays empty when the database has no settings file, and commit then leaves it
    // out.
    std::optional<TemporaryFile> settingsCopy, settings, mask, database;
};

// Builds the file inside the caller's optional, so that it lives until the commit and goes with
// NewFiles when a Failure is thrown.
TemporaryFile& besideFile(std::optional<TemporaryFile>& file, const std::string& target) {
    file.emplace(target);
    if (!file->ok()) throw Failure{"no file can be made beside " + ShownPath(target) + " (" + file->error() + ")"};
    return *file;
}

void writeTemplate(NewFiles& files, const std::string& text) {
    const std::string& path = Database().MaskPath;
    if (FileResult written = besideFile(files.mask, path).Write(text); !written)
        throw Failure{"the new template " + ShownPath(path) + " could not be written (" + written.error + ")"};
}

void copyRecords(NewFiles& files, const SlotSources& sources, int records) {
    TemporaryFile& database = besideFile(files.database, Database().DatabasePath);
    ShownText error;
    const CopyResult copied = CopyRecordsProc(database.path(), copy_mode::All, sources, error);
    // A copy that reports success but wrote another number of records than the record table counts
    // is a failure too.
    if (!copied || copied.written != records)
        throw Failure{"the records could not be copied into the new database (" + error + ")"};
}

// The old settings as the ".BAK" copy, the new ones made from the defaults (in memory too).
void prepareSettings(NewFiles& files) {
    const std::string& path = Database().SettingsPath;
    std::string bytes, error;
    if (FileExists(path)) {
        if (!ReadWholeFile(path, bytes, &error)) throw Failure{ShownPath(path) + " could not be read (" + error + ")"};
        const std::string copy = path + ".BAK";
        if (FileResult written = besideFile(files.settingsCopy, copy).Write(bytes); !written)
            throw Failure{ShownPath(copy) + " could not be written (" + written.error + ")"};
    }
    // This puts the defaults into memory before it writes its file, so the old settings may be
    // gone from memory even when it fails.
    if (FileResult prepared = PrepareDefaultSettings(files.settings); !prepared)
        throw Failure{"the new settings could not be written (" + prepared.error + ")"};
}

void commit(NewFiles& files, KeptFiles& kept) {
    const DatabaseState& db = Database();
    // The replacements point into files, which must stay alive until the commit is over.
    std::vector<Replacement> replacements;
    if (files.settingsCopy) replacements.push_back({&*files.settingsCopy, db.SettingsPath + ".BAK"});
    replacements.push_back({&*files.settings, db.SettingsPath});
    replacements.push_back({&*files.mask, db.MaskPath});
    replacements.push_back({&*files.database, db.DatabasePath});
    if (FileResult replaced = CommitTogether(replacements, kept); !replaced)
        throw Failure{"the files could not be replaced (" + replaced.error + ")"};
}

// The replaced files read back before anything is taken from them: the template as written, the
// database a whole number of records of the new template.
void readBack(const std::string& templateText, std::uint64_t databaseLength) {
    const DatabaseState& db = Database();
    std::string bytes, error;
    if (!ReadWholeFile(db.MaskPath, bytes, &error) || bytes != templateText)
        throw Failure{"the new template " + ShownPath(db.MaskPath) + " does not read back as it was written" +
                      (error.empty() ? std::string() : " (" + error + ")")};
    // Only the length is compared here; whether the database can be opened is left to reload.
    std::error_code ec;
    const std::uintmax_t length = std::filesystem::file_size(FileSystemPath(db.DatabasePath), ec);
    if (ec || length != databaseLength)
        throw Failure{"the new database " + ShownPath(db.DatabasePath) + " does not read back as it was written"};
}

void reload() {
    ShownText error;
    // A database that loads but cannot be written also counts as a failure, so the old files come
    // back.
    if (ReloadDatabase(error) != LoadResult::Loaded || !DatabaseWritable())
        throw Failure{"the rebuilt database could not be opened" + (error.empty() ? ShownText() : " (" + error + ")")};
}

// After a failure: the old files are in place again; memory is taken from them anew.
void reopenOld(ShownText& message) {
    ShownText error;
    // Nothing is added to the message when the old database loads, as the message already says
    // that all is as it was.
    if (ReloadDatabase(error) == LoadResult::Loaded) return;
    message = message + "\n" + "The database could not be opened again" +
              (error.empty() ? ShownText() : " (" + error + ")") + "; open it again with File > Open.";
    OpenEmptyDatabase();
}

void removeDefaultSheetSettings() {
    const std::string path = FindCompanionFile(Database().WorkPath + "/DEFAULT.RPT");
    std::error_code ec;
    // remove returns false without an error when the file does not exist. A real error is only
    // told: the rebuild is complete by then and still counts as a success.
    if (!std::filesystem::remove(FileSystemPath(path), ec) && ec && ec != std::errc::no_such_file_or_directory)
        Message("The spreadsheet settings " + ShownPath(path) +
                    " made for the former structure could not be removed (" + ec.message() + ").",
                mb::Exclamation);
}

}  // namespace

// Codes count from 1 and the first match wins. With PH in group 0 and NA in group 1, both
// labelled, PH is 1 and NA is 2, whatever their order in entries; WTYPE is then 3, COMMENT 4 and
// DBINDEX 5.
int TemplateCodeOf(const std::vector<MaskParameter>& entries, std::string_view name) {
    const std::vector<const MaskParameter*> ordered = inFileOrder(entries);
    const int count = static_cast<int>(ordered.size());
    for (int i = 0; i < count; ++i)
        if (SameShortName(ordered[static_cast<std::size_t>(i)]->Name, name)) return i + 1;
    if (SameShortName(name, "WTYPE")) return count + 1;
    if (SameShortName(name, "COMMENT")) return count + 2;
    if (SameShortName(name, "DBINDEX")) return count + 3;
    return 0;
}

std::vector<RecListColumn> TemplateColumnsOf(const std::vector<MaskParameter>& entries,
                                             const std::vector<NamedColumn>& columns) {
    std::vector<RecListColumn> resolved;
    // A name that the new template lacks keeps its column with code 0, so the result has as many
    // columns as were given, in the same order.
    for (const NamedColumn& c : columns) resolved.push_back({TemplateCodeOf(entries, c.Name), c.Width});
    return resolved;
}

SlotSources SlotSourcesOf(const std::vector<MaskParameter>& entries) {
    const DatabaseState& db = Database();
    const std::vector<const MaskParameter*> ordered = inFileOrder(entries);
    std::set<int> claimed;
    // The origins of the loaded entries are claimed before any name is looked up; otherwise an
    // entry matched by name could take the values of a loaded entry that comes later in the order.
    for (const MaskParameter* e : ordered)
        if (e->Origin > 0) claimed.insert(e->Origin);
    // Finding a code also claims it, so two entries of one name cannot both get it. If codes 8 and
    // 9 are the value parameters NA and CA and a loaded entry has origin 8, a lookup of NA gives 0
    // and the first lookup of CA gives 9.
    auto byName = [&](std::string_view name) {
        for (int code = db.FirstValueParameter; code <= db.ParameterCount; ++code)
            if (SameShortName(db.Parameters[static_cast<std::size_t>(code)].Name, name) && claimed.insert(code).second)
                return code;
        return 0;
    };
    SlotSources sources;
    std::set<int> used;
    for (const MaskParameter* e : ordered) {
        // Header entries have no value slot, so they add nothing to the list, not even a 0.
        if (e->Group == group::Header) continue;
        int code = e->Origin == OriginByName ? byName(e->Name) : e->Origin;
        // A slot is filled from a value parameter only, and from each one once.
        if (!db.IsValueCode(code) || !used.insert(code).second) code = 0;
        // A slot without a source still gets its 0: the place in this list is the slot's number,
        // and its size sets the record length.
        sources.push_back(code);
    }
    return sources;
}

bool RebuildDatabase(const std::vector<MaskParameter>& entries, const std::vector<NamedColumn>& columns) {
    DatabaseState& db = Database();
    if (DatabaseReadOnly() || !DatabaseWritable()) {
        Message("The database " + ShownPath(db.DatabasePath) + " cannot be written" +
                    (db.ReadOnlyReason.empty() ? ShownText() : ": " + db.ReadOnlyReason) +
                    ". Its structure was not changed.",
                mb::Exclamation);
        return false;
    }
    // Entries without a label are not counted, as the template file leaves them out.
    if (!TemplateSizeAccepted(static_cast<int>(inFileOrder(entries).size()))) return false;
    BusyPointer busy;
    // Graphs and data windows show the former structure; the settings made from the defaults
    // empty the graph tables.
    if (NoOfGraphs() > 0) CloseGraphScreens();
    MainWindow().UnloadDataWindows();

    // The count, the template text and the sources are taken here, while memory still describes
    // the old template; reload replaces that state.
    const int records = Records().RecordTable.Count();
    const std::string templateText =
        TemplateFileText(ProgramVersionText(), entries, TemplateColumnsOf(entries, columns));
    const SlotSources sources = SlotSourcesOf(entries);
    // For 10 records of 5 slots this is 10 * (HeaderLength + 5 * SlotLength) bytes.
    const std::uint64_t newLength =
        static_cast<std::uint64_t>(records) * static_cast<std::uint64_t>(HeaderLength + SlotLength * sources.size());
    bool memoryChanged = false;
    try {
        NewFiles files;
        writeTemplate(files, templateText);
        copyRecords(files, sources, records);
        // Set before the call, as prepareSettings can fail with the defaults already in memory.
        // Until here only temporary files were written, so a failure needs no reopening.
        memoryChanged = true;
        prepareSettings(files);
        KeptFiles kept;
        commit(files, kept);
        // Once the new files are in place, a failure must put the old ones back before the outer
        // handler runs, because reopenOld loads whatever lies under the database's paths.
        try {
            readBack(templateText, newLength);
            reload();
        } catch (const Failure&) {
            kept.PutBack();
            throw;
        }
    } catch (const Failure& failure) {
        ShownText message = "The database could not be rebuilt under the new structure: " + failure.description + "." +
                            "\n" + "The database, its template and its settings are as they were.";
        if (memoryChanged) reopenOld(message);
        Message(message, mb::Critical);
        return false;
    }
    // Done only after the new database has loaded, so a failed rebuild keeps the sheet settings
    // that fit the old structure.
    removeDefaultSheetSettings();
    return true;
}

}  // namespace tembrel
