#pragma once
// Converting the open database from the old format (a template below version 3.6) into the
// current one, inside the opening sequence, after its template has been read.
//
// Nothing of the originals is touched until the conversion is complete: the database and its
// template are first copied to backups (".QX0", ".MS0"; a backup of an earlier conversion is
// never replaced: the copies then take a free name of their own) and the copies are checked; the
// new database and template are written to temporary files beside the originals and replace them
// by renames only when every record has been converted. A cancelled date question or a failing
// file step removes the temporary files and the fresh backups and leaves the originals as they
// were. The settings file is left alone: the opening reads it (or makes it anew) afterwards.
#include <memory>
#include <string>

#include "database/OldFormatRecords.h"
#include "platform/Installable.h"

namespace tembrel {

// What the conversion dialog shows.
struct ConversionNotice {
    std::string Info;                // the warning text
    std::string SystemDateFormat;    // "System date format:"
    std::string DatabaseName;        // after "Date format for "; a path, the database's file name
    std::string DatabaseDateFormat;  // the old settings file's date format, upper-cased
};
ConversionNotice MakeConversionNotice();

// The two dialogs of the conversion; they only gather the user's answers.
class ConversionQuestions {
public:
    virtual ~ConversionQuestions() = default;
    // The conversion dialog: true for Continue, false for Cancel.
    virtual bool ContinueConversion(const ConversionNotice& notice) = 0;
    // The date-correction dialog.
    virtual DateCorrectionAnswer CorrectDate(const std::string& message, const std::string& label) = 0;
};

// Until the windows install their dialogs: the notice as a message box with OK and Cancel, the
// date as an input box (without "Replace All").
class MessageBoxQuestions final : public ConversionQuestions {
public:
    bool ContinueConversion(const ConversionNotice& notice) override;
    DateCorrectionAnswer CorrectDate(const std::string& message, const std::string& label) override;
};

using ConversionQuestionsSlot = Installable<ConversionQuestions, MessageBoxQuestions>;
// The installed dialogs, or the message boxes.
inline ConversionQuestions& ConversionDialogs() { return ConversionQuestionsSlot::Get(); }

// The conversion dialog and, after Continue, the question about differing date formats. False
// when the user chose anything but going on: the program then ends.
bool AskToConvert();

enum class ConversionResult {
    Converted,  // the files are in the current format; the database file is open again
    Cancelled,  // the user cancelled a date question; nothing was changed
    Failed,     // a file step failed (the user was told which); nothing was changed
};

// Whether the open database can be converted, checked before anything is asked or written: its
// template names a version of the old format that the program knows (3.0 to 3.5), and its file
// holds whole old-format records that describe themselves as the program wrote them (each one's
// DBINDEX its number, each status one the program writes). False after one message saying which
// check failed.
bool CheckConvertible();

// Converts the database at DatabasePath with the template at MaskPath, as read by ReadMaskFile.
// The records are checked as CheckConvertible checks them, and the new template is read back
// before anything is written; the converted files are read back before success is reported.
ConversionResult ConvertDatabase();

}  // namespace tembrel
