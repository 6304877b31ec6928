#pragma once
// A report over many parameters or many pairs meets the same trouble again and again (a
// parameter with one value, a constant column): for as long as the object lives, a message that
// was shown once is not shown again, so a report of ten parameters stacks no pile of equal boxes.
#include <memory>

#include "platform/UserInterface.h"

namespace tembrel {

class OnceEachMessage {
public:
    OnceEachMessage();
    ~OnceEachMessage();
    OnceEachMessage(const OnceEachMessage&) = delete;
    OnceEachMessage& operator=(const OnceEachMessage&) = delete;

private:
    std::unique_ptr<UserInterface> previous_;
};

}  // namespace tembrel
