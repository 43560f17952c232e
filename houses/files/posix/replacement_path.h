// The names an output file is replaced through (output_file.h): the file
// that a name leads to, the temporary name beside it, and whether renaming
// over it is allowed.
#pragma once

#include <optional>
#include <string>

namespace houses {

// The directory part of a path: "." for a bare name, "/" for one in the root.
std::string directory_of(const std::string& path);

// Follows symbolic links from `name` to the name that writing through it
// would create or replace (a link whose target does not exist yet leads to
// that target). Nothing, with errno set, for a loop or a chain longer than
// the system itself follows (ELOOP), or a link that cannot be read.
std::optional<std::string> file_to_replace(const std::string& name);

// A temporary name beside `target` for the given attempt (0, 1, ...):
// "<target>.tmp<pid>" or "<target>.tmp<pid>-<attempt>". Where that would be
// longer than a file name may be in the target's directory, the target's
// own name is shortened (never inside a UTF-8 character); the process id and
// the attempt keep the name unique.
std::string temporary_name(const std::string& target, int attempt);

// True when a file that can be created beside `target` can also be renamed
// over it. In a sticky directory (such as /tmp) another user's file cannot
// be replaced unless the directory is ours or the process may override
// file ownership; false with errno EPERM then. True when `target` does not
// exist.
bool can_replace(const std::string& target);

}  // namespace houses
