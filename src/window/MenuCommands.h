#pragma once
// The commands behind one window's menu items, by menu and item index. Menu items run them when
// clicked; toolbar buttons, pop-up menus and other windows run them with an index too. A
// subsystem plugs its command into the item when it is built, so an item without a command is
// known (and shown disabled) instead of doing nothing.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tembrel {

class MenuCommands {
public:
    // A command receives the index of the item it was run for, so one handler can serve a whole
    // item array.
    using Handler = std::function<void(int index)>;
    // Names one plug; it goes stale when the plug is replaced or the registry emptied.
    using PlugId = std::weak_ptr<const Handler>;

    // Plugs handler into item index of menu, replacing what was there; the id names this plug.
    PlugId Plug(std::string_view menu, int index, Handler handler);
    // Removes the command, but only while it is still the plug named by id.
    void Unplug(std::string_view menu, int index, PlugId id);
    bool Has(std::string_view menu, int index) const;
    // Runs the command; false when the item has none.
    bool Run(std::string_view menu, int index);

    // Told after every plug and unplug (the windows refresh what they show enabled).
    std::function<void()> Changed;

    // While a batch lives, plugs and unplugs tell Changed once, when the last batch ends: a window
    // plugging all its items at once makes the main window refresh once, not once per item.
    class Batch {
    public:
        explicit Batch(MenuCommands& commands);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        MenuCommands& commands_;
    };

private:
    void changed();

    std::map<std::pair<std::string, int>, std::shared_ptr<const Handler>> commands_;
    int batches_ = 0;
    bool changedInBatch_ = false;
};

// Plugs that a window made for as long as it lives: each is unplugged when the holder goes,
// unless another plug has replaced it in between.
class CommandPlugs {
public:
    explicit CommandPlugs(MenuCommands& commands) : commands_(&commands) {}
    ~CommandPlugs();
    CommandPlugs(const CommandPlugs&) = delete;
    CommandPlugs& operator=(const CommandPlugs&) = delete;

    void Plug(std::string_view menu, std::initializer_list<int> indexes, const MenuCommands::Handler& handler);

private:
    struct Entry {
        std::string menu;
        int index;
        MenuCommands::PlugId id;
    };
    MenuCommands* commands_;
    std::vector<Entry> plugs_;
};

}  // namespace tembrel
