#pragma once

#include <string>

namespace bench {

/// This process's memory, in megabytes, as the system counts it: "VmHWM" for the peak, "VmRSS" for now, which first
/// gives back to the system what has been freed.
double megabytes(const std::string& field);

}  // namespace bench
