#include "shell/MapViews.h"

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/TemplateItems.h"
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

void SaveMapFile() {
    const ShellState& shell = Shell();
    if (FileResult written = WriteFileAtomically(shell.Program.MapLimitsPath, MapViewsText(shell.MapViews)); !written)
        ShowError("sub", "SaveMapFile", written.error);
}

std::vector<MapView> ReadMapViews(const std::string& path) {
    std::string bytes;
    if (!FileExists(path) || !ReadWholeFile(path, bytes)) return std::vector<MapView>(1);
    return ParseMapViews(bytes).views;
}

}  // namespace tembrel
