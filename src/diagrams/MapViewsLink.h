#pragma once
// The stored map views (named extents of the Map diagram) as the map dialog reaches them: the
// program keeps them in a file of its own (shell/MapViews.h). Until the program installs them
// there are none and nothing is stored.
#include <array>
#include <string>
#include <vector>

#include "platform/Installable.h"

namespace tembrel {

// A stored view: its name and the map's four limits.
struct MapView {
    std::string Name;
    float XStart = 0, XEnd = 0, YStart = 0, YEnd = 0;
    bool operator==(const MapView&) const = default;
};

// What "Save View" did.
struct MapViewSave {
    enum class What { Nothing, Added, Overwritten, Refused };
    What what = What::Nothing;
    int view = 0;  // the view added or overwritten
};

class MapViewsLink {
public:
    virtual ~MapViewsLink() = default;
    // The views; entry 0 is never used.
    virtual const std::vector<MapView>& Views() = 0;
    // "Save View" of the name with the four limit texts; selected: the view selected, 0 for none.
    virtual MapViewSave Save(const std::string& name, int selected, const std::array<std::string, 4>& limits) = 0;
    // "Remove View"; false when nothing was removed.
    virtual bool Remove(int selected) = 0;
};

class NoMapViews : public MapViewsLink {
public:
    const std::vector<MapView>& Views() override { return views_; }
    MapViewSave Save(const std::string&, int, const std::array<std::string, 4>&) override { return {}; }
    bool Remove(int) override { return false; }

private:
    std::vector<MapView> views_{1};
};

using MapViewsSlot = Installable<MapViewsLink, NoMapViews>;
inline MapViewsLink& StoredMapViews() { return MapViewsSlot::Get(); }

}  // namespace tembrel
