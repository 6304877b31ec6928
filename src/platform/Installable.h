#pragma once
// The one form of an interface through which a lower layer reaches something that a higher layer
// provides (the user, the settings store, a window, the record list). The interface is declared at
// the lowest layer that calls it; a higher layer installs an implementation; until it does, and
// after it has gone, a do-nothing object answers, so a caller never checks for "none".
//
//   class PhreeqcLink { ... pure virtual calls ... };
//   class NoPhreeqcTables : public PhreeqcLink { ... every call does nothing ... };
//   using PhreeqcSlot = Installable<PhreeqcLink, NoPhreeqcTables>;
//   inline PhreeqcLink& PhreeqcTables() { return PhreeqcSlot::Get(); }
//
// Whoever installs keeps what Install returns and installs it again when it goes; a test holds a
// PhreeqcSlot::Scope for as long as its stand-in is to answer.
#include <memory>
#include <utility>

namespace tembrel {

template <class Interface, class DoNothing>
class Installable {
public:
    // The installed object, or the do-nothing one.
    static Interface& Get() {
        Interface* installed = slot().get();
        return installed != nullptr ? *installed : doNothing();
    }

    // Installs next (nullptr puts the do-nothing object back) and returns what was installed
    // before (nullptr when it was the do-nothing object).
    static std::unique_ptr<Interface> Install(std::unique_ptr<Interface> next) {
        slot().swap(next);
        return next;
    }

    // Installs an object for the scope's lifetime and then installs again what was there before.
    // The object stays reachable through the scope as what it is (a test's stand-in that notes
    // the calls it gets).
    template <class Implementation = Interface>
    class Scope {
    public:
        explicit Scope(std::unique_ptr<Implementation> next)
            : installed_(next.get()), previous_(Install(std::move(next))) {}
        ~Scope() { Install(std::move(previous_)); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        Implementation& operator*() const { return *installed_; }
        Implementation* operator->() const { return installed_; }

    private:
        Implementation* installed_;
        std::unique_ptr<Interface> previous_;
    };

private:
    static std::unique_ptr<Interface>& slot() {
        static std::unique_ptr<Interface> installed;
        return installed;
    }
    static Interface& doNothing() {
        static DoNothing none;
        return none;
    }
};

}  // namespace tembrel
