#pragma once
// The geothermometers of the open database, in list order: definition k has the parameter code
// 300 + k. Definitions are keyed by short name (compared without regard to case); one added
// without a key is reachable by position only.
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chemistry/Thermometer.h"

namespace tembrel {

class cThermometers {
public:
    // Builds a definition from the given values and appends it under key (unkeyed when key is
    // empty). When the key is taken already the definition is not appended, without a message.
    // Returns the new definition either way.
    cThermometer Add(bool active, int type, std::string_view shortName, std::string_view name, std::string_view range,
                     std::string_view reference, float X, float Y, int plus, std::string_view par1,
                     std::string_view par2, float N1, float N2, std::string_view key);

    int Count() const { return static_cast<int>(entries_.size()); }
    // By 1-based position or by key; nullptr when there is none.
    cThermometer* Item(int position);
    const cThermometer* Item(int position) const;
    cThermometer* Item(std::string_view key);
    const cThermometer* Item(std::string_view key) const;
    // Gives the definition at position a new short name, which is also its key; false, with
    // nothing changed, when there is no such position or another definition has that key.
    bool Rename(int position, std::string_view shortName);
    // False when there was nothing to remove.
    bool Remove(int position);
    bool Remove(std::string_view key);
    void Clear() { entries_.clear(); }

    // Replaces the contents with the twenty default definitions.
    void Init();

    // Enumeration in list order.
    class const_iterator;
    const_iterator begin() const;
    const_iterator end() const;

private:
    struct Entry {
        std::string key;
        cThermometer thermometer;
    };
    std::optional<size_t> find(std::string_view key) const;
    std::vector<Entry> entries_;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = cThermometer;
        using difference_type = std::ptrdiff_t;
        using pointer = const cThermometer*;
        using reference = const cThermometer&;
        const_iterator() = default;
        explicit const_iterator(std::vector<Entry>::const_iterator it) : it_(it) {}
        reference operator*() const { return it_->thermometer; }
        pointer operator->() const { return &it_->thermometer; }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++it_;
            return old;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        std::vector<Entry>::const_iterator it_;
    };
};

inline cThermometers::const_iterator cThermometers::begin() const { return const_iterator(entries_.begin()); }
inline cThermometers::const_iterator cThermometers::end() const { return const_iterator(entries_.end()); }

}  // namespace tembrel
