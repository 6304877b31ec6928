/*
 * Converts a database of the old format and its template in place. CheckConvertible tests for
 * read-only files and the template's version, which ConvertDatabase does not repeat, so it has to
 * come first; AskToConvert gets the user's consent. ConvertDatabase prepares both new files in
 * memory and writes verified backups before it touches the originals. Until the files are
 * replaced, a failure or cancellation leaves the originals in place and removes the backups;
 * afterwards the backups stay, whatever the outcome.
 */
#include "workspace/ConvertDatabase.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/TextHelpers.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseFileNames.h"
#include "database/DatabaseState.h"
#include "database/ParameterDefs.h"
#include "database/TemplateFile.h"
#include "database/TemplateText.h"
#include "platform/UserInterface.h"
#include "workspace/SettingsFileFormat.h"

namespace tembrel {
namespace {

constexpr const char* Paragraph = "\r\n\r\n";
// The old settings file begins with the 50-character PHREEQC path and an Integer; the date
// format of the database follows as 8 characters.
constexpr std::size_t OldDateFormatOffset = 52;
constexpr std::size_t OldDateFormatLength = 8;
// Backup pairs tried before the conversion gives up: "WELLS", then "WELLS (2)" ... "WELLS (99)".
constexpr int MostBackupNames = 99;

// Gives "" when the settings file is missing, unreadable or shorter than the offset, where substr
// would throw. A file that ends inside the field gives the characters it has.
std::string oldDateFormat() {
    std::string bytes;
    if (!ReadWholeFile(CompanionPath(Database().DatabasePath, ".CFG"), bytes)) return "";
    if (bytes.size() < OldDateFormatOffset) return "";
    return TrimBlanks(CutAtNul(std::string_view(bytes).substr(OldDateFormatOffset, OldDateFormatLength)));
}

std::string infoText() {
    const std::string version = ProgramVersionText();
    return "Warning: The database project file you are opening has been created using a previous version of Tembrel "
           "that was not Y2k compliant. The date settings in latest version of Tembrel (v." +
           version +
           ") have been modified in order to meet Y2K compliance. Before loading your old database files, Tembrel " +
           version + " will convert the date fields to fit the new date settings." + Paragraph +
           "Prior to the conversion, the old database and its template are automatically converted to a .qx0 and "
           ".ms0 file. However if this is the only copy you have of your database it is recommended that you make "
           "an extra backup of the files. " +
           Paragraph +
           "The new database format only accepts valid dates according to your system date settings. If for any "
           "reason your old database file stores dates in a format that is different from the system settings, it "
           "is recommended that you cancel the conversion process and re-set your system date settings (in the "
           "desktop's settings: Region & Language, Formats)." +
           Paragraph +
           "Once the old database has been converted and loaded, you will again be able to open your database with "
           "any date format.";
}

// Compares only which part of the date comes first, ignoring case: "DD/MM/YY" and "dd.MM.yyyy"
// agree, "DD/MM/YY" and "M/d/yyyy" do not. An empty format never agrees, so an unknown one leads
// to the second question of AskToConvert.
bool sameFirstLetter(const std::string& a, const std::string& b) {
    return !a.empty() && !b.empty() && UpperChar(a[0]) == UpperChar(b[0]);
}

// The three backups share one stem, so that copies of the same conversion can be recognised as
// belonging together.
struct BackupNames {
    std::string data;
    std::string mask;
    std::string settings;
};

// A folder of that name blocks the backup just as a file does.
bool nameIsFree(const std::string& path) { return !FileExists(path) && !FolderExists(path); }

// All three names must be free under the same stem: for "WELLS.QX3", an existing "WELLS.MS0" alone
// moves the whole set on to "WELLS (2)". The settings name is tested too, although that backup may
// turn out not to be needed. Gives nullopt when every number up to the limit is taken.
std::optional<BackupNames> freeBackupNames(const std::string& databasePath) {
    const std::string base = StripExtension(databasePath);
    for (int k = 1; k <= MostBackupNames; ++k) {
        std::string stem = k == 1 ? base : base + " (" + PlainNumberText(static_cast<long long>(k)) + ")";
        BackupNames names{stem + ".QX0", stem + ".MS0", stem + ".CF0"};
        if (nameIsFree(names.data) && nameIsFree(names.mask) && nameIsFree(names.settings)) return names;
    }
    return std::nullopt;
}

// The settings file beside an old database, when the current format cannot read it: it was
// written by an older version, so it is kept with the other backups and made anew from the
// defaults when the converted database opens.
std::optional<std::string> olderSettings(int recordCount) {
    const std::string path = CompanionPath(Database().DatabasePath, ".CFG");
    std::string bytes;
    // A settings file that cannot be read counts as none here: it is neither backed up nor set
    // aside later.
    if (!FileExists(path) || !ReadWholeFile(path, bytes)) return std::nullopt;
    if (DecodeSettingsFile(bytes, recordCount).Damage.empty()) return std::nullopt;
    return bytes;
}

// One conversion: what it has made so far, removed again unless it completes.
class Conversion {
public:
    // Runs on every return from ConvertDatabase before Commit, cancellation included. The
    // error_code form of remove keeps a failed deletion from throwing out of the destructor.
    ~Conversion() {
        if (committed_) return;
        for (const std::string& path : backups_) {
            std::error_code ec;
            std::filesystem::remove(FileSystemPath(path), ec);
        }
    }

