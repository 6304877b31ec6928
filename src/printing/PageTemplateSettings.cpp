/*
 * Writes a template's field values as lines of text and puts such lines back into a template.
 * Saving turns the chosen template into text and hands it to an atomic write; opening reads the
 * file, parses it, selects the template by name and then fills the fields. Values carry no field
 * names: forEachField fixes the order for both directions, so changing its walk makes existing
 * files fill the wrong fields.
 */
#include "printing/PageTemplateSettings.h"

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/TextHelpers.h"
#include "database/DatabaseState.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr const char* Filter = "All Files (*.*)|*.*|Template Settings (*.TPL)|*.TPL|";

// Blanks inside the quotes survive, those outside go. "a"b" gives a"b because the line also ends
// in a quote; "ab" x gives ab; a lone quote gives an empty value.
std::string valueOf(std::string_view text) {
    const std::string whole = TrimBlanks(text);
    const std::string_view line = whole;
    if (line.empty() || line.front() != '"') return std::string(line);
    if (line.size() >= 2 && line.back() == '"') return std::string(line.substr(1, line.size() - 2));
    const std::size_t close = line.find('"', 1);
    return std::string(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

// One line that reads back as the value.
std::string lineOf(std::string_view value) {
    std::string v(TrimBlanks(value));
    // A line break inside a value would become an extra line and shift all later values by one
    // field.
    for (char& c : v)
        if (c == '\r' || c == '\n') c = ' ';
    // valueOf strips the outer pair, so a value that itself starts with a quote gets one more: "A"
    // B is written as ""A" B" and reads back unchanged.
    if (!v.empty() && v.front() == '"') v = '"' + v + '"';
    return " " + v + " \r\n";
}

// A template over T so that the same walk serves a const Template when writing and a changeable
// one when filling.
template <class T, class F>
void forEachField(T& t, F f) {
    for (auto& x : t.TextBoxes.items()) f(x);
    for (auto& x : t.Headers.items()) f(x);
}

long fieldCount(const Template& t) { return t.TextBoxes.Count() + t.Headers.Count(); }

}  // namespace

std::string TemplateSettingsText(const Template& t) {
    std::string out = t.mName + "\r\n";
    forEachField(t, [&](const Text& x) { out += lineOf(x.mValue); });
    return out;
}

TemplateSettings ParseTemplateSettings(std::string_view bytes) {
    TemplateSettings out;
    std::vector<std::string_view> lines = SplitLines(bytes);
    if (lines.empty()) return out;
    out.name = valueOf(lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) out.values.push_back(valueOf(lines[i]));
    return out;
}

long ApplyTemplateSettings(const TemplateSettings& settings, Template& t) {
    // Counts the values used: with 3 values for 5 fields the first 3 are filled and the result is
    // 2; surplus values give 0.
    std::size_t next = 0;
    forEachField(t, [&](Text& x) {
        if (next < settings.values.size()) x.mValue = settings.values[next++];
    });
    return fieldCount(t) - static_cast<long>(next);
}

Template* TemplateNamed(Templates& all, std::string_view name) {
    for (Template& t : all.items())
        if (EqualsNoCase(TrimBlanks(t.mName), TrimBlanks(name))) return &t;
    return nullptr;
}

bool SaveConfig(const Template& chosen) {
    // The proposed name goes into the dialog through path, which then holds the user's choice.
    std::string path = StripExtension(Database().DatabasePath) + ".TPL";
    if (!ShowFileDialog("Save Template Settings...", 2, Filter, fd::OverwritePrompt, fd::Save, path)) return false;
    if (!HasExtension(path, ".TPL")) path += ".TPL";
    FileResult written = WriteFileAtomically(path, TemplateSettingsText(chosen));
    if (written) return true;
    ui().MsgBox("Error saving template configuration: " + written.error, mb::Critical, ProductName);
    return false;
}

bool OpenConfig(Templates& all, Template*& chosen) {
    std::string path;
    if (!ShowFileDialog("Open Template Settings...", 2, Filter, fd::FileMustExist, fd::Open, path)) return false;
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, &error, 1u << 20)) {
        ui().MsgBox("Error reading template configuration: " + ShownText(error), mb::Critical, ProductName);
        return false;
    }
    TemplateSettings settings = ParseTemplateSettings(bytes);
    // When no template has the file's name, the values go to the template already chosen; with
    // none chosen either, nothing is filled and the result is still true.
    if (Template* named = TemplateNamed(all, settings.name)) chosen = named;
    if (!chosen) return true;
    // Too few values still fill the leading fields before the message, so after false both chosen
    // and its fields may have changed.
    const long missing = ApplyTemplateSettings(settings, *chosen);
    if (missing == 0) return true;
    ui().MsgBox("Error reading template configuration: the file holds " +
                    PlainNumberText(static_cast<long long>(settings.values.size())) + " value(s) for the " +
                    PlainNumberText(static_cast<long long>(fieldCount(*chosen))) + " fields of the template \"" +
                    chosen->mName + "\"",
                mb::Critical, ProductName);
    return false;
}

}  // namespace tembrel
