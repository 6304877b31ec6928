#include "window/MenuCommands.h"

namespace tembrel {

MenuCommands::PlugId MenuCommands::Plug(std::string_view menu, int index, Handler handler) {
    auto plugged = std::make_shared<const Handler>(std::move(handler));
    commands_.insert_or_assign(std::pair{std::string(menu), index}, plugged);
    changed();
    return plugged;
}

void MenuCommands::Unplug(std::string_view menu, int index, PlugId id) {
    auto it = commands_.find(std::pair{std::string(menu), index});
    if (it == commands_.end() || it->second != id.lock()) return;
    commands_.erase(it);
    changed();
}

void MenuCommands::changed() {
    if (batches_ > 0) changedInBatch_ = true;
    else if (Changed) Changed();
}

MenuCommands::Batch::Batch(MenuCommands& commands) : commands_(commands) { ++commands_.batches_; }

MenuCommands::Batch::~Batch() {
    if (--commands_.batches_ > 0 || !commands_.changedInBatch_) return;
    commands_.changedInBatch_ = false;
    if (commands_.Changed) commands_.Changed();
}

bool MenuCommands::Has(std::string_view menu, int index) const {
    return commands_.find(std::pair{std::string(menu), index}) != commands_.end();
}

bool MenuCommands::Run(std::string_view menu, int index) {
    auto it = commands_.find(std::pair{std::string(menu), index});
    if (it == commands_.end()) return false;
    // Held while it runs: the command may plug or unplug items, its own among them.
    std::shared_ptr<const Handler> handler = it->second;
    (*handler)(index);
    return true;
}

CommandPlugs::~CommandPlugs() {
    for (const Entry& e : plugs_) commands_->Unplug(e.menu, e.index, e.id);
}

void CommandPlugs::Plug(std::string_view menu, std::initializer_list<int> indexes,
                        const MenuCommands::Handler& handler) {
    for (int index : indexes) plugs_.push_back({std::string(menu), index, commands_->Plug(menu, index, handler)});
}

}  // namespace tembrel
