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
#include <unordered_map>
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
        std::string upper = key.empty() ? std::string() : UpperCase(key);
        if (!upper.empty() && keys_.contains(upper)) return nullptr;
        T* added = items_.emplace_back(std::make_unique<T>(std::move(item))).get();
        if (!upper.empty()) keys_.emplace(std::move(upper), added);
        return added;
    }

    // Room for n items in all, for a caller that adds many at once.
    void Reserve(std::size_t n) { items_.reserve(n); }

    long Count() const { return static_cast<long>(items_.size()); }
    bool empty() const { return items_.empty(); }

    // Item 1 is the first; nothing for an index outside 1 .. Count.
    T* Item(long index) { return valid(index) ? items_[index - 1].get() : nullptr; }
    const T* Item(long index) const { return valid(index) ? items_[index - 1].get() : nullptr; }
    T* Find(std::string_view key) {
        if (key.empty()) return nullptr;
        const auto found = keys_.find(UpperCase(key));
        return found == keys_.end() ? nullptr : found->second;
    }
    const T* Find(std::string_view key) const { return const_cast<KeyedCollection*>(this)->Find(key); }
    bool HasKey(std::string_view key) const { return !key.empty() && keys_.contains(UpperCase(key)); }
    // The 1-based index of an item of this collection, 0 when it is not one of them.
    long IndexOf(const T* item) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == item) return static_cast<long>(i + 1);
        return 0;
    }

    bool Remove(long index) {
        if (!valid(index)) return false;
        const T* item = items_[index - 1].get();
        std::erase_if(keys_, [item](const auto& key) { return key.second == item; });
        items_.erase(items_.begin() + (index - 1));
        return true;
    }
    bool Remove(std::string_view key) {
        const T* item = Find(key);
        return item != nullptr && Remove(IndexOf(item));
    }
    void Clear() {
        items_.clear();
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
        Item& operator*() const { return **it_; }
        Item* operator->() const { return it_->get(); }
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

    using iterator = Iterator<T, typename std::vector<std::unique_ptr<T>>::iterator>;
    using const_iterator = Iterator<const T, typename std::vector<std::unique_ptr<T>>::const_iterator>;
    Range<iterator> items() { return {iterator(items_.begin()), iterator(items_.end())}; }
    Range<const_iterator> items() const { return {const_iterator(items_.begin()), const_iterator(items_.end())}; }

private:
    bool valid(long index) const { return index >= 1 && index <= Count(); }
    void copyFrom(const KeyedCollection& other) {
        items_.reserve(other.items_.size());
        for (const std::unique_ptr<T>& item : other.items_) items_.push_back(std::make_unique<T>(*item));
        if (other.keys_.empty()) return;
        // Each key goes with the copy of its item: the item at the same place.
        std::unordered_map<const T*, T*> copyOf;
        for (std::size_t i = 0; i < items_.size(); ++i) copyOf.emplace(other.items_[i].get(), items_[i].get());
        for (const auto& [key, item] : other.keys_) keys_.emplace(key, copyOf.at(item));
    }

    std::vector<std::unique_ptr<T>> items_;
    // Each key, upper-cased, with its item: a key is kept once, and adding many items stays linear.
    std::unordered_map<std::string, T*> keys_;
};

}  // namespace tembrel
