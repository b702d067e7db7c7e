#include "journal/LockedFile.h"

#include <utility>

// What a locked file does whatever the platform; the platform's own calls live in
// LockedFilePosix.cpp and LockedFileWindows.cpp.
namespace zorv {

LockedFile::~LockedFile()
{
    close();
}

LockedFile::LockedFile(LockedFile &&other) noexcept
    : handle_(std::exchange(other.handle_, NoHandle)), fileName_(std::move(other.fileName_))
{
}

LockedFile &LockedFile::operator=(LockedFile &&other) noexcept
{
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, NoHandle);
        fileName_ = std::move(other.fileName_);
    }
    return *this;
}

} // namespace zorv
