// The file that keeps the hive between runs, and the only code that reads or writes it.
//
// It lives at $VORPEK_REGISTRY_HIVE when that is set, else at $XDG_DATA_HOME/vorpek/registry.hive
// (~/.local/share when XDG_DATA_HOME is unset). Readers see a whole file at every moment, as a
// change replaces it by rename. Changes take an exclusive lock on a lock file beside it and re-read
// the hive under the lock, so that two processes never lose each other's changes. A hive that
// cannot be read or parsed is reported on stderr, naming the file (and the line), and is never
// overwritten.
#pragma once

#include "key.h"

#include <windows.h>

#include <filesystem>
#include <functional>

namespace win32::advapi {

std::filesystem::path HivePath();

// Reads the hive into tree; a missing file is an empty hive. Returns ERROR_SUCCESS,
// ERROR_CANTREAD or ERROR_REGISTRY_CORRUPT.
LONG ReadHive(Key& tree);

// Reads the hive under the lock and applies change to it; when change returns ERROR_SUCCESS the
// changed hive replaces the file. Returns change's code, or the code of what failed around it.
LONG UpdateHive(const std::function<LONG(Key& tree)>& change);

}  // namespace win32::advapi
