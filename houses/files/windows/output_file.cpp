// The replaceable output file on Windows: the temporary file is created
// beside the target (CREATE_NEW never reuses someone else's file), written
// with WriteFile, which has no text mode (CR LF stays CR LF), flushed with
// FlushFileBuffers and moved over the target with MoveFileExW. A console
// event (Ctrl-C, the window closed) runs the clean-up chain, which removes
// the temporary file; it is opened with FILE_SHARE_DELETE so that this works
// while it is still open. There are no links, devices or FIFOs to write
// through here: the name is the file that gets replaced.
#include "files/output_file.h"

#include <errno.h>
#include <io.h>
#include <process.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "process/cleanup.h"
#include "process/termination.h"
#include "streams/windows/code_page.h"

namespace houses {
namespace {

// The errno value that says the same as a Windows error code, for the
// message that names the reason.
int errno_of(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return EIO;
  }
}

HANDLE handle_of(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// On the clean-up chain while a temporary file exists. Converted without
// allocating: the chain also runs when memory has run out.
void remove_temp_file(void* path) {
  wchar_t wide[1024];
  if (MultiByteToWideChar(CP_UTF8, 0, static_cast<const char*>(path), -1, wide, 1024) > 0) {
    DeleteFileW(wide);
  }
}

}  // namespace

bool is_same_file(int input_fd, const std::string& name) {
  BY_HANDLE_FILE_INFORMATION input, output;
  if (!GetFileInformationByHandle(handle_of(input_fd), &input) ||
      GetFileType(handle_of(input_fd)) != FILE_TYPE_DISK) {
    return false;
  }
  bool same = false;
  if (name == "-") {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    same = GetFileType(out) == FILE_TYPE_DISK && GetFileInformationByHandle(out, &output);
  } else {
    const HANDLE out = CreateFileW(windows::to_utf16(name).c_str(), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (out == INVALID_HANDLE_VALUE) return false;
    same = GetFileInformationByHandle(out, &output) != 0;
    CloseHandle(out);
  }
  return same && output.dwVolumeSerialNumber == input.dwVolumeSerialNumber &&
         output.nFileIndexHigh == input.nFileIndexHigh &&
         output.nFileIndexLow == input.nFileIndexLow;
}

OutputFile::~OutputFile() { discard(); }

bool OutputFile::fail() {
  if (error_ == 0) error_ = errno_of(GetLastError());
  discard();
  return false;
}

bool OutputFile::open() {
  target_ = name_;
  termination::install_handlers();

  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = target_;
    candidate += ".tmp";
    candidate += std::to_string(_getpid());
    if (attempt > 0) {
      candidate += '-';
      candidate += std::to_string(attempt);
    }
    // Created and put on the clean-up chain as one step, as a console event
    // sees it.
    cleanup::Critical critical;
    const HANDLE handle = CreateFileW(windows::to_utf16(candidate).c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      temp_path_ = std::move(candidate);
      fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
      if (fd_ < 0) {
        CloseHandle(handle);
        error_ = EMFILE;
        return fail();
      }
      cleanup_handle_ = cleanup::add(remove_temp_file, temp_path_.data());
      if (cleanup_handle_ >= 0) return true;
      error_ = EMFILE;  // more output files at once than the chain can hold
      return fail();
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  return fail();
}

bool OutputFile::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
    DWORD written = 0;
    if (!WriteFile(handle_of(fd_), bytes.data(), chunk, &written, nullptr) || written == 0) {
      return fail();
    }
    written_ += written;
    bytes.remove_prefix(written);
  }
  return true;
}

void OutputFile::write_back_early(std::uint64_t expected_size) {
  if (fd_ < 0 || temp_path_.empty()) return;
  // The space reserved at once, so that the file lies in one piece; the
  // system writes back on its own, and commit()'s flush waits for the rest.
  FILE_ALLOCATION_INFO allocation{};
  allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(expected_size);
  SetFileInformationByHandle(handle_of(fd_), FileAllocationInfo, &allocation, sizeof allocation);
  write_back_early_ = true;
}

bool OutputFile::commit() {
  if (fd_ < 0) return false;
  if (!FlushFileBuffers(handle_of(fd_))) return fail();
  const int fd = fd_;
  fd_ = -1;
  if (_close(fd) != 0) {
    SetLastError(ERROR_WRITE_FAULT);
    return fail();
  }
  const std::wstring temp = windows::to_utf16(temp_path_);
  const std::wstring target = windows::to_utf16(target_);
  {
    cleanup::Critical critical;
    if (!MoveFileExW(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return fail();
    }
    forget_temp_file();
  }
  return true;
}

void OutputFile::discard() {
  if (fd_ >= 0) {
    _close(fd_);
    fd_ = -1;
  }
  if (!temp_path_.empty()) {
    cleanup::Critical critical;
    DeleteFileW(windows::to_utf16(temp_path_).c_str());
    forget_temp_file();
  }
}

void OutputFile::forget_temp_file() {
  cleanup::remove(cleanup_handle_);
  cleanup_handle_ = -1;
  temp_path_.clear();
}

}  // namespace houses