    // A verified copy of bytes under a name no file had.
    FileResult Backup(const std::string& path, const std::string& bytes) {
        TemporaryFile copy(path);
        if (!copy.ok()) return {false, copy.error()};
        if (auto written = copy.Write(bytes); !written) return written;
        if (auto made = copy.CommitAsNewFile(path); !made) return made;
        // Listed before the copy is checked, so that a copy that does not read back correctly is
        // removed as well.
        backups_.push_back(path);
        std::string check, error;
        if (!ReadWholeFile(path, check, &error)) return {false, error};
        if (check != bytes) return {false, "the copy " + ShownPath(path) + " does not read back as the original"};
        return {};
    }

    // To be called once the originals may have been replaced: from then on the backups can be the
    // only copies of the old data and must outlive this object.
    void Commit() { committed_ = true; }

private:
    std::vector<std::string> backups_;
    bool committed_ = false;
};

// The old template with its version line, the first line that holds something, naming the
// running program; blank lines before it and every other line stay as they are.
std::string newTemplateText(const std::string& oldTemplate) {
    // Lines are split at the line feed alone, so a carriage return at the end of a line counts as
    // blank. The text "\r\nVERSION 3.2\r\nA\r\n" keeps its first two characters, gets the new
    // version line with its own line end, and goes on with "A\r\n". A template of blank lines only
    // comes back unchanged and is left to convertedTemplateProblem to judge.
    std::size_t start = 0;
    while (start < oldTemplate.size()) {
        std::size_t end = oldTemplate.find('\n', start);
        if (end == std::string::npos) end = oldTemplate.size();
        std::string_view line = std::string_view(oldTemplate).substr(start, end - start);
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
            const std::string rest = end < oldTemplate.size() ? oldTemplate.substr(end + 1) : std::string();
            return oldTemplate.substr(0, start) + "VERSION " + ProgramVersionText() + "\r\n" + rest;
        }
        start = end + 1;
    }
    return oldTemplate;
}

// Why the converted template would not open the converted database as the current format with
// the parameters the records were converted for; "" when it would.
std::string convertedTemplateProblem(const std::string& text) {
    TemplateParse parsed = ParseTemplate(text, TemplateReading::Whole);
    if (!parsed.ok) return parsed.error;
    // A template still naming an old version would make the converted database look like an old
    // one at the next opening.
    if (!parsed.contents.Version || IsOldFormatVersion(*parsed.contents.Version))
        return "its version line does not name the current version";
    // Header parameters take no value slot and are not counted: of 10 parameters with 4 in the
    // header group, 6 must match the slots of a record.
    const auto stored = std::count_if(parsed.contents.Parameters.begin(), parsed.contents.Parameters.end(),
                                      [](const MaskParameter& p) { return p.Group != group::Header; });
    if (stored != Database().ValueSlotCount()) return "it does not hold the parameters the records were converted for";
    return {};
}

ShownText lengthProblem(std::size_t length, int oldLength) {
    const DatabaseState& db = Database();
    return "The database file " + ShownPath(db.DatabasePath) + " is " +
           PlainNumberText(static_cast<long long>(length)) +
           " bytes long, which is not a whole number of old-format records of " +
           PlainNumberText(static_cast<long long>(oldLength)) + " bytes. Its template " + ShownPath(db.MaskPath) +
           " may not belong to it, or the file was cut short";
}

// For use only while both originals are in place, because the message says so. Failures after the
// replacement report through ShowError with the place of the backups instead.
ConversionResult failed(const ShownText& description) {
    const DatabaseState& db = Database();
    ShowError("function", "ConvertDatabase",
              description + ". Nothing was converted; " + ShownPath(db.DatabasePath) + " and " +
                  ShownPath(db.MaskPath) + " are as they were.");
    return ConversionResult::Failed;
}

// Templates of the versions before 3.6 whose databases are converted: 3.0 to 3.5. A database of
// version 3 ends in .QX3 like the current ones, so any other version line below 3.6 is damaged.
bool isKnownOldVersion(float version) { return version >= 3.0f && IsOldFormatVersion(version); }

// The record length of the open database is that of the current format, so the growth of the
// header is taken off to get the old one. If that gave 480 bytes, a file of 4800 would pass as 10
// records, while one of 4900 would leave 100 over and be refused. An empty file passes the length
// test.
ShownText oldDataProblem(std::string_view oldData) {
    const DatabaseState& db = Database();
    const int oldLength = db.RecordLength() - HeaderGrowth;
    if (oldData.size() % static_cast<std::size_t>(oldLength) != 0) return lengthProblem(oldData.size(), oldLength);
    const std::string record = OldRecordsProblem(oldData, db.ValueSlotCount());
    if (!record.empty())
        return "as a database of the old format, its " + record + "; " + ShownPath(db.MaskPath) +
               " may not belong to it, or the file is damaged";
    return {};
}

// The converted files as the next opening reads them: exactly what was written.
ShownText readBackProblem(const std::string& newData, const std::string& newMask) {
    const DatabaseState& db = Database();
    // The pairs hold pointers to the new contents, so that whole files are not copied just for the
    // comparison.
    for (const auto& [path, bytes] : {std::pair{db.DatabasePath, &newData}, std::pair{db.MaskPath, &newMask}}) {
        std::string back, error;
        if (!ReadWholeFile(path, back, &error)) return ShownPath(path) + " cannot be read back: " + error;
        if (back != *bytes) return ShownPath(path) + " does not read back as it was written";
    }
    return {};
}

// Replaces the database and then the template; when the template cannot be replaced, the old
// database goes back, so that the two always belong together.
// intact tells whether the originals are in place after a failure.
FileResult replaceFiles(const std::string& newData, const std::string& newMask, const std::string& oldData,
                        bool& intact) {
    intact = true;
    const DatabaseState& db = Database();
    // Both temporary files are written in full before either original is replaced, so a full disk
    // shows itself while nothing has changed yet.
    TemporaryFile data(db.DatabasePath), mask(db.MaskPath);
    if (!data.ok()) return {false, data.error()};
    if (!mask.ok()) return {false, mask.error()};
    if (auto r = data.Write(newData); !r) return r;
    if (auto r = mask.Write(newMask); !r) return r;
    if (auto r = data.CommitTo(db.DatabasePath); !r) return r;
    FileResult maskDone = mask.CommitTo(db.MaskPath);
    if (maskDone) return maskDone;
    // The old database comes from memory, not from its backup. Only when this write fails too do
    // the new database and the old template stand side by side, and intact becomes false.
    if (FileResult back = WriteFileAtomically(db.DatabasePath, oldData); !back) {
        intact = false;
        return {false, maskDone.error + "; the converted database could not be replaced by the original again (" +
                           back.error + ")"};
    }
    return maskDone;
}

// The older version's settings file, kept as its backup, makes way for one made from the
// defaults; the user is told so, and where the old one is.
void setOlderSettingsAside(const BackupNames& names) {
    const std::string path = CompanionPath(Database().DatabasePath, ".CFG");
    std::error_code ec;
    // The contents were already copied and verified under names.settings. A file that is gone by
    // now sets no error and is reported as set aside.
    std::filesystem::remove(FileSystemPath(path), ec);
    if (ec) {
        ShowError("function", "ConvertDatabase",
                  ShownPath(path) + " was written by an older version and could not be set aside (" + ec.message() +
                      "); it is kept as " + ShownPath(names.settings));
        return;
    }
    Message("The settings of " + ShownPath(Database().DatabasePath) +
                " have been made anew from defaults: the settings file was written by an older version. It is kept "
                "as " +
                ShownPath(names.settings) + ".",
            mb::Information);
}

}  // namespace

