#pragma once

#include <string>
#include <utility>

namespace rivo {

// One message in the two languages the program speaks: English for the
// command line, whose words scripts and tests rely on, and Estonian for the
// window. Both must be given, so that no refusal reaches the window in
// English.
struct Words {
    Words(std::string english, std::string estonian)
        : en(std::move(english))
        , et(std::move(estonian))
    {
    }

    std::string en;
    std::string et;
};

// Why the system refused a read or a write (an errno value): the system's own
// English words, and Estonian ones for the reasons a user meets (a full disk,
// no permission, no such folder); other reasons keep the system's words.
Words systemReason(int error);

}  // namespace rivo
