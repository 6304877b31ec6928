#pragma once
// An owning list of objects with a current position, walked with Rewind and Advance. Destroying
// a node destroys its object with it.
#include <cstddef>
#include <list>
#include <memory>

namespace kestrin {

template <class T>
class ObjList {
public:
    ObjList() = default;
    ObjList(const ObjList&) = delete;
    ObjList& operator=(const ObjList&) = delete;

    void Append(std::unique_ptr<T> object) { nodes_.push_back(std::move(object)); }

    // Makes the first node current; its object, or nullptr for an empty list.
    T* Rewind() {
        current_ = nodes_.begin();
        position_ = nodes_.empty() ? 0 : 1;
        return Current();
    }

    // Moves to the next node; its object, or nullptr past the end.
    T* Advance() {
        if (current_ == nodes_.end()) return nullptr;
        ++current_;
        position_ = current_ == nodes_.end() ? 0 : position_ + 1;
        return Current();
    }

    T* Current() const { return current_ == nodes_.end() ? nullptr : current_->get(); }

    // Destroys the current node and its object; its successor becomes current, or its
    // predecessor when it was the last node.
    void RemoveCurrent() {
        if (current_ == nodes_.end()) return;
        current_ = nodes_.erase(current_);
        if (current_ == nodes_.end() && !nodes_.empty()) {
            --current_;
            --position_;
        }
        if (nodes_.empty()) position_ = 0;
    }

    void Clear() {
        nodes_.clear();
        current_ = nodes_.end();
        position_ = 0;
    }

    std::size_t Count() const { return nodes_.size(); }
    // From 1; 0 when no node is current.
    std::size_t Position() const { return position_; }

private:
    std::list<std::unique_ptr<T>> nodes_;
    typename std::list<std::unique_ptr<T>>::iterator current_ = nodes_.end();
    std::size_t position_ = 0;
};

}  // namespace kestrin