bool MessageBoxQuestions::ContinueConversion(const ConversionNotice& notice) {
    ShownText text = notice.Info + Paragraph + "System date format: " + notice.SystemDateFormat + "\r\n" +
                     "Date format for " + ShownPath(notice.DatabaseName) + ": " + notice.DatabaseDateFormat;
    return ui().MsgBox(text, mb::OKCancel + mb::Exclamation, "database conversion") == vbOK;
}

DateCorrectionAnswer MessageBoxQuestions::CorrectDate(const std::string& message, const std::string& label) {
    std::optional<std::string> entered = ui().InputBox(message, label, "");
    // No entry gives the default answer, while an empty text that was entered still counts as a
    // replacement.
    if (!entered) return {};
    return {date_correction::Replace, *entered};
}

// StripPath also hands over the folder, which is not needed here. The database's format is "" when
// no old settings file could be read.
ConversionNotice MakeConversionNotice() {
    std::string folder;
    return {infoText(), GetDatePattern(), StripPath(Database().DatabasePath, folder), UpperCase(oldDateFormat())};
}

// The second question appears only when the two formats begin with different letters or the old
// one is unknown. Its default button is No, so that pressing Enter does not start a doubtful
// conversion.
bool AskToConvert() {
    ConversionNotice notice = MakeConversionNotice();
    if (!ConversionDialogs().ContinueConversion(notice)) return false;
    if (sameFirstLetter(notice.DatabaseDateFormat, notice.SystemDateFormat)) return true;
    std::string question = std::string("The database date format seems to be different from the system time format ") +
                           "\r\n" + "If the database date format is not the same as the current system settings, " +
                           "\r\n" + "the dates will not be converted correctly" + "\r\n" + "\r\n" +
                           "Do you want to continue the conversion. ";
    return Message(question, mb::YesNo + mb::Exclamation + mb::DefaultButton2) == vbYes;
}

