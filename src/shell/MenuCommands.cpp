#include "shell/MenuCommands.h"

namespace tembrel {

MenuCommands::PlugId MenuCommands::Plug(std::string_view menu, int index, Handler handler) {
    auto plugged = std::make_shared<const Handler>(std::move(handler));
    commands_.insert_or_assign(std::pair{std::string(menu), index}, plugged);
    if (Changed) Changed();
    return plugged;
}

void MenuCommands::Unplug(std::string_view menu, int index, PlugId id) {
    auto it = commands_.find(std::pair{std::string(menu), index});
    if (it == commands_.end() || it->second != id.lock()) return;
    commands_.erase(it);
    if (Changed) Changed();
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
