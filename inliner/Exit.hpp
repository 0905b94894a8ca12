#pragma once

namespace commutation {

/// Thrown to end the run once all that there is to say has been written.
struct Exit {
    int status;
};

}  // namespace commutation
