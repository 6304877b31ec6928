#include "database/TemplateFile.h"

#include <filesystem>

#include "base/AtomicFile.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/TextHelpers.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseState.h"
#include "database/TemplateText.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

// Far more than a template of 1000 parameters can take; anything larger is not a template.
constexpr std::uintmax_t LargestTemplate = 16u << 20;

bool readTemplateBytes(const std::string& path, std::string& bytes, std::string& error) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(FileSystemPath(path), ec);
    if (!ec && size > LargestTemplate) {
        error = "the file is too large to be a template";
        return false;
    }
    return ReadWholeFile(path, bytes, &error);
}

void installTemplate(const TemplateContents& contents) {
    DatabaseState& db = Database();
    db.Parameters.assign(1, ParameterDef{});
    db.ParameterNameList = "\\DBINDEX\\COMMENT\\";
    int next = 1;
    for (int g = 0; g < GroupCount; ++g) {
        ParameterGroup& group = db.ParameterGroups[static_cast<size_t>(g)];
        group.First = next;
        for (const MaskParameter& p : contents.Parameters) {
            if (p.Group != g) continue;
            db.Parameters.push_back(p);
            db.ParameterNameList += UpperCase(p.Name) + "\\";
            ++next;
        }
        group.Last = next - 1;
    }
    db.FirstValueParameter = db.ParameterGroups[1].First;
    db.ParameterCount = next - 1;
    db.RecListColumns = contents.Columns;
    db.TemplateComplete = true;
}

ShownText readErrorText(const ShownText& description) {
    const DatabaseState& db = Database();
    return "Error Reading mask file: " + description + "\n" + "Search for the file " + ShownPath(db.MaskPath) +
           " and copy it to the location of " + ShownPath(db.DatabasePath) + "\n" +
           "If this file has been lost or corrupted you may copy" + "\n" +
           "the maskfile of a different database having the same parameters" + "\n" + "to the file " +
           ShownPath(db.MaskPath);
}

// Copies a template the user chose over MaskPath.
void replaceMaskFile(const std::string& chosen) {
    std::string bytes, error;
    FileResult copied{false, {}};
    if (readTemplateBytes(chosen, bytes, error)) copied = WriteFileAtomically(Database().MaskPath, bytes);
    if (!copied) ShowError("sub", "ReadMaskFile", copied.error.empty() ? ShownText(error) : copied.error);
}

}  // namespace

std::string ProgramVersionText() {
    return PlainNumberText(static_cast<long long>(TEMBREL_VERSION_MAJOR)) + "." +
           PlainNumberText(static_cast<long long>(TEMBREL_VERSION_MINOR));
}

MaskReadResult ReadMaskFile() {
    DatabaseState& db = Database();
    db.TemplateComplete = false;
    for (;;) {
        std::string bytes, error;
        if (readTemplateBytes(db.MaskPath, bytes, error)) {
            TemplateParse parsed = ParseTemplate(bytes, TemplateReading::Whole);
            if (parsed.ok) {
                installTemplate(parsed.contents);
                TemplateWasRead();
                return MaskReadResult::Read;
            }
            error = parsed.error;
        }
        if (ui().MsgBox(readErrorText(error), mb::RetryCancel + mb::Critical, ProductName) != vbRetry)
            return MaskReadResult::Cancelled;
        std::string chosen = "*.msk";
        if (!ShowFileDialog("Open Mask file...", 2, "All Files (*.*)|*.*|DB Template (*.MSK)|*.MSK", fd::FileMustExist,
                            fd::Open, chosen))
            return MaskReadResult::Quit;
        replaceMaskFile(chosen);
    }
}

bool SaveMaskFile(const std::string& path) {
    DatabaseState& db = Database();
    FileResult written =
        WriteFileAtomically(path, TemplateFileText(ProgramVersionText(), db.MaskParameters, db.RecListColumns));
    if (!written) ShowError("sub", "SaveMaskFile", written.error);
    else if (path == db.MaskPath) db.MaskIdentity = IdentityOfPath(path);
    return written.ok;
}

bool LoadMaskFile(const std::string& path) {
    std::string bytes, error;
    if (readTemplateBytes(path, bytes, error)) {
        TemplateParse parsed = ParseTemplate(bytes, TemplateReading::Editor);
        if (parsed.ok) {
            Database().MaskParameters = std::move(parsed.contents.Parameters);
            return true;
        }
        error = parsed.error;
    }
    Message(error + "\n" + "check maskfile format", mb::Critical);
    return false;
}

std::optional<float> ReadMaskVersion(const std::string& path) {
    std::string bytes, error;
    if (!readTemplateBytes(path, bytes, error)) return std::nullopt;
    return TemplateVersion(bytes);
}

float GetMaskVersion() { return ReadMaskVersion(Database().MaskPath).value_or(0.0f); }

bool IsOldFormatVersion(float version) { return version < 3.6f; }

}  // namespace tembrel
