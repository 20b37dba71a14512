// How tarvik-render reports: one line on the error stream for each failure, and a listing or
// trace that did not reach its reader counted as a failure too.
#pragma once

#include <ostream>
#include <string>

namespace tarvik {

void Report(std::ostream& err, const std::string& message);

// The exit status once out is flushed: a failure when the output could not be written.
int FinishOutput(int status, std::ostream& out, std::ostream& err);

}  // namespace tarvik
