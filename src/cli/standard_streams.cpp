#include "cli/standard_streams.h"

#include "cli/command_line.h"
#include "common/failure.h"
#include "common/file_descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vantrel {

void takeClosedStandardDescriptors() {
    // /dev/null, read-only: a write to a standard output that was closed still fails, as
    // "Bad file descriptor".
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int taken = ::open("/dev/null", O_RDONLY);
        if (taken != fd && taken >= 0) ::close(taken);
    }
}

DescriptorBuffer::DescriptorBuffer(int fd, std::string name, bool throwing)
    : fd_(fd), name_(std::move(name)), throwing_(throwing) {
    setp(buffer_, buffer_ + sizeof buffer_);
}

DescriptorBuffer::~DescriptorBuffer() {
    // What is left of a stream that never throws; one that throws was drained or failed.
    if (!throwing_) drain();
}

void DescriptorBuffer::failed(int error) {
    broken_ = true;
    setp(buffer_, buffer_ + sizeof buffer_);
    if (throwing_) throw Failure("Unable to write to " + name_ + ". " + systemReason(error));
}

bool DescriptorBuffer::drain() {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    if (pending.empty()) return !broken_;
    if (broken_) {
        setp(buffer_, buffer_ + sizeof buffer_);
        return false;
    }
    wrote_ = true;
    if (const int error = writeAll(fd_, pending)) {
        failed(error);
        return false;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return true;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int DescriptorBuffer::sync() {
    return drain() ? 0 : -1;
}

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize size) {
    // Large pieces, a whole exported table, go to the system without a copy.
    if (size >= static_cast<std::streamsize>(sizeof buffer_)) {
        if (!drain()) return 0;
        wrote_ = true;
        if (const int error = writeAll(fd_, std::string_view(data, static_cast<std::size_t>(size)))) {
            failed(error);
            return 0;
        }
        return size;
    }
    return std::streambuf::xsputn(data, size);
}

void DescriptorBuffer::close() {
    if (!drain()) return;
    if (::close(fd_) != 0 && (errno != EBADF || wrote_)) failed(errno);
    fd_ = -1;
}

StandardStreams::StandardStreams()
    : outBuffer_(STDOUT_FILENO, "standard output", true), errBuffer_(STDERR_FILENO, "standard error", false),
      out_(&outBuffer_), err_(&errBuffer_) {
    // A failed write throws out of the stream, so the command stops at the first one.
    out_.exceptions(std::ios::badbit);
}

int StandardStreams::finish(int status) {
    try {
        outBuffer_.close();
    } catch (const Failure& failure) {
        err_ << errorBoxText(failure.what()) << '\n';
        return kExitFailure;
    }
    err_.flush();
    return status;
}

} // namespace vantrel
