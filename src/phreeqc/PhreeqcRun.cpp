#include "phreeqc/PhreeqcRun.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "base/AtomicFile.h"
#include "base/PathHelpers.h"
#include "phreeqc/PhreeqcKeywords.h"
#include "platform/SettingsStore.h"

namespace tembrel {

namespace {

constexpr std::size_t ConsoleKept = 64 * 1024;
constexpr int QuotedLines = 8;
const ShownText WhereToSet = "\nSet the PHREEQC program in File > Preferences.";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Calls f with each line of text (without its line end) until f returns false.
template <class F>
void forEachLine(std::string_view text, F f) {
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        if (!f(text.substr(0, end))) return;
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
}

std::string_view firstWord(std::string_view line) {
    line = trimmed(line);
    return line.substr(0, line.find_first_of(" \t"));
}

bool executableFile(const std::filesystem::path& path, std::error_code& ec) {
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> errorLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLine(text, [&](std::string_view line) {
        if (line.starts_with("ERROR")) lines.emplace_back(line);
        return lines.size() < QuotedLines;
    });
    return lines;
}

std::vector<std::string> lastLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLine(text, [&](std::string_view line) {
        if (!trimmed(line).empty()) lines.emplace_back(line);
        return true;
    });
    if (lines.size() > QuotedLines) lines.erase(lines.begin(), lines.end() - QuotedLines);
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n" + line;
    return text;
}

// The ERROR lines of the output, else of the console; else the console's last lines.
std::string whatItSaid(std::string_view output, std::string_view console) {
    if (std::vector<std::string> lines = errorLines(output); !lines.empty()) return joined(lines);
    if (std::vector<std::string> lines = errorLines(console); !lines.empty()) return joined(lines);
    if (std::vector<std::string> lines = lastLines(console); !lines.empty()) return joined(lines);
    return joined(lastLines(output.substr(output.size() > ConsoleKept ? output.size() - ConsoleKept : 0)));
}

}  // namespace

std::string PhreeqcProgramSetting() {
    const std::string program = GetPathSetting(ProgramSection, ProgramKey, DefaultProgram);
    return std::string(trimmed(program)).empty() ? std::string(DefaultProgram) : program;
}

void SavePhreeqcProgramSetting(std::string_view program) { SavePathSetting(ProgramSection, ProgramKey, program); }

ProgramLookup ResolveProgram(std::string_view setting, std::string_view pathVariable) {
    const std::string_view program = trimmed(setting);
    ProgramLookup found;
    std::error_code ec;
    if (program.find('/') != std::string_view::npos) {
        const std::filesystem::path path = std::filesystem::absolute(FileSystemPath(program), ec);
        const std::string text = PathText(path);
        if (std::filesystem::is_directory(path, ec))
            found.Problem = "The PHREEQC program " + ShownPath(text) + " is a folder, not a program.";
        else if (!std::filesystem::exists(path, ec))
            found.Problem = "The PHREEQC program " + ShownPath(text) + " does not exist.";
        else if (!executableFile(path, ec))
            found.Problem = "The PHREEQC program " + ShownPath(text) + " cannot be run: it is not an executable file.";
        else
            found.Path = text;
        return found;
    }
    // Empty entries of PATH would mean the working folder, which never decides what runs.
    std::string_view folders = pathVariable;
    while (!program.empty() && !folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
        if (folder.empty() || folder.front() != '/') continue;
        const std::filesystem::path candidate = FileSystemPath(folder) / FileSystemPath(program);
        if (executableFile(candidate, ec)) {
            found.Path = PathText(candidate);
            return found;
        }
    }
    found.Problem = program.empty() ? ShownText("No PHREEQC program is set.")
                                    : "The PHREEQC program \"" + ShownPath(program) + "\" was not found on the PATH.";
    return found;
}

ProgramLookup ResolveProgram(std::string_view setting) {
    const char* path = std::getenv("PATH");
    return ResolveProgram(setting, path ? path : "");
}

FileState FileStateOf(const std::string& path) {
    FileState state;
    std::error_code ec;
    const std::filesystem::path p = FileSystemPath(path);
    if (!std::filesystem::is_regular_file(p, ec)) return state;
    state.Time = std::filesystem::last_write_time(p, ec);
    state.Size = std::filesystem::file_size(p, ec);
    state.Exists = !ec;
    return state;
}

