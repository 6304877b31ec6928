#pragma once
// The option dialogs of the diagram types as the graph engine and the shell reach them: each
// dialog registers itself under its form name when the program starts, and the gallery, the
// graph window's Edit > Axes and the window's close handler find it here. A dialog that nobody
// registered does not exist: its gallery item is disabled and nothing opens it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

class OptionDialog {
public:
    virtual ~OptionDialog() = default;
    virtual bool Loaded() const = 0;
    // Unloads the dialog when it is loaded.
    virtual void Close() = 0;
    // Loads and shows the dialog without waiting, for the graph id (0: a new graph). The
    // Piper/Durov dialog reads GraphMode to know which diagram it makes.
    virtual void Open(int graphStateID) = 0;
};

// The twelve forms, in the order in which their loaded state is tested.
const std::vector<std::string>& OptionDialogForms();
// The form of gallery item 1 .. 13, "" for any other index.
std::string_view GalleryDialogForm(int galleryIndex);
// The form that edits a graph of the type keyword (compared exactly), "" for none.
std::string_view TypeDialogForm(std::string_view keyword);

class OptionDialogRegistry {
public:
    // Registers the dialog of a form, replacing any before it; nullptr removes it.
    void Register(const std::string& form, std::unique_ptr<OptionDialog> dialog);
    // The registered dialog, or nullptr.
    OptionDialog* Find(std::string_view form) const;
    bool AnyLoaded() const;
    // Closes every registered dialog that is loaded.
    void CloseAll();
    // Told after every registration (the menus show the gallery items that can open).
    std::function<void()> Changed;

private:
    std::map<std::string, std::unique_ptr<OptionDialog>, std::less<>> dialogs_;
};

OptionDialogRegistry& OptionDialogs();

// No dialog registered while it lives; what was registered before comes back. For tests.
class OptionDialogsScope {
public:
    OptionDialogsScope();
    ~OptionDialogsScope();
    OptionDialogsScope(const OptionDialogsScope&) = delete;
    OptionDialogsScope& operator=(const OptionDialogsScope&) = delete;

private:
    OptionDialogRegistry previous_;
};

}  // namespace tembrel
