#include "shell/MapViews.h"

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/TemplateItems.h"
#include "diagrams/OptionDialogFrame.h"
#include "platform/UserInterface.h"
#include "shell/ShellState.h"

namespace tembrel {

MapViewsParse ParseMapViews(std::string_view bytes) {
    MapViewsParse result;
    std::vector<TemplateLine> lines = NonBlankLines(bytes);
    if (lines.empty()) return result;
    int count = 0;
    ItemReader countItems(lines[0]);
    if (!countItems.Whole(count, 0, 1LL << 30)) {
        result.error = countItems.error();
        return result;
    }
    const int held = static_cast<int>(lines.size()) - 1;
    if (count > held) {
        result.error = "the file names " + PlainNumberText(static_cast<long long>(count)) + " views but holds " +
                       PlainNumberText(static_cast<long long>(held));
        count = held;
    }
    for (int i = 1; i <= count; ++i) {
        ItemReader items(lines[static_cast<std::size_t>(i)]);
        MapView view;
        if (!(items.Text(view.Name) && items.Single(view.XStart) && items.Single(view.XEnd) &&
              items.Single(view.YStart) && items.Single(view.YEnd))) {
            result.error = items.error();
            return result;
        }
        result.views.push_back(std::move(view));
    }
    return result;
}

std::string MapViewsText(const std::vector<MapView>& views) {
    const long long count = views.empty() ? 0 : static_cast<long long>(views.size()) - 1;
    std::string text = SignedNumberText(static_cast<double>(count)) + "\r\n";
    for (std::size_t i = 1; i < views.size(); ++i) {
        const MapView& v = views[i];
        std::string name = TrimBlanks(v.Name);
        for (char& c : name)
            if (c == '"' || c == '\t' || c == '\r' || c == '\n') c = ' ';
        text += '"' + name + '"';
        for (float limit : {v.XStart, v.XEnd, v.YStart, v.YEnd}) text += '\t' + SignedNumberText(limit);
        text += "\r\n";
    }
    return text;
}

bool SaveMapFile() {
    const ShellState& shell = Shell();
    FileResult written = WriteFileAtomically(shell.Program.MapLimitsPath, MapViewsText(shell.MapViews));
    if (!written) ShowError("sub", "SaveMapFile", written.error);
    return static_cast<bool>(written);
}

std::string MapViewNameProblem(std::string_view name) {
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        std::string what;
        if (c == '"') what = "a double quote (\")";
        else if (c == '\t') what = "a tab";
        else if (byte < 0x20 || byte == 0x7F) what = "a control character (code " + std::to_string(byte) + ")";
        else continue;
        return "A view's name cannot hold " + what +
               ": the views file keeps each name between double quotes, followed by a tab. Choose another name.";
    }
    return "";
}

namespace {

// The table changed: written to the file, or put back as it was when the file cannot be written,
// so the dialog's list shows what the file holds.
bool KeepChange(std::vector<MapView> before) {
    if (SaveMapFile()) return true;
    Shell().MapViews = std::move(before);
    return false;
}

}  // namespace

MapViewSave SaveMapView(const std::string& name, int selected, const std::array<std::string, 4>& limits) {
    std::vector<MapView>& views = Shell().MapViews;
    if (selected < 1 || selected >= static_cast<int>(views.size())) selected = 0;
    if (selected == 0 && name.empty()) return {};
    if (const std::string problem = MapViewNameProblem(name); !problem.empty()) {
        Message(problem, mb::Exclamation);
        return {MapViewSave::What::Refused, 0};
    }
    bool add = selected == 0;
    if (!add && name != views[static_cast<std::size_t>(selected)].Name) {
        const int answer = Message("Do you want to create a new map section ?", mb::YesNoCancel + mb::Question);
        if (answer == vbCancel) return {};
        add = answer == vbYes;
    }
    MapView view{name, BoxNumber(limits[0], 0), BoxNumber(limits[1], 0), BoxNumber(limits[2], 0),
                 BoxNumber(limits[3], 0)};
    std::vector<MapView> before = views;
    const int at = add ? static_cast<int>(views.size()) : selected;
    if (add) views.push_back(std::move(view));
    else views[static_cast<std::size_t>(at)] = std::move(view);
    if (!KeepChange(std::move(before))) return {};
    return {add ? MapViewSave::What::Added : MapViewSave::What::Overwritten, at};
}

bool RemoveMapView(int selected) {
    std::vector<MapView>& views = Shell().MapViews;
    if (selected < 1 || selected >= static_cast<int>(views.size())) return false;
    std::vector<MapView> before = views;
    views.erase(views.begin() + selected);
    return KeepChange(std::move(before));
}

std::vector<MapView> ReadMapViews(const std::string& path) {
    std::string bytes;
    if (!FileExists(path) || !ReadWholeFile(path, bytes)) return std::vector<MapView>(1);
    return ParseMapViews(bytes).views;
}

namespace {

class ProgramMapViews : public MapViewsLink {
public:
    const std::vector<MapView>& Views() override { return Shell().MapViews; }
    MapViewSave Save(const std::string& name, int selected, const std::array<std::string, 4>& limits) override {
        return SaveMapView(name, selected, limits);
    }
    bool Remove(int selected) override { return RemoveMapView(selected); }
};

}  // namespace

std::unique_ptr<MapViewsLink> MakeMapViewsLink() { return std::make_unique<ProgramMapViews>(); }

}  // namespace tembrel