std::string SelectedOutputOf(std::string_view inputText, const std::string& folder) {
    std::string file;
    bool inSelectedOutput = false;
    forEachLine(inputText, [&](std::string_view line) {
        line = line.substr(0, line.find('#'));
        const std::string_view word = firstWord(line);
        if (IsPhreeqcKeyword(word)) {
            std::string upper(word);
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            inSelectedOutput = upper == "SELECTED_OUTPUT";
        } else if (inSelectedOutput && (word == "-file" || word == "-fi" || word == "-f")) {
            file = std::string(trimmed(trimmed(line).substr(word.size())));
        }
        return true;
    });
    if (file.empty()) return "";
    return file.front() == '/' ? file : folder + "/" + file;
}

PlannedRun PlanRun(const std::string& input, const OutputFiles& outputs, const std::string& thermoDatabase,
                   std::string_view programSetting, std::string_view pathVariable) {
    PlannedRun planned;
    std::string text, error;
    if (!FileExists(input) || !ReadWholeFile(input, text, &error)) {
        planned.Refusal = "The input file " + ShownPath(input) + " cannot be read" +
                          (error.empty() ? ShownText("") : ShownText(": " + error)) + ".";
        return planned;
    }
    bool hasBlock = false;
    forEachLine(text, [&](std::string_view line) {
        hasBlock = IsPhreeqcKeyword(firstWord(line.substr(0, line.find('#'))));
        return !hasBlock;
    });
    if (!hasBlock) {
        planned.Refusal = "The input file " + ShownPath(input) +
                          " holds no simulation yet: add a solution and complete the simulation first.";
        return planned;
    }
    if (!FileExists(thermoDatabase)) {
        planned.Refusal = "The PHREEQC thermodynamic database " + ShownPath(thermoDatabase) +
                          " does not exist.\nChoose it in File > Preferences.";
        return planned;
    }
    const ProgramLookup program = ResolveProgram(programSetting, pathVariable);
    if (program.Path.empty()) {
        planned.Refusal = program.Problem + WhereToSet;
        return planned;
    }
    RunPlan plan;
    plan.Program = program.Path;
    plan.Arguments = {input, outputs.Output, thermoDatabase};
    StripPath(input, plan.WorkingFolder);
    plan.Output = outputs.Output;
    plan.SelectedOutput = SelectedOutputOf(text, plan.WorkingFolder);
    plan.OutputBefore = FileStateOf(outputs.Output);
    planned.Plan = std::move(plan);
    return planned;
}

RunVerdict JudgeRun(const RunPlan& plan, const RunOutcome& outcome) {
    RunVerdict verdict;
    const FileState after = FileStateOf(plan.Output);
    const bool newOutput = after.Exists && after != plan.OutputBefore;
    std::string output;
    if (newOutput && !ReadWholeFile(plan.Output, output)) ReadFileStart(plan.Output, LargestWholeFile, output);
    switch (outcome.End) {
    case run_end::NotStarted:
        verdict.Message = "PHREEQC could not be started: " + ShownPath(plan.Program) + ": " + outcome.StartError +
                          WhereToSet;
        return verdict;
    case run_end::Stopped: verdict.Message = StoppedMessage; return verdict;
    case run_end::Crashed:
        verdict.Message = "PHREEQC ended abnormally." + ShownText(whatItSaid(output, outcome.Console));
        return verdict;
    default: break;
    }
    if (outcome.ExitCode != 0) {
        verdict.Message = "PHREEQC ended with exit code " + std::to_string(outcome.ExitCode) + "." +
                          whatItSaid(output, outcome.Console);
        return verdict;
    }
    if (!newOutput) {
        verdict.Message = "PHREEQC wrote no new output file " + ShownPath(plan.Output) + ".";
        return verdict;
    }
    if (const std::vector<std::string> errors = errorLines(output); !errors.empty()) {
        verdict.Message = "PHREEQC reported errors in " + ShownPath(plan.Output) + ":" + joined(errors);
        return verdict;
    }
    verdict.ShowOutput = true;
    return verdict;
}

void ConsoleTail::Append(std::string_view bytes) {
    if (bytes.size() >= ConsoleKept) {
        text_.assign(bytes.substr(bytes.size() - ConsoleKept));
        return;
    }
    if (text_.size() + bytes.size() > 2 * ConsoleKept) text_.erase(0, text_.size() + bytes.size() - ConsoleKept);
    text_.append(bytes);
}

std::string ConsoleTail::LastLine() const {
    std::string last;
    forEachLine(text_, [&](std::string_view line) {
        if (!trimmed(line).empty()) last = std::string(trimmed(line));
        return true;
    });
    return last;
}

std::string RunProgressText(long long elapsedSeconds, std::string_view lastLine) {
    std::string text = "PHREEQC running, " + std::to_string(elapsedSeconds) + " s";
    if (!lastLine.empty()) text += ": " + std::string(lastLine.substr(0, 120));
    return text;
}

}  // namespace tembrel
