#pragma once

#include "CoreMessage.h"

// The reason of a failed system call as a message that the interface translates: the errno values that
// reading and writing files meet by texts of their own (the C library's English words), any other as
// the C library words it.
class SystemError {
public:
    static CoreMessage Message(int error);
};