// Tells the user the reason itself through failed, so a caller has nothing more to report on
// false. It writes no file.
bool CheckConvertible() {
    const DatabaseState& db = Database();
    if (DatabaseReadOnly()) {
        failed("the database is open read-only: " + db.ReadOnlyReason);
        return false;
    }
    const std::optional<float> version = ReadMaskVersion(db.MaskPath);
    if (!version || !isKnownOldVersion(*version)) {
        const std::string named =
            version ? "names version " + TrimBlanks(SignedNumberText(*version)) : "names no version";
        failed("its template " + ShownPath(db.MaskPath) + " " + named +
               ", which is no version of the old format that this program converts (3.0 to 3.5); its version line "
               "may be damaged");
        return false;
    }
    std::string oldData, error;
    if (!ReadWholeFile(db.DatabasePath, oldData, &error)) {
        failed(ShownPath(db.DatabasePath) + ": " + error);
        return false;
    }
    if (ShownText problem = oldDataProblem(oldData); !problem.empty()) {
        failed(problem);
        return false;
    }
    return true;
}

ConversionResult ConvertDatabase() {
    DatabaseState& db = Database();
    std::string oldData, oldMask, error;
    if (!ReadWholeFile(db.DatabasePath, oldData, &error)) return failed(ShownPath(db.DatabasePath) + ": " + error);
    if (!ReadWholeFile(db.MaskPath, oldMask, &error)) return failed(ShownPath(db.MaskPath) + ": " + error);
    // Tested again because the file has been read anew: the check has to hold for the very bytes
    // that are converted.
    if (ShownText problem = oldDataProblem(oldData); !problem.empty()) return failed(problem);
    // The new template is built and parsed before any backup is made, so a template that would not
    // open costs nothing to refuse.
    const std::string newMask = newTemplateText(oldMask);
    if (std::string problem = convertedTemplateProblem(newMask); !problem.empty())
        return failed("the converted template " + ShownPath(db.MaskPath) + " would not read back: " + problem);

    std::optional<BackupNames> names = freeBackupNames(db.DatabasePath);
    if (!names) return failed("no free name for the backup copies beside " + ShownPath(db.DatabasePath));
    // Declared before the first backup, so that every return from here to Commit removes the
    // copies made.
    Conversion conversion;
    if (auto r = conversion.Backup(names->data, oldData); !r) return failed(ShownPath(names->data) + ": " + r.error);
    if (auto r = conversion.Backup(names->mask, oldMask); !r) return failed(ShownPath(names->mask) + ": " + r.error);
    const auto oldLength = static_cast<std::size_t>(db.RecordLength() - HeaderGrowth);
    // The division leaves no remainder, as oldDataProblem has already refused other lengths.
    const std::optional<std::string> oldSettings = olderSettings(static_cast<int>(oldData.size() / oldLength));
    if (oldSettings) {
        if (auto r = conversion.Backup(names->settings, *oldSettings); !r)
            return failed(ShownPath(names->settings) + ": " + r.error);
    }

    std::string newData;
    auto ask = [](const std::string& message, const std::string& label) {
        return ConversionDialogs().CorrectDate(message, label);
    };
    // The records are converted in memory, asking the user about dates through the lambda. A
    // cancellation therefore finds both originals untouched, and only the backups have to go.
    if (!ConvertOldRecords(oldData, db.ValueSlotCount(), db.DateReplacements, ask, newData)) {
        Message("The conversion procedure has been cancelled by user request", mb::Exclamation);
        return ConversionResult::Cancelled;
    }

    // The program must not hold the database open while another file takes its name: the open
    // handle would block the replacement or go on reading the old contents.
    CloseDatabaseFile();
    bool intact = true;
    FileResult replaced = replaceFiles(newData, newMask, oldData, intact);
    // Reopened whether or not the replacement worked, since the database was open when the
    // conversion began.
    FileResult reopened = OpenDatabaseFile(db.DatabasePath);
    // The originals are back or were never replaced, so the backups may go and the wording of
    // failed is true.
    if (!replaced && intact) return failed(replaced.error);
    // From here at least the database file has been replaced, so the backups stay even when a
    // later step fails.
    conversion.Commit();
    if (!replaced) {
        ShowError("function", "ConvertDatabase",
                  replaced.error + ". The original database is kept in " + ShownPath(names->data) +
                      " and its template in " + ShownPath(names->mask) + ".");
        return ConversionResult::Failed;
    }
    if (!reopened) {
        ShowError("function", "ConvertDatabase",
                  ShownPath(db.DatabasePath) + " was converted but cannot be opened: " + reopened.error);
        return ConversionResult::Failed;
    }
    // Compares the files on the disk with what was meant to be written, before success is
    // reported.
    if (ShownText problem = readBackProblem(newData, newMask); !problem.empty()) {
        ShowError("function", "ConvertDatabase",
                  problem + ". The original database is kept in " + ShownPath(names->data) + " and its template in " +
                      ShownPath(names->mask) + ".");
        return ConversionResult::Failed;
    }
    Message("Your database has been successfully converted", mb::Information);
    // Left to the very end, so that the old settings file stays in its place when an earlier step
    // fails.
    if (oldSettings) setOlderSettingsAside(*names);
    return ConversionResult::Converted;
}

}  // namespace tembrel
