#pragma once
// An ordered collection with optional keys, as the page templates and their elements are kept:
// items in the order they were added, 1-based indexes, keys compared without case. Each item has
// its own address for as long as it is in the collection, so a window may hold on to one while
// others come and go. Copying a collection copies every item.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/TextHelpers.h"

namespace tembrel {

template <class T>
class KeyedCollection {
public:
    KeyedCollection() = default;
    KeyedCollection(const KeyedCollection& other) { copyFrom(other); }
    KeyedCollection& operator=(const KeyedCollection& other) {
        if (this != &other) {
            Clear();
            copyFrom(other);
        }
        return *this;
    }
    KeyedCollection(KeyedCollection&&) noexcept = default;
    KeyedCollection& operator=(KeyedCollection&&) noexcept = default;

    // The added item, or nothing when the key is already in use (the collection is unchanged).
    // An empty key adds the item without a key.
    T* Add(T item, std::string_view key = {}) {
        if (!key.empty() && !keys_.insert(UpperCase(key)).second) return nullptr;
        entries_.push_back({std::make_unique<T>(std::move(item)), std::string(key)});
        return entries_.back().item.get();
    }

    // Room for n items in all, for a caller that adds many at once.
    void Reserve(std::size_t n) { entries_.reserve(n); }

    long Count() const { return static_cast<long>(entries_.size()); }
    bool empty() const { return entries_.empty(); }

    // Item 1 is the first; nothing for an index outside 1 .. Count.
    T* Item(long index) { return valid(index) ? entries_[index - 1].item.get() : nullptr; }
    const T* Item(long index) const { return valid(index) ? entries_[index - 1].item.get() : nullptr; }
    T* Find(std::string_view key) {
        if (key.empty() || !keys_.contains(UpperCase(key))) return nullptr;
        for (Entry& e : entries_)
            if (!e.key.empty() && EqualsNoCase(e.key, key)) return e.item.get();
        return nullptr;
    }
    const T* Find(std::string_view key) const { return const_cast<KeyedCollection*>(this)->Find(key); }
    bool HasKey(std::string_view key) const { return !key.empty() && keys_.contains(UpperCase(key)); }
    // The 1-based index of an item of this collection, 0 when it is not one of them.
    long IndexOf(const T* item) const {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].item.get() == item) return static_cast<long>(i + 1);
        return 0;
    }

    bool Remove(long index) {
        if (!valid(index)) return false;
        keys_.erase(UpperCase(entries_[index - 1].key));
        entries_.erase(entries_.begin() + (index - 1));
        return true;
    }
    bool Remove(std::string_view key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (!it->key.empty() && EqualsNoCase(it->key, key)) {
                keys_.erase(UpperCase(it->key));
                entries_.erase(it);
                return true;
            }
        return false;
    }
    void Clear() {
        entries_.clear();
        keys_.clear();
    }

    // The items in order, each seen through its own address.
    template <class Item, class Base>
    class Iterator {
    public:
        using value_type = std::remove_const_t<Item>;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(Base it) : it_(it) {}
        Item& operator*() const { return *it_->item; }
        Item* operator->() const { return it_->item.get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++it_;
            return was;
        }
        bool operator==(const Iterator&) const = default;

    private:
        Base it_{};
    };
    template <class It>
    struct Range {
        It first, last;
        It begin() const { return first; }
        It end() const { return last; }
    };

private:
    struct Entry {
        std::unique_ptr<T> item;
        std::string key;
    };

public:
    using iterator = Iterator<T, typename std::vector<Entry>::iterator>;
    using const_iterator = Iterator<const T, typename std::vector<Entry>::const_iterator>;
    Range<iterator> items() { return {iterator(entries_.begin()), iterator(entries_.end())}; }
    Range<const_iterator> items() const { return {const_iterator(entries_.begin()), const_iterator(entries_.end())}; }

private:
    bool valid(long index) const { return index >= 1 && index <= Count(); }
    void copyFrom(const KeyedCollection& other) {
        entries_.reserve(other.entries_.size());
        for (const Entry& e : other.entries_) entries_.push_back({std::make_unique<T>(*e.item), e.key});
        keys_ = other.keys_;
    }

    std::vector<Entry> entries_;
    // The keys in use, upper-cased, so that adding many items stays linear.
    std::unordered_set<std::string> keys_;
};

}  // namespace tembrel
