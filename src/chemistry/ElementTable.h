#pragma once
// The chemical elements with their symbols, atomic numbers and standard atomic weights: the table
// the formula parser weighs with and the periodic-table window lists.
//
// The element types live in their own namespace because `Element` also names the stored-value
// reader of the database.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel::elements {

struct Element {
    float Mass = 0;       // atomic weight in g/mol
    std::int16_t AN = 0;  // atomic number
    std::string Symbol;   // a capital letter followed by lower-case letters
    std::string Name;     // English name
};

// An ordered collection of elements, enumerated in insertion order, each optionally under a key
// that compares without regard to case.
class colElement {
public:
    // Appends an element under key (no key when key is empty) and returns it (valid until the
    // collection changes); nullptr, with nothing added, when the key is already taken.
    const Element* Add(std::string_view name, std::string_view symbol, std::int16_t AN, float mass,
                       std::string_view key);
    // By 1-based position or by key; nullptr when there is no such element.
    const Element* Item(std::size_t position) const;
    const Element* Item(std::string_view key) const;
    std::size_t Count() const { return elements_.size(); }
    // Removes by 1-based position or by key; false when there is no such element.
    bool Remove(std::size_t position);
    bool Remove(std::string_view key);

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    std::size_t Find(std::string_view key) const;

    std::vector<Element> elements_;
    std::vector<std::string> keys_;  // parallel to elements_; "" for no key
};

// The 103 elements from hydrogen to lawrencium in the order of their names (as the periodic-table
// window lists them), each keyed by its symbol.
colElement StandardElementTable();

}  // namespace tembrel::elements
