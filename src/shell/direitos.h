#pragma once
// The user's rights on the module's screens, read once per showing by the list and editor bases.

namespace karvo {

struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// A right is lacking exactly when its flag reads 1.
Direitos LeDireitos();

} // namespace karvo
