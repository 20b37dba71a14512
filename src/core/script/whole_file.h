// Writing a file as a whole, so that nobody ever finds it half written.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tarvik {

// Writes bytes into a new file of a name no other writer uses, in path's folder, then renames it
// over path: a failed write leaves whatever path held, and runs writing the same path at once
// never share a file. A link at path is replaced, never written through. A read-only file at
// path, or anything there but a regular file or a link, is left alone and refused. Returns the
// reason of a failure, or an empty text.
std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The same for bytes made piece by piece as they are written, never held whole: produce hands
// each piece to the sink it is given, and returns an empty text, or the reason to give the file
// up (the path is then left as it was).
using ByteSink = std::function<void(std::string_view piece)>;
std::string WriteWholeFileFrom(const std::filesystem::path& path,
                               const std::function<std::string(const ByteSink& sink)>& produce);

}  // namespace tarvik
